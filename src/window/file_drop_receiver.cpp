// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/file_drop_receiver.h"

#include <unistd.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

Q_LOGGING_CATEGORY(lcDrop, "quillmere.drop", QtWarningMsg)

namespace quillmere {
namespace {

bool isThisHost(const QByteArray& host) {
  if (host.isEmpty() || host == "localhost") return true;
  char name[256] = {};
  return ::gethostname(name, sizeof name - 1) == 0 && host == name;
}

}  // namespace

FileDropReceiver::FileDropReceiver(QObject* owner) : QObject(owner) {}

FileDropReceiver::~FileDropReceiver() {
  release();
}

void FileDropReceiver::setDropEnabled(bool enable) {
  if (!control_) return;
  enableDrop_ = enable;
  control_->setAcceptDrops(enable);
}

void FileDropReceiver::setDropControl(QWidget* control) {
  if (control == control_) return;
  release();
  if (!control) return;
  control_ = control;
  control->installEventFilter(this);
  setDropEnabled(true);
}

void FileDropReceiver::release() {
  forgetDrag();
  if (!control_) return;
  control_->removeEventFilter(this);
  control_->setAcceptDrops(false);
  enableDrop_ = false;
  control_ = nullptr;
}

std::vector<std::string> FileDropReceiver::localFiles(const QMimeData* mime) {
  std::vector<std::string> files;
  // The raw list keeps names that are not valid UTF-8 byte for byte.
  const QByteArray list = mime->data(QStringLiteral("text/uri-list"));
  qCDebug(lcDrop) << "formats" << mime->formats() << "uri-list" << list;
  for (QByteArray line : list.split('\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (!line.startsWith("file:")) continue;
    QByteArray rest = line.mid(5);
    if (rest.startsWith("//")) {
      const qsizetype slash = rest.indexOf('/', 2);
      if (slash < 0 || !isThisHost(rest.mid(2, slash - 2))) continue;
      rest = rest.mid(slash);
    }
    const qsizetype query = rest.indexOf('#');
    if (query >= 0) rest.truncate(query);
    const QByteArray path = QByteArray::fromPercentEncoding(rest);
    if (path.startsWith('/')) files.push_back(path.toStdString());
  }
  if (list.isEmpty() && mime->hasUrls()) {
    for (const QUrl& url : mime->urls()) {
      if (url.isLocalFile()) files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
  }
  return files;
}

// A drag's data stays the same from its enter to its drop, and reading it is a round trip
// through the X server to the drag source (XDND), during which the event loop waits: it is
// read once, when the drag enters, and neither every move nor the drop waits for it again.
std::vector<std::string>& FileDropReceiver::dragFiles(const QMimeData* mime, bool entered) {
  if (entered || mime != dragMime_) {
    dragFiles_ = localFiles(mime);
    dragMime_ = mime;
  }
  return dragFiles_;
}

void FileDropReceiver::forgetDrag() {
  dragMime_ = nullptr;
  dragFiles_.clear();
}

bool FileDropReceiver::eventFilter(QObject* watched, QEvent* event) {
  if (watched != control_ || !enableDrop_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      const bool entered = event->type() == QEvent::DragEnter;
      if (!dragFiles(drag->mimeData(), entered).empty()) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        if (entered) emit dragEntered();
      } else {
        drag->ignore();  // the pointer shows that nothing can be dropped here
      }
      return true;
    }
    case QEvent::DragLeave:
      forgetDrag();
      return QObject::eventFilter(watched, event);
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      std::vector<std::string> files = std::move(dragFiles(drop->mimeData(), false));
      forgetDrag();
      if (files.empty()) {
        drop->ignore();
        return true;
      }
      qCDebug(lcDrop) << "dropped" << files.size() << "files";
      files_ = std::move(files);
      dropPoint_ = drop->position().toPoint();
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      emit dropped(files_);
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace quillmere

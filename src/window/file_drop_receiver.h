// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes a widget accept files dragged from the desktop: takes over the widget's drag and drop
// events and turns a drop into a list of full paths.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace quillmere {

class FileDropReceiver final : public QObject {
  Q_OBJECT
 public:
  explicit FileDropReceiver(QObject* owner = nullptr);
  ~FileDropReceiver() override;

  // Full paths (the file system's bytes) of the last drop, in the order the drag gave them.
  const std::vector<std::string>& files() const { return files_; }
  int fileCount() const { return static_cast<int>(files_.size()); }
  // Where in the control the files were released.
  QPoint dropPoint() const { return dropPoint_; }

  // Ignored while no control is bound.
  void setDropEnabled(bool enable);
  bool isDropEnabled() const { return enableDrop_; }

  // Binding a control switches dropping on for it; binding none (or another) releases the old
  // one, which gets its own event handling back and accepts no more drops.
  void setDropControl(QWidget* control);
  QWidget* dropControl() const { return control_; }

  // The local files a drag carries ("file:" URIs, percent-decoded to bytes); remote ones are
  // left out.
  static std::vector<std::string> localFiles(const QMimeData* mime);

 signals:
  // Files were dropped on the control; also in files() until the next drop.
  void dropped(const std::vector<std::string>& files);
  // A drag that carries files entered the control: a drop may follow.
  void dragEntered();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void release();
  std::vector<std::string>& dragFiles(const QMimeData* mime, bool entered);
  void forgetDrag();

  std::vector<std::string> files_;
  std::vector<std::string> dragFiles_;   // what the drag in progress carries
  const QMimeData* dragMime_ = nullptr;  // its data, while it lasts
  bool enableDrop_ = false;
  QPointer<QWidget> control_;
  QPoint dropPoint_;
};

}  // namespace quillmere

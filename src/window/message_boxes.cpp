// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "engine/error.h"

namespace quillmere {
namespace {

QMessageBox::Icon toQt(Icon icon) {
  switch (icon) {
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

Answer askUser(const QString& text, const QString& caption, Buttons buttons, Icon icon) {
  QMessageBox box(toQt(icon), caption, text,
                  buttons == Buttons::Ok
                      ? QMessageBox::Ok
                      : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // Texts may carry file names and tool output: never markup, never a picture it names.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // A box that must be answered should not hide behind the stay-on-top window.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Ok:
      return Answer::Ok;
    default:
      return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
  }
}

QWidget* openNotice(const QString& text, const QString& details, std::function<void()> showDetails,
                    std::function<QPoint(QSize)> place) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), text,
                              QMessageBox::Ok);
  box->setObjectName(QStringLiteral("batchNotice"));
  box->setTextFormat(Qt::PlainText);  // it names files
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowFlag(Qt::WindowStaysOnTopHint);
  if (!details.isEmpty()) {
    QPushButton* button = box->addButton(details, QMessageBox::ActionRole);
    button->setObjectName(QStringLiteral("detailsButton"));
    QObject::connect(button, &QPushButton::clicked, box, std::move(showDetails));
  }
  // Enter, Escape and the window's close button only close it (with a second button, Qt would
  // refuse Escape and the close button).
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Ok);
  box->open();
  // Its size is known once it is shown.
  if (place) box->move(place(box->frameGeometry().size().expandedTo(box->size())));
  return box;
}

void showErrorBox(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kProgramTitle),
                  QString::fromStdString(errorBoxText(message)), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);  // the message may name a file
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace quillmere

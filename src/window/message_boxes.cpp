// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace quillmere {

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

}  // namespace quillmere

// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Labels that are links: LinkLabel is reached and activated by mouse and keyboard alike;
// UrlLabel turns its caption into a web, mail, FTP or custom address that the desktop opens
// with its associated program.
#pragma once

#include <QColor>
#include <QLabel>

namespace quillmere {

// A link a user can reach without a mouse: Tab gives it the focus, which shows as a ring, and
// Enter or Space activates it as a left click does (pressed and released over it). A screen
// reader is told it is a link that can be pressed.
class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit LinkLabel(const QString& text = {}, QWidget* parent = nullptr);

 signals:
  void activated();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressed_ = false;  // the left button went down on the label and is still down
};

enum class UrlType { Http, Mail, Ftp, Custom };

class UrlLabel final : public LinkLabel {
  Q_OBJECT
 public:
  explicit UrlLabel(QWidget* parent = nullptr);

  // Whether the text colour follows the pointer: activeColor() over the label, blue off it.
  bool detectMouse() const { return detectMouse_; }
  void setDetectMouse(bool on) { detectMouse_ = on; }
  UrlType urlType() const { return urlType_; }
  void setUrlType(UrlType type) { urlType_ = type; }
  // The prefix for UrlType::Custom.
  const QString& customUrlType() const { return customUrlType_; }
  void setCustomUrlType(const QString& prefix) { customUrlType_ = prefix; }
  QColor activeColor() const { return activeColor_; }
  void setActiveColor(const QColor& color) { activeColor_ = color; }

  const QString& mailSubject() const { return mailSubject_; }
  // Only mail links have a subject: for any other kind the user is told (by a box that does
  // not wait), and nothing changes.
  void setMailSubject(const QString& subject);

  // The address the caption stands for.
  QString address() const;
  // Hands the address to the desktop. Activating the label does this, in place of the label's
  // own click.
  void click();

  QColor textColor() const;

 signals:
  void mouseEntered();  // after the pointer has entered and the colour has changed
  void mouseLeft();     // after the pointer has left

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void setTextColor(const QColor& color);

  bool detectMouse_ = true;
  UrlType urlType_ = UrlType::Http;
  QString customUrlType_;
  QColor activeColor_ = Qt::red;
  QString mailSubject_;
};

}  // namespace quillmere

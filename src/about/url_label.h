// A label that is a link: its caption becomes a web, mail, FTP or custom address that the
// desktop opens with its associated program.
#pragma once

#include <QColor>
#include <QLabel>
#include <functional>

namespace quillmere {

enum class TUrlType { Http, Mail, Ftp, Custom };

class TRUrllabel final : public QLabel {
  Q_OBJECT
 public:
  explicit TRUrllabel(QWidget* parent = nullptr);

  std::function<void()> OnMouseEnter;  // after the pointer has entered
  std::function<void()> OnMouseLeave;  // after the pointer has left

  bool DetectMouse = true;  // whether the text colour follows the pointer
  TUrlType UrlType = TUrlType::Http;
  QString CustomUrlType;  // the prefix for Custom
  QColor ActiveColor = Qt::red;

  const QString& MailSubject() const { return mailSubject_; }
  // Only mail links have a subject: for any other kind the user is told, and nothing changes.
  void SetMailSubject(const QString& subject);

  // The address the caption stands for.
  QString Address() const;
  // Hands the address to the desktop. This replaces the label's own click.
  void Click();

  QColor TextColor() const;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void SetTextColor(const QColor& color);

  QString mailSubject_;
};

}  // namespace quillmere

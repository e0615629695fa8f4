// The about box: product name, version, and links to the codec's home, the toolkit and the
// community; also the keeper of the program icon.
#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

namespace quillmere {

class TRUrllabel;
enum class TUrlType;

class TfrmAboutBox final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAboutBox(QWidget* parent = nullptr);

  // The built-in program icon as the box shows it.
  QImage ProgramIconImage() const { return icon_; }

  // The addresses behind the visible links, for the reader of the code.
  static constexpr char kHomeAddress[] = "www.wavpack.com";
  static constexpr char kMailAddress[] = "quillmere@example.org";
  static constexpr char kPartnerAddress[] = "www.qt.io";
  static constexpr char kCommunityAddress[] = "www.debian.org";

 private:
  QLabel* Link(const char* name, const char* caption, QPoint at, void (TfrmAboutBox::*handler)());
  void OpenLink(TUrlType type, const char* address);
  void lblHomeClick();
  void lblMailClick();
  void lblCreditClick();
  void lblCommunityClick();

  QImage icon_;
  TRUrllabel* url1;
  QPushButton* btnOK;
};

}  // namespace quillmere

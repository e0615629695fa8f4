// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The about box: product name, version, and links to the developers, the codec's home, the
// libraries it is built with and the community; also the keeper of the program icon.
#pragma once

#include <QDialog>
#include <QImage>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace quillmere {

class LinkLabel;
class UrlLabel;
enum class UrlType;

class AboutBox final : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);

  // The built-in program icon as the box shows it.
  QImage programIconImage() const { return icon_; }

  // Closes it where it is: the next opening comes up there, not centred again, also after the
  // user moved it through the window manager.
  void done(int result) override;

  // The addresses behind the visible links, for the reader of the code; the developers' is
  // the project's issue tracker (kBugTracker).
  static constexpr char kHomeAddress[] = "www.wavpack.com";
  static constexpr char kToolkitAddress[] = "www.qt.io";
  static constexpr char kTagLibraryAddress[] = "taglib.github.io";
  static constexpr char kCommunityAddress[] = "www.debian.org";

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // `caption` is the English text, translated here; `address` is without its scheme.
  LinkLabel* addLink(const char* name, const char* caption, QPoint at, UrlType type,
                     const QString& scheme, const QString& address);
  void openLink(UrlType type, const QString& scheme, const QString& address);
  // Places everything for the box's font: at the default size as designed, larger in
  // proportion to a larger one, and pushed right and down wherever a text needs more room.
  void layOut();

  QImage icon_;
  QFrame* frame_ = nullptr;
  QLabel* iconLabel_ = nullptr;
  QLabel* productName_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* copyright_ = nullptr;
  LinkLabel* developers_ = nullptr;
  QLabel* licence_ = nullptr;
  QFrame* divider_ = nullptr;
  std::vector<LinkLabel*> links_;   // below the divider, top to bottom
  UrlLabel* linkOpener_ = nullptr;  // invisible: it opens the addresses of all the visible links
  QPushButton* okButton_ = nullptr;
};

}  // namespace quillmere

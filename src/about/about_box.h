// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The about box: product name, version, and links to the codec's home, the toolkit and the
// community; also the keeper of the program icon.
#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

namespace quillmere {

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

  // The addresses behind the visible links, for the reader of the code.
  static constexpr char kHomeAddress[] = "www.wavpack.com";
  static constexpr char kMailAddress[] = "quillmere@example.org";
  static constexpr char kPartnerAddress[] = "www.qt.io";
  static constexpr char kCommunityAddress[] = "www.debian.org";

 private:
  // `caption` is the English text, translated here.
  QLabel* addLink(const char* name, const char* caption, QPoint at, UrlType type,
                  const char* address);
  void openLink(UrlType type, const char* address);

  QImage icon_;
  UrlLabel* linkOpener_ = nullptr;  // invisible: it opens the addresses of all the visible links
  QPushButton* okButton_ = nullptr;
};

}  // namespace quillmere

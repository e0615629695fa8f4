// Makes a widget accept files dragged from the desktop: takes over the widget's drag and drop
// events, turns a drop into a list of full paths and fires OnDrop.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace quillmere {

class TFileDrop final : public QObject {
  Q_OBJECT
 public:
  using DropHandler = std::function<void(TFileDrop* sender)>;

  explicit TFileDrop(QObject* owner = nullptr);
  ~TFileDrop() override;

  // Full paths (the file system's bytes) of the last drop, in the order the drag gave them.
  const std::vector<std::string>& Files() const { return files_; }
  int FileCount() const { return static_cast<int>(files_.size()); }
  // Where in the control the files were released.
  QPoint DropPoint() const { return dropPoint_; }

  // Ignored while no control is bound.
  void SetEnableDrop(bool enable);
  bool EnableDrop() const { return enableDrop_; }

  // Binding a control switches dropping on for it; binding none (or another) releases the old
  // one, which gets its own event handling back and accepts no more drops.
  void SetDropControl(QWidget* control);
  QWidget* DropControl() const { return control_; }

  DropHandler OnDrop;

  // The local files a drag carries ("file:" URIs, percent-decoded to bytes); remote ones are
  // left out.
  static std::vector<std::string> LocalFiles(const QMimeData* mime);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Release();

  std::vector<std::string> files_;
  bool enableDrop_ = false;
  QPointer<QWidget> control_;
  QPoint dropPoint_;
};

}  // namespace quillmere

#include "app/session.h"

#include "shell/desktop_shell.h"

namespace quillmere {

// The batch is made before any window: this passes its calls on to the view of the moment.
class Session::ViewRelay final : public BatchView {
 public:
  BatchView* view = nullptr;

  void setBusy() override {
    if (view) view->setBusy();
  }
  void setIdle() override {
    if (view) view->setIdle();
  }
  Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons,
                    Icon icon) override {
    return view ? view->messageBox(text, caption, buttons, icon) : Answer::No;
  }
  void showError(const std::string& message) override {
    if (view) view->showError(message);
  }
  void batchStarted(bool minimized) override {
    if (view) view->batchStarted(minimized);
  }
  void filesAdded(std::span<const BatchFile* const> files) override {
    if (view) view->filesAdded(files);
  }
  void fileChanged(const BatchFile& file) override {
    if (view) view->fileChanged(file);
  }
  void batchEnded(const BatchSummary& summary) override {
    if (view) view->batchEnded(summary);
  }
};

Session::Session(std::string settingsPath, std::unique_ptr<ShellServices> shell, QObject* parent)
    : QObject(parent),
      settings_(std::move(settingsPath)),
      shell_(shell ? std::move(shell) : std::make_unique<DesktopShell>()),
      relay_(std::make_unique<ViewRelay>()),
      batch_(std::make_unique<Batch>(options_, *shell_, *relay_)) {}

Session::~Session() = default;

void Session::load() {
  settings_.load(options_, position_);
}

void Session::save() const {
  settings_.save(options_, position_);
}

void Session::setView(BatchView* view) {
  relay_->view = view;
}

}  // namespace quillmere

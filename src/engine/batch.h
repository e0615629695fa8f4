// Drop dispatch and the conversion batch: what a drop means, and one file after another through
// the encoder or decoder. Event-driven: a tool is started, and the batch goes on when the shell
// reports that it ended.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/options.h"
#include "engine/services.h"

namespace quillmere {

class Converter final {
 public:
  Converter(Options& options, ShellServices& shell, BatchView& view);
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Files dropped on the window, full paths in the order delivered. A drop that arrives while a
  // batch runs waits behind it and never changes it.
  void fdFilesDrop(std::vector<std::string> files);

  // Stops the running batch after its current file and drops the drops waiting behind it.
  void Cancel();

  bool Running() const { return kind_.has_value(); }
  std::size_t FileIndex() const { return fileIndex_; }
  bool Cancelled() const { return cancelled_; }
  std::size_t QueuedDrops() const { return queue_.size(); }

 private:
  enum class Kind { Encode, Decode };

  void StartDrop(std::vector<std::string> files);
  void Encode();
  void Decode();
  void StartBatch(Kind kind);
  void RunFiles();
  bool FinishFile(const std::string& source, bool ok);
  void EndBatch();

  Options& options_;
  ShellServices& shell_;
  BatchView& view_;

  std::vector<std::string> files_;
  std::size_t fileIndex_ = 0;
  bool cancelled_ = false;
  std::optional<Kind> kind_;  // set while a batch runs
  std::deque<std::vector<std::string>> queue_;
  // Tool-end callbacks hold this weakly, so that one arriving after the converter is gone is
  // ignored.
  std::shared_ptr<Converter*> self_;
};

}  // namespace quillmere

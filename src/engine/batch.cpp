#include "engine/batch.h"

#include <utility>

#include "engine/command_line.h"
#include "engine/error.h"
#include "engine/messages.h"
#include "engine/paths.h"

namespace quillmere {

Converter::Converter(Options& options, ShellServices& shell, BatchView& view)
    : options_(options), shell_(shell), view_(view), self_(std::make_shared<Converter*>(this)) {}

void Converter::fdFilesDrop(std::vector<std::string> files) {
  if (files.empty()) return;
  if (options_.deleteSource) {
    const Answer answer =
        view_.MessageBox(messages::kDeleteWarningText, messages::kDeleteWarningCaption,
                         Buttons::YesNoCancel, Icon::Question);
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes) options_.deleteSource = false;
  }
  if (Running()) {
    queue_.push_back(std::move(files));
    return;
  }
  StartDrop(std::move(files));
}

void Converter::Cancel() {
  cancelled_ = true;
  queue_.clear();
}

void Converter::StartDrop(std::vector<std::string> files) {
  cancelled_ = false;
  fileIndex_ = 0;
  files_ = std::move(files);
  // Only the first file decides; the rest of the drop is converted the same way.
  const std::string ext = lowerAscii(fileExtension(files_.front()));
  if (ext == ".wav") {
    Encode();
  } else if (ext == ".wv") {
    Decode();
  }
}

void Converter::Encode() {
  StartBatch(Kind::Encode);
}

void Converter::Decode() {
  StartBatch(Kind::Decode);
}

void Converter::StartBatch(Kind kind) {
  const bool encode = kind == Kind::Encode;
  // The tool is looked for once per batch; its path is read again at every launch.
  if (!shell_.ToolPresent(encode ? options_.encoder : options_.decoder)) {
    view_.MessageBox(encode ? messages::kEncoderMissingText : messages::kDecoderMissingText,
                     encode ? messages::kEncoderMissingCaption : messages::kDecoderMissingCaption,
                     Buttons::Ok, Icon::Information);
    return;
  }
  kind_ = kind;
  RunFiles();
}

// Starts files until one is running; files whose tool cannot start finish on the spot.
void Converter::RunFiles() {
  while (fileIndex_ < files_.size()) {
    view_.SetBusy();
    const std::string source = files_[fileIndex_];
    const bool encode = *kind_ == Kind::Encode;
    // Options are read afresh for every file: the menu stays live during a batch.
    const std::string target = encode ? encodeTarget(source, options_.outputDir)
                                      : decodeTarget(source, options_.outputDir);
    if (!options_.outputDir.empty() && !shell_.FolderPresent(options_.outputDir)) {
      try {
        shell_.CreateFolderPath(options_.outputDir);
      } catch (const Error& error) {
        view_.SetIdle();
        view_.ShowError(error.what());
        EndBatch();
        return;
      }
    }
    const ToolCommand command = encode ? encoderCommand(options_, source, target)
                                       : decoderCommand(options_, source, target);
    std::weak_ptr<Converter*> weak = self_;
    const Launch launch =
        shell_.ExecApp(command, options_.minimize, [weak, source](const ToolEnd& end) {
          const std::shared_ptr<Converter*> self = weak.lock();
          if (!self) return;
          Converter& converter = **self;
          if (converter.FinishFile(source, end.ok())) converter.RunFiles();
        });
    if (launch.started) return;
    if (!launch.reason.empty()) view_.ShowError(launch.reason);
    if (!FinishFile(source, false)) return;
  }
  EndBatch();
}

// The steps after a file's tool has ended. Returns whether the batch goes on.
bool Converter::FinishFile(const std::string& source, bool ok) {
  if (!ok) {
    view_.ShowNotice(*kind_ == Kind::Encode ? messages::kEncodingFailed
                                            : messages::kDecodingFailed);
  }
  ++fileIndex_;
  view_.SetIdle();
  if (cancelled_) {
    EndBatch();
    return false;
  }
  // A failed conversion never costs the user the source: it may be the only copy.
  if (options_.deleteSource && ok) {
    const Outcome recycled = shell_.RecycleFile(source);
    if (!recycled.ok) {
      view_.ShowNotice("Could not move " + source + " to the trash: " + recycled.reason +
                       "\nThe file was left where it is.");
    }
  }
  return true;
}

void Converter::EndBatch() {
  kind_.reset();
  while (!queue_.empty() && !Running()) {
    std::vector<std::string> next = std::move(queue_.front());
    queue_.pop_front();
    StartDrop(std::move(next));
  }
}

}  // namespace quillmere

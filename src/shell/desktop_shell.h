// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The batch's shell services on the Linux desktop: real processes, real folders, the real trash.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/services.h"
#include "shell/folder_cache.h"

namespace quillmere {

class DesktopShell final : public QObject, public ShellServices {
  Q_OBJECT
 public:
  explicit DesktopShell(QObject* parent = nullptr);
  ~DesktopShell() override;

  bool toolPresent(const std::string& program) override;
  std::optional<bool> toolOffers(const std::string& program, const std::string& option,
                                 std::function<void()> known = {}) override;
  PathInfo pathInfo(const std::string& path) override;
  std::vector<std::string> filesBelow(const std::string& folder) override;
  void listDrop(std::vector<std::string> paths,
                std::function<void(DropListing, bool)> delivered) override;
  Outcome createFolderPath(const std::string& path) override;
  // A ProcessRun, deleted after its finished() has been delivered.
  ToolRun* launch(const ToolCommand& command, Launch& launch) override;
  Outcome removeFile(const std::string& path) override;
  Outcome renameFile(const std::string& from, const std::string& to) override;
  Outcome openForReading(const std::string& path) override;
  std::string createTemporary(const std::string& prefix, const std::string& extension,
                              int& error) override;
  std::vector<std::string> leftovers(const std::string& target) override;
  std::string fileKey(const std::string& path) override;
  void dropEnded() override;
  Outcome moveToTrash(const std::string& path) override;
  WavPackInfo wavPackInfo(const std::string& path) override;
  int processorCount() override;
  // With the tag library (metadata_services.cpp).
  TagWrite carryMetadata(const std::string& source, const std::string& wavPack,
                         SourceGain gain) override;
  CueSheetRestore restoreCueSheet(const std::string& wavPack, const std::string& restored) override;
  StoredGain storedGain(const std::string& wavPack) override;
  LosslessProof proveFlacCopy(const std::string& flac, const std::string& wavPack) override;

  // Whether `program`'s help lists `option`: runs it with --help and waits up to 5 s. For any
  // thread.
  static bool helpLists(const std::string& program, const std::string& option);

 private:
  using OfferKey = std::pair<std::string, std::string>;  // resolved program, option
  std::map<OfferKey, bool> offers_;
  std::map<OfferKey, std::vector<std::function<void()>>> asking_;  // answers not yet in
  FolderCache folders_;                                            // for the drop that runs
};

}  // namespace quillmere

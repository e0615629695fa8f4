// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's dialogs for tests: every call is recorded with what it was asked, and each is
// answered from a queue. With nothing queued a dialog answers as a real one does when the user
// presses OK at once: with the file it opened on, or the folder it started in.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "shell/dialogs.h"
#include "shell/file_services.h"

namespace quillmere::testing {

class FakeDialogs final : public Dialogs {
 public:
  struct Call final {
    std::string kind;     // "folder", "file" or "files"
    FileRequest request;  // for "folder": only `folder`, where it started
  };

  std::vector<Call> calls;
  // For chooseFolder and chooseFile, in order; nothing (std::nullopt) is Cancel.
  std::deque<std::optional<std::string>> answers;
  // For chooseFiles, in order; an empty list is Cancel.
  std::deque<std::vector<std::string>> fileLists;
  std::string desktop = "/nonexistent-desktop";

  std::optional<std::string> chooseFolder(QWidget*, const std::string& start) override {
    FileRequest request;
    request.folder = start;
    calls.push_back({"folder", request});
    if (!answers.empty()) return take(answers);
    return start.empty() ? std::nullopt : std::optional<std::string>(start);
  }
  std::optional<std::string> chooseFile(QWidget*, const FileRequest& request) override {
    calls.push_back({"file", request});
    if (!answers.empty()) return take(answers);
    return asOpened(request);
  }
  std::vector<std::string> chooseFiles(QWidget*, const FileRequest& request) override {
    calls.push_back({"files", request});
    if (!fileLists.empty()) return take(fileLists);
    const auto opened = asOpened(request);
    return opened ? std::vector<std::string>{*opened} : std::vector<std::string>{};
  }
  std::optional<std::string> resolveProgram(const std::string& program) override {
    return quillmere::resolveProgram(program);
  }
  std::string desktopFolder() override { return desktop; }

  // OK on what the dialog showed: the name in its folder; a full path stands for itself.
  static std::optional<std::string> asOpened(const FileRequest& request) {
    if (request.name.empty()) return std::nullopt;
    if (request.name.front() == '/' || request.folder.empty()) return request.name;
    return request.folder + "/" + request.name;
  }

 private:
  template <typename T>
  static T take(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
  }
};

}  // namespace quillmere::testing

// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's dialogs for tests: every call is recorded with what it was asked, and each is
// answered from a queue. With nothing queued a file dialog answers as a real one does when the
// user presses OK at once: with the file it opened on, or the folder it started in; a question
// with nothing queued stays open until the test answers it (reply()), as a user who looks away.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/error.h"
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
  // Every question as "caption | text", and every error box's message as the box shows it, in
  // the order asked.
  QStringList questions;
  QStringList errors;
  // The buttons that answer the next questions, in order.
  std::deque<Answer> replies;

  void chooseFolder(QWidget*, const std::string& start, ChosenFile done) override {
    FileRequest request;
    request.folder = start;
    calls.push_back({"folder", request});
    if (!answers.empty()) return done(take(answers));
    done(start.empty() ? std::nullopt : std::optional<std::string>(start));
  }
  void chooseFile(QWidget*, const FileRequest& request, ChosenFile done) override {
    calls.push_back({"file", request});
    if (!answers.empty()) return done(take(answers));
    done(asOpened(request));
  }
  void chooseFiles(QWidget*, const FileRequest& request, ChosenFiles done) override {
    calls.push_back({"files", request});
    if (!fileLists.empty()) return done(take(fileLists));
    const auto opened = asOpened(request);
    done(opened ? std::vector<std::string>{*opened} : std::vector<std::string>{});
  }
  void ask(const Question& question, std::function<void(Answer)> done) override {
    questions << question.caption + " | " + question.text;
    open_.push_back(std::move(done));
    if (!replies.empty()) reply(take(replies));
  }
  // Closed at once.
  void showError(const std::string& message, std::function<void()> closed) override {
    errors << QString::fromStdString(errorBoxText(message));
    if (closed) closed();
  }
  std::optional<std::string> resolveProgram(const std::string& program) override {
    return quillmere::resolveProgram(program);
  }
  std::string desktopFolder() override { return desktop; }

  // Questions asked and not yet answered.
  std::size_t openQuestions() const { return open_.size(); }
  // Answers the oldest open question.
  void reply(Answer answer) {
    if (open_.empty()) return;
    take(open_)(answer);
  }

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

  std::deque<std::function<void(Answer)>> open_;
};

}  // namespace quillmere::testing

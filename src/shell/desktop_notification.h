// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice at the end of a batch, through the desktop's notification server, so that a user
// who looked away learns that the files are done.
#pragma once

#include <QString>
#include <functional>

#include "engine/services.h"

namespace quillmere {

struct BatchDoneTexts final {
  QString summary;
  QString body;  // "3 files converted, 1 file failed.", and on a line of its own what they gained
};

// The notice's words, in the user's language; `gained` is the batch's sum, already worded.
BatchDoneTexts batchDoneTexts(int converted, int failed, const QString& gained = {});
// The same for a whole batch's summary: a batch only of checks, or only of ReplayGain added to
// existing files, has its own heading and counts.
BatchDoneTexts batchDoneTexts(const BatchSummary& summary, const QString& gained = {});

// Sends org.freedesktop.Notifications.Notify on the session bus without waiting for an answer:
// with no bus or no notification server nothing happens, and nothing blocks.
void notifyBatchDone(int converted, int failed, const QString& gained = {});

// The same road for any notice of the program's: `urgent` ones stay until the user has seen them.
// `delivered`, when given, is called from the event loop once the server has answered (or
// there is none, or it took too long).
void notifyDesktop(const QString& summary, const QString& body, bool urgent,
                   std::function<void()> delivered = {});

}  // namespace quillmere

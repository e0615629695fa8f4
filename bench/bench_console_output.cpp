// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How busy the batch window keeps the UI thread: the longest gap between ticks of a 1 ms timer
// while chatty tools write two lines every 5 ms into their consoles, and the time to list and
// update a batch of thousands of files. Prints the figures; nothing fails on them.
// Usage: bench_console_output STANDIN_TOOL [tools] [milliseconds]
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "console/consoles.h"
#include "engine/tool_output.h"
#include "model/batch_model.h"
#include "shell/process_run.h"
#include "window/batch_window.h"
#include "window/console_view.h"

using namespace quillmere;

namespace {

// The longest time the event loop was away while `busy` holds.
template <typename Busy>
double longestStallMs(Busy busy) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = clock.nsecsElapsed();
  qint64 longest = 0;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(1);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  tick.start();
  while (busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return longest / 1e6;
}

BatchFile file(FileId id, FileState state = FileState::Waiting) {
  BatchFile f;
  f.id = id;
  f.source = "/music/album/track " + std::to_string(id) + ".wav";
  f.size = 1000 + id;
  f.state = state;
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s STANDIN_TOOL [tools] [milliseconds]\n", argv[0]);
    return 2;
  }
  const int tools = argc > 2 ? std::atoi(argv[2]) : 2;
  const int ms = argc > 3 ? std::atoi(argv[3]) : 3000;

  // Fed as the batch feeds them.
  BatchModel model;
  Consoles consoles;
  BatchWindow window(model, consoles);
  model.batchStarted();
  window.open(false);
  std::vector<std::unique_ptr<ProcessRun>> processes;
  std::vector<std::unique_ptr<ToolOutput>> outputs;
  int running = 0;
  for (int i = 1; i <= tools; ++i) {
    model.fileChanged(file(i, FileState::Converting));
    ToolCommand command{argv[1], {"--spam-ms", std::to_string(ms)}};
    auto process = std::make_unique<ProcessRun>();
    QObject::connect(process.get(), &ToolRun::finished, [&running] { --running; });
    if (!process->start(command).started) return 1;
    ++running;
    model.toolStarted(i);
    consoles.toolStarted(i, command);
    // Read as the batch reads it: its facts for the model, its text for the console.
    auto output = std::make_unique<ToolOutput>();
    QObject::connect(output.get(), &ToolOutput::percentChanged, &model,
                     [&model, i](int percent) { model.setProgress(i, percent); });
    QObject::connect(process.get(), &ToolRun::outputRead, &consoles,
                     [&consoles, reader = output.get(), i](const QByteArray& bytes) {
                       reader->feed(std::string_view(bytes.constData(), std::size_t(bytes.size())));
                       consoles.toolOutput(i, bytes);
                     });
    QObject::connect(process.get(), &ToolRun::finished, &consoles,
                     [&consoles, i](const ToolEnd& end) { consoles.toolEnded(i, end); });
    processes.push_back(std::move(process));
    outputs.push_back(std::move(output));
  }
  const double chatty = longestStallMs([&running] { return running > 0; });
  const int lines = window.console(1)->outputText().count('\n');
  std::printf("chatty tools: %d for %d ms, %d lines in the first console, longest stall %.1f ms\n",
              tools, ms, lines, chatty);

  constexpr int kFiles = 2000;
  model.batchStarted();
  window.open(false);
  QElapsedTimer timer;
  timer.start();
  for (int i = 1; i <= kFiles; ++i) model.fileChanged(file(i));
  const double added = timer.nsecsElapsed() / 1e6;
  timer.restart();
  for (int i = 1; i <= kFiles; ++i) {
    model.fileChanged(file(i, FileState::Converting));
    model.fileChanged(file(i, FileState::Done));
  }
  const double updated = timer.nsecsElapsed() / 1e6;
  const QString all = BatchWindow::tr("%1 of %n file(s) finished", nullptr, kFiles).arg(kFiles);
  const double settle = longestStallMs([&] { return window.overallText() != all; });
  std::printf(
      "%d files: added in %.1f ms, updated twice each in %.1f ms, longest stall after "
      "%.1f ms\n",
      kFiles, added, updated, settle);
  return 0;
}

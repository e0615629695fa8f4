// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ReplayGain album wait with one folder of many files, on the engine's recording fakes: the
// time the batch takes for each file's end while the rest of the folder's album waits, against
// the folder's size, then the album's grouping at the last end. A cost per end that grows with
// the folder is a look at every waiting file at every end.
//   bench_album_wait [FILES...]   (default 1000 4000 16000)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/batch.h"
#include "engine/recording_fakes.h"

using namespace quillmere;
using namespace quillmere::testing;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::size_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoul(argv[i], nullptr, 10));
  if (sizes.empty()) sizes = {1000, 4000, 16000};
  std::printf("%8s %14s %14s\n", "files", "us per end", "last end ms");
  for (const std::size_t files : sizes) {
    Log log;
    Options options;
    options.replayGain = ReplayGain::TrackAndAlbum;
    FakeShell shell{log};
    shell.tools.insert("wvgain");
    Batch batch{options, shell};
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < files; ++i) paths.push_back("/album/" + std::to_string(i) + ".wav");
    shell.addSources(paths);
    batch.drop(paths);
    QElapsedTimer clock;
    clock.start();
    for (std::size_t i = 0; i + 1 < files; ++i) {
      shell.end();
      log.clear();
    }
    const double perEnd = double(clock.nsecsElapsed()) / 1e3 / double(files - 1);
    clock.restart();
    shell.end();  // the last track: the album is grouped and wvgain starts
    const double last = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%8zu %14.1f %14.1f\n", files, perEnd, last);
  }
  return 0;
}

// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The encoder's and decoder's command lines, as argument vectors: no shell ever parses them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/options.h"

namespace quillmere {

// A program whose standard output is a tool's standard input.
struct FeederCommand final {
  std::string program;  // found as a tool's is
  std::vector<std::string> args;

  bool operator==(const FeederCommand&) const = default;
};

struct ToolCommand final {
  std::string program;            // as the user set it; a bare name is looked up on PATH
  std::vector<std::string> args;  // argv[1..]
  // "feeder | program": the two are one tool to whoever runs them, with one process group, one
  // output and one end, and no input of their own.
  std::optional<FeederCommand> feeder = std::nullopt;

  bool operator==(const ToolCommand&) const = default;
};

// Splits on blanks (spaces and tabs); runs of blanks make one break, and no quoting applies.
std::vector<std::string> splitWords(std::string_view text);

// What the encoder is asked for besides the options.
struct EncoderExtras final {
  bool offersSelfExtracting = true;  // the encoder takes -e at all
  bool verify = false;               // -v: decode what was written and compare
  int threads = 0;                   // --threads=N, for an encoder that takes it; 0 passes nothing
};

// Mode's words, the switches that are on (-e, -c, -j0), -v, -m, -xN, --threads=N, -y, source,
// -o, target. The target is a new file of the batch's, so the tool never asks whether to
// overwrite it.
ToolCommand encoderCommand(const Options& options, const std::string& source,
                           const std::string& target, EncoderExtras extras = {});

// The encoder's command for a FLAC file, which it cannot read: Debian's `flac` decodes it to a
// WAV stream that is piped into the encoder ("-" for its source). The stream carries only the
// audio, so the metadata is carried apart, as for any source.
ToolCommand flacEncoderCommand(const Options& options, const std::string& flacDecoder,
                               const std::string& source, const std::string& target,
                               EncoderExtras extras = {});

// Threads for one file of an encoder that can use several: the cores that the files running at
// once leave, so that a parallel batch passes one each and its last file gets them all.
int encoderThreads(int cores, std::size_t concurrency, std::size_t filesLeft);

// Whether the .wv (with its .wvc, when one is written) holds all of the audio: a hybrid mode
// (-bN, alone or among other letters) without a correction file does not.
bool encodesLossless(const Options& options);

// -m, -y, source, -o, target: none of the encoder's switches. With -m the decoder compares a stored
// MD5 with a lossless restore and exits 1 on a mismatch ("MD5 signatures should match, but do
// not!"); a file without one, or a lossy restore, goes as before.
ToolCommand decoderCommand(const Options& options, const std::string& source,
                           const std::string& target);

// The command as one line that a POSIX shell reads back as the same argv (for titles); a
// feeder comes first, with a "|" after it.
std::string shellQuoted(const ToolCommand& command);

// Whether a tool's --help lists `option`: a line that starts with blanks and then the option,
// followed by a blank, "=", "[" or the line's end ("--threads[=n]" lists "--threads").
bool helpListsOption(std::string_view help, std::string_view option);

}  // namespace quillmere

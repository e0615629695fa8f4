// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/command_line.h"

#include <algorithm>

namespace quillmere {

std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

ToolCommand encoderCommand(const Options& options, const std::string& source,
                           const std::string& target, EncoderExtras extras) {
  ToolCommand command{options.encoder, splitWords(options.mode)};
  // An encoder without -e rejects it and fails every file; the option stays stored for one
  // that has it.
  if (options.selfExtracting && extras.offersSelfExtracting) command.args.emplace_back("-e");
  if (options.restoreFile) command.args.emplace_back("-c");
  if (options.disableJointStereo) command.args.emplace_back("-j0");
  if (extras.verify) command.args.emplace_back("-v");
  if (options.storeMd5) command.args.emplace_back("-m");
  if (options.extraProcessing > 0 && options.extraProcessing <= kMaxExtraProcessing) {
    command.args.push_back("-x" + std::to_string(options.extraProcessing));
  }
  if (extras.threads > 0) command.args.push_back("--threads=" + std::to_string(extras.threads));
  // WavPack 5 takes a second bare name as another input: the target needs -o. The target is
  // the batch's own temporary file, and the user has answered for the real one: -y.
  command.args.insert(command.args.end(), {"-y", source, "-o", target});
  return command;
}

ToolCommand flacEncoderCommand(const Options& options, const std::string& flacDecoder,
                               const std::string& source, const std::string& target,
                               EncoderExtras extras) {
  ToolCommand command = encoderCommand(options, "-", target, extras);
  // -s: no progress of the decoder's own among the encoder's, which the console reads; its
  // errors still come. Not the encoder's -i, which would take a cut-off stream for a whole one.
  command.feeder = FeederCommand{flacDecoder, {"-d", "-c", "-s", source}};
  return command;
}

int encoderThreads(int cores, std::size_t concurrency, std::size_t filesLeft) {
  const std::size_t atOnce = std::max<std::size_t>(1, std::min(concurrency, filesLeft));
  return std::max(1, int(std::size_t(std::max(1, cores)) / atOnce));
}

bool encodesLossless(const Options& options) {
  if (options.restoreFile) return true;
  for (const std::string& word : splitWords(options.mode)) {
    // Short switches may share one dash ("-hb320x4"); a long one (--blocksize) is no -b.
    if (word.size() > 1 && word[0] == '-' && word[1] != '-' &&
        word.find('b') != std::string::npos) {
      return false;
    }
  }
  return true;
}

ToolCommand decoderCommand(const Options& options, const std::string& source,
                           const std::string& target) {
  // Without -m the decoder never looks at the stored MD5: a damaged file whose blocks still
  // pass their own checks would restore as a success.
  return ToolCommand{options.decoder, {"-m", "-y", source, "-o", target}};
}

namespace {

std::string quoteWord(const std::string& word) {
  const bool plain = !word.empty() && word.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789-_./=+,:@%") == std::string::npos;
  if (plain) return word;
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  quoted += '\'';
  return quoted;
}

}  // namespace

std::string shellQuoted(const ToolCommand& command) {
  const auto quoted = [](const std::string& program, const std::vector<std::string>& args) {
    std::string line = quoteWord(program);
    for (const std::string& arg : args) {
      line += ' ';
      line += quoteWord(arg);
    }
    return line;
  };
  const std::string tool = quoted(command.program, command.args);
  if (!command.feeder) return tool;
  return quoted(command.feeder->program, command.feeder->args) + " | " + tool;
}

bool helpListsOption(std::string_view help, std::string_view option) {
  if (option.empty()) return false;
  std::size_t start = 0;
  while (start < help.size()) {
    std::size_t end = help.find('\n', start);
    if (end == std::string_view::npos) end = help.size();
    std::string_view line = help.substr(start, end - start);
    start = end + 1;
    const std::size_t text = line.find_first_not_of(" \t");
    if (text == 0 || text == std::string_view::npos) continue;
    line.remove_prefix(text);
    if (line.substr(0, option.size()) != option) continue;
    line.remove_prefix(option.size());
    if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == '=' || line[0] == '[' ||
        line[0] == '\r') {
      return true;
    }
  }
  return false;
}

}  // namespace quillmere

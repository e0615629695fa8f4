// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop shell's tag services: the tag library's work for the batch, which has none of it.
#include "shell/desktop_shell.h"
#include "shell/file_services.h"
#include "tags/flac_source.h"
#include "tags/replay_gain_tags.h"
#include "tags/wavpack_tags.h"

namespace quillmere {

// They read at most a folder listing and a few small files, so they run where the batch asks.
TagWrite DesktopShell::carryMetadata(const std::string& source, const std::string& wavPack,
                                     SourceGain gain) {
  return quillmere::carryMetadata(source, wavPack, gain, &folders_.besideNames(source));
}

CueSheetRestore DesktopShell::restoreCueSheet(const std::string& wavPack,
                                              const std::string& restored) {
  return quillmere::restoreCueSheet(wavPack, restored);
}

StoredGain DesktopShell::storedGain(const std::string& wavPack) {
  return readStoredGain(wavPack);
}

// Two headers and the .wv's block headers: quick enough for the event loop.
LosslessProof DesktopShell::proveFlacCopy(const std::string& flac, const std::string& wavPack) {
  return proveLossless(readFlacAudio(flac), wavPackAudio(wavPack));
}

}  // namespace quillmere

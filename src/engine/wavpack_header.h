// What a WavPack file's own header says about the audio it holds.
#pragma once

#include <string>
#include <string_view>

namespace quillmere {

struct WavPackInfo final {
  std::string extension = "wav";  // of the format the file restores to, without the dot
  bool hybrid = false;            // lossy on its own; lossless only with its .wvc
};

// From the first bytes of a .wv file; anything unreadable or foreign reads as a plain WAV's.
WavPackInfo readWavPackInfo(std::string_view head);

}  // namespace quillmere

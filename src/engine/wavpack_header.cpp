#include "engine/wavpack_header.h"

namespace quillmere {

WavPackInfo readWavPackInfo(std::string_view) {
  return {};
}

}  // namespace quillmere

// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Little-endian reads from one metafile record. Every read is bounds-checked: a field that
// lies outside the record reads as zero, so a short or hostile record cannot read past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quillmere::metafile {

class RecordView final {
 public:
  RecordView(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t size() const { return size_; }
  bool has(std::size_t offset, std::size_t bytes) const {
    return offset <= size_ && bytes <= size_ - offset;
  }

  std::uint8_t u8(std::size_t at) const { return has(at, 1) ? data_[at] : 0; }
  std::uint16_t u16(std::size_t at) const {
    return has(at, 2) ? static_cast<std::uint16_t>(data_[at] | data_[at + 1] << 8) : 0;
  }
  std::int16_t i16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
  std::uint32_t u32(std::size_t at) const {
    if (!has(at, 4)) return 0;
    return static_cast<std::uint32_t>(data_[at]) | static_cast<std::uint32_t>(data_[at + 1]) << 8 |
           static_cast<std::uint32_t>(data_[at + 2]) << 16 |
           static_cast<std::uint32_t>(data_[at + 3]) << 24;
  }
  std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
  float f32(std::size_t at) const {
    const std::uint32_t bits = u32(at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // A sub-range of the record, empty when it does not lie within it.
  RecordView slice(std::size_t at, std::size_t bytes) const {
    return has(at, bytes) ? RecordView(data_ + at, bytes) : RecordView(data_, 0);
  }
  const unsigned char* data() const { return data_; }

  // How many items of `itemBytes` fit after `at`; a count read from the record is cut to this.
  std::size_t fits(std::size_t at, std::size_t itemBytes) const {
    return at <= size_ && itemBytes > 0 ? (size_ - at) / itemBytes : 0;
  }

 private:
  const unsigned char* data_;
  std::size_t size_;
};

}  // namespace quillmere::metafile

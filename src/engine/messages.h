// The fixed texts that the batch shows.
#pragma once

namespace quillmere::messages {

inline constexpr char kDeleteWarningText[] =
    "Do you want to turn off the\nDelete Source option before\nproceeding?";
inline constexpr char kDeleteWarningCaption[] = "Warning - Source Files Will Be Deleted";
inline constexpr char kEncoderMissingText[] =
    "WavPack Encoder not found. Please use: \nOptions/Programs/Set Encoder...\nto set the "
    "location of wavpack";
inline constexpr char kEncoderMissingCaption[] = "Encoder Not Available";
inline constexpr char kDecoderMissingText[] =
    "WavPack Decoder not found. Please use: \nOptions/Programs/Set Decoder...\nto set the "
    "location of wvunpack";
inline constexpr char kDecoderMissingCaption[] = "Decoder Not Available";
inline constexpr char kEncodingFailed[] = "Encoding failed!";
inline constexpr char kDecodingFailed[] = "Decoding failed!";
inline constexpr char kIdleCaption[] = "Drop Files Here";

}  // namespace quillmere::messages

// The fixed texts that the batch shows.
#pragma once

namespace quillmere::messages {

// Each \n starts a new line, so the question reads as three short lines wherever the text is
// shown.
inline constexpr char kDeleteWarningText[] =
    "Do you want to turn off the\nDelete Source option before\nproceeding?";
inline constexpr char kDeleteWarningCaption[] = "Warning - Source Files Will Be Deleted";
// The middle line names the menu where the encoder's location is set; the decoder's text below
// follows the same form.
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

// Why a file of a batch did not convert, as its row in the batch window says.
inline constexpr char kSkippedWavPack[] =
    "Already a WavPack file: compressing it again could only lose quality";
inline constexpr char kSkippedMissing[] = "The file is not there";
inline constexpr char kSkippedNotRegular[] =
    "Not a regular file (a folder, FIFO, device or socket)";
inline constexpr char kSkippedNoEncoder[] = "The encoder was not found";
inline constexpr char kSkippedNoDecoder[] = "The decoder was not found";
inline constexpr char kStopped[] = "Stopped";
inline constexpr char kCancelled[] = "Cancelled before it started";
// Opens with a semicolon and a space, so it is appended to another reason's text rather than shown
// on its own.
inline constexpr char kOutputRemoved[] = "; the unfinished output was removed";
inline constexpr char kLossyKept[] =
    "Restored without its correction file (.wvc), so not lossless: the source was kept";

}  // namespace quillmere::messages

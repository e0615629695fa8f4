// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tags/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace quillmere {
namespace {

// These are the encoding names that decodeText reports and encodeText accepts. Passing the name
// decodeText gave back to encodeText rebuilds the original bytes.
constexpr std::string_view kUtf8 = "UTF-8";
constexpr std::string_view kUtf8Bom = "UTF-8 BOM";
constexpr std::string_view kUtf16Le = "UTF-16LE";
constexpr std::string_view kUtf16Be = "UTF-16BE";
constexpr std::string_view kCp1252 = "CP1252";
// This is the three-byte UTF-8 byte order mark. decodeText strips it and encodeText puts it back
// for "UTF-8 BOM".
constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";

// Windows-1252's 0x80 to 0x9F; its five unassigned bytes keep their C1 code points, as web
// browsers decode them.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each language code is followed by a space so that fallbackEncoding matches whole codes only. For
// example, "sk " is found at 3 in "cs sk pl ..." and is preceded by a space.
struct CodePage final {
  std::string_view languages;  // ISO 639 codes, each followed by a space
  std::string_view name;       // as iconv and Windows name it
};

// The code page that Windows writes for each language; every other one writes Windows-1252.
constexpr std::array<CodePage, 12> kCodePages{{
    {"ja ", "CP932"},
    {"zh ", "CP936"},
    {"ko ", "CP949"},
    {"th ", "CP874"},
    {"vi ", "CP1258"},
    {"cs sk pl hu sl hr ro sq bs ", "CP1250"},
    {"ru uk be bg mk sr kk ky tt ", "CP1251"},
    {"el ", "CP1253"},
    {"tr az ", "CP1254"},
    {"he yi ", "CP1255"},
    {"ar fa ur ", "CP1256"},
    {"et lt lv ", "CP1257"},
}};
// Chinese as written in Taiwan, Hong Kong and Macau.
constexpr std::string_view kCp950 = "CP950";

// Writes one code point in one to four bytes, chosen by its range. For example, U+20AC is below
// 0x10000 and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The code point at `i` of valid UTF-8, and `i` moved past it.
char32_t nextCodePoint(std::string_view utf8, std::size_t& i) {
  // The continuation count comes from the lead byte, and the mask 0x3F >> more keeps the lead's
  // payload bits (0x1F, 0x0F or 0x07). The loop stops at the end of the view, so a cut-off
  // sequence yields a partial value instead of reading past the end.
  const auto lead = static_cast<std::uint8_t>(utf8[i++]);
  if (lead < 0x80) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t c = lead & (0x3F >> more);
  for (int k = 0; k < more && i < utf8.size(); ++k) {
    c = (c << 6) | (static_cast<std::uint8_t>(utf8[i++]) & 0x3F);
  }
  return c;
}

// Returns nothing for an odd byte count, a lone low surrogate, or a high surrogate that no low
// surrogate follows. decodeText then tries the next reading.
std::optional<std::string> fromUtf16(std::string_view bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  const auto unit = [&](std::size_t at) {
    const auto a = static_cast<std::uint8_t>(bytes[at]);
    const auto b = static_cast<std::uint8_t>(bytes[at + 1]);
    return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xDC00 && c <= 0xDFFF) return std::nullopt;
    if (c >= 0xD800 && c <= 0xDBFF) {
      // There is no room for a second unit after this one.
      if (i + 2 >= bytes.size()) return std::nullopt;
      const char32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      // For example, D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    appendUtf8(text, c);
  }
  return text;
}

std::string toUtf16(std::string_view text, bool bigEndian) {
  std::string out;
  const auto put = [&](char32_t unit) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out.push_back(bigEndian ? high : low);
    out.push_back(bigEndian ? low : high);
  };
  // The output always starts with a byte order mark, so decodeText recognises it as UTF-16 again.
  put(0xFEFF);
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = nextCodePoint(text, i);
    // Code points above the Basic Multilingual Plane become a surrogate pair. For example, 0x1F600
    // becomes D83D DE00.
    if (c >= 0x10000) {
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      put(c);
    }
  }
  return out;
}

// Never fails: every byte maps to exactly one code point. Bytes 0x80 to 0x9F go through the table,
// and every other byte keeps its own value, as in Latin-1.
std::string fromCp1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 2);
  for (char b : bytes) {
    const auto byte = static_cast<std::uint8_t>(b);
    appendUtf8(text, byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
  }
  return text;
}

// The table is searched first, so U+20AC becomes byte 0x80. A code point from 0x80 to 0x9F is kept
// only where the table holds it, which is at the five unassigned positions. Any other character
// outside the page makes the whole text fail.
std::optional<std::string> toCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = nextCodePoint(text, i);
    const auto high = std::find(std::begin(kCp1252High), std::end(kCp1252High), c);
    if (high != std::end(kCp1252High)) {
      out.push_back(static_cast<char>(0x80 + (high - std::begin(kCp1252High))));
    } else if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
      out.push_back(static_cast<char>(c));
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// The C library's converter; nothing when it does not know a name or meets a byte sequence
// that the source encoding does not have.
std::optional<std::string> convert(std::string_view bytes, const std::string& from,
                                   const std::string& to) {
  const iconv_t converter = ::iconv_open(to.c_str(), from.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // A UTF-8 character takes at most four bytes. If the output still runs out of room, iconv fails
  // and the result is nothing.
  std::string out(bytes.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* next = out.data();
  std::size_t outLeft = out.size();
  // The second call, with no input, flushes any shift state that the target encoding still owes.
  const bool done =
      ::iconv(converter, &in, &inLeft, &next, &outLeft) != static_cast<size_t>(-1) &&
      ::iconv(converter, nullptr, nullptr, &next, &outLeft) != static_cast<size_t>(-1);
  ::iconv_close(converter);
  // Input left unconverted also counts as failure.
  if (!done || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

// Limits which names reach iconv to the table's pages, CP950 and CP1252.
bool isLegacyCodePage(std::string_view name) {
  return name == kCp1252 || name == kCp950 ||
         std::any_of(kCodePages.begin(), kCodePages.end(),
                     [&](const CodePage& page) { return page.name == name; });
}

}  // namespace

// Rejects invalid lead bytes (0x80 to 0xC1 and 0xF5 and above), overlong three- and four-byte
// forms, surrogates and values above U+10FFFF. For example, ED A0 80 decodes to 0xD800 and is
// refused.
bool isValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      c = lead & 0x07;
    } else {
      return false;
    }
    // A sequence that is cut off by the end of the input is rejected here.
    if (bytes.size() - i < static_cast<std::size_t>(length)) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if ((length == 3 && c < 0x800) || (length == 4 && c < 0x10000) || c > 0x10FFFF ||
        (c >= 0xD800 && c <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// Readings are tried in a fixed order: UTF-8 with a byte order mark, UTF-16 with a byte order mark
// (little-endian first), plain UTF-8, the fallback code page if it round-trips, and finally
// Windows-1252, which always succeeds. Empty input reads as "UTF-8".
DecodedText decodeText(std::string_view bytes, std::string_view fallback) {
  // If invalid bytes follow the mark, it falls through. The mark itself is valid UTF-8, so the
  // whole text fails that check too and lands on a legacy page.
  if (bytes.substr(0, 3) == kBomUtf8 && isValidUtf8(bytes.substr(3))) {
    return {std::string(bytes.substr(3)), std::string(kUtf8Bom)};
  }
  for (const bool bigEndian : {false, true}) {
    if (bytes.substr(0, 2) != (bigEndian ? "\xFE\xFF" : "\xFF\xFE")) continue;
    if (auto text = fromUtf16(bytes.substr(2), bigEndian)) {
      return {std::move(*text), std::string(bigEndian ? kUtf16Be : kUtf16Le)};
    }
  }
  if (isValidUtf8(bytes)) return {std::string(bytes), std::string(kUtf8)};
  // Windows-1252 is not handed to iconv here, because the final step decodes it directly.
  if (fallback != kCp1252 && isLegacyCodePage(fallback)) {
    const std::string page(fallback);
    auto text = convert(bytes, page, std::string(kUtf8));
    // Some code pages read two byte sequences as one character: such a text could not be
    // written back as it came, and is read as Windows-1252 instead.
    if (text && convert(*text, std::string(kUtf8), page) == std::string(bytes)) {
      return {std::move(*text), page};
    }
  }
  return {fromCp1252(bytes), std::string(kCp1252)};
}

// Returns nothing for input that is not valid UTF-8, for a character that the target page lacks,
// and for an unknown encoding name. The two UTF-16 names always get a byte order mark.
std::optional<std::string> encodeText(std::string_view text, std::string_view encoding) {
  if (!isValidUtf8(text)) return std::nullopt;
  if (encoding == kUtf8) return std::string(text);
  if (encoding == kUtf8Bom) return std::string(kBomUtf8) + std::string(text);
  if (encoding == kUtf16Le || encoding == kUtf16Be) return toUtf16(text, encoding == kUtf16Be);
  if (encoding == kCp1252) return toCp1252(text);
  if (!isLegacyCodePage(encoding)) return std::nullopt;
  return convert(text, std::string(kUtf8), std::string(encoding));
}

// Reads a locale of the form language_TERRITORY.codeset@modifier. For example, "zh_TW.UTF-8" gives
// CP950, "sr_RS@latin" gives CP1250, and "ru_RU.UTF-8" gives CP1251. "C", "POSIX" and "pt_BR" all
// give CP1252.
std::string fallbackEncoding(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_.@");
  const std::string_view language = locale.substr(0, end);
  std::string_view territory;
  if (end != std::string_view::npos && locale[end] == '_') {
    territory = locale.substr(end + 1);
    territory = territory.substr(0, territory.find_first_of(".@"));
  }
  if (language.size() < 2) return std::string(kCp1252);
  if (language == "zh" && (territory == "TW" || territory == "HK" || territory == "MO")) {
    return std::string(kCp950);
  }
  // Serbian in Latin script uses the Central European page, while plain "sr" reaches CP1251
  // through the table.
  if (language == "sr" && locale.find("@latin") != std::string_view::npos) return "CP1250";
  const std::string key = std::string(language) + ' ';
  for (const CodePage& page : kCodePages) {
    for (std::size_t at = page.languages.find(key); at != std::string_view::npos;
         at = page.languages.find(key, at + 1)) {
      if (at == 0 || page.languages[at - 1] == ' ') return std::string(page.name);
    }
  }
  return std::string(kCp1252);
}

std::string localeFallbackEncoding() {
  // Checks the variables in the usual POSIX order of precedence and uses the first one that is
  // non-empty. With none set, the result is Windows-1252.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return fallbackEncoding(value);
  }
  return std::string(kCp1252);
}

// Keeps only the decoded text and drops the name of the encoding it came in.
std::string textAsUtf8(std::string_view bytes) {
  return decodeText(bytes, localeFallbackEncoding()).text;
}

}  // namespace quillmere

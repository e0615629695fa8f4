// Builds small EMF and WMF files record by record, for tests and sample pictures.
#pragma once

#include <QByteArray>
#include <QRect>
#include <cstdint>
#include <initializer_list>

namespace quillmere::testing {

inline void PutU16(QByteArray& out, std::uint32_t v) {
  out.append(static_cast<char>(v & 0xff));
  out.append(static_cast<char>((v >> 8) & 0xff));
}
inline void PutU32(QByteArray& out, std::uint32_t v) {
  PutU16(out, v & 0xffff);
  PutU16(out, v >> 16);
}

class EmfWriter final {
 public:
  // A record of 32-bit words after its type and size.
  EmfWriter& Record(std::uint32_t type, std::initializer_list<std::uint32_t> words) {
    PutU32(records_, type);
    PutU32(records_, 8 + 4 * static_cast<std::uint32_t>(words.size()));
    for (std::uint32_t w : words) PutU32(records_, w);
    ++count_;
    return *this;
  }
  // A record whose body is given as bytes (padded to whole words).
  EmfWriter& Raw(std::uint32_t type, QByteArray body) {
    while (body.size() % 4) body.append('\0');
    PutU32(records_, type);
    PutU32(records_, 8 + static_cast<std::uint32_t>(body.size()));
    records_ += body;
    ++count_;
    return *this;
  }
  // The file: header with these inclusive device bounds, the records, the end record.
  QByteArray File(QRect bounds, bool withEnd = true) const {
    QByteArray tail = records_;
    std::uint32_t count = count_ + 1;
    if (withEnd) {
      PutU32(tail, 14);
      PutU32(tail, 20);
      PutU32(tail, 0);
      PutU32(tail, 16);
      PutU32(tail, 20);
      ++count;
    }
    QByteArray out;
    PutU32(out, 1);
    PutU32(out, 88);
    for (int v : {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()}) PutU32(out, v);
    for (int v : {0, 0, bounds.width() * 26, bounds.height() * 26}) PutU32(out, v);
    PutU32(out, 0x464D4520);
    PutU32(out, 0x10000);
    PutU32(out, static_cast<std::uint32_t>(88 + tail.size()));
    PutU32(out, count);
    PutU16(out, 16);  // handles
    PutU16(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    for (int v : {1024, 768, 270, 203}) PutU32(out, v);
    return out + tail;
  }

 private:
  QByteArray records_;
  std::uint32_t count_ = 0;
};

class WmfWriter final {
 public:
  // A record of 16-bit parameters after its size and function.
  WmfWriter& Record(std::uint16_t function, std::initializer_list<int> params) {
    PutU32(records_, 3 + static_cast<std::uint32_t>(params.size()));
    PutU16(records_, function);
    for (int p : params) PutU16(records_, static_cast<std::uint16_t>(p));
    return *this;
  }
  WmfWriter& Raw(std::uint16_t function, QByteArray params) {
    if (params.size() % 2) params.append('\0');
    PutU32(records_, 3 + static_cast<std::uint32_t>(params.size() / 2));
    PutU16(records_, function);
    records_ += params;
    return *this;
  }
  // With a placeable header when `box` is valid (in logical units, `inch` units an inch).
  QByteArray File(QRect box = {}, int inch = 96, bool withEnd = true) const {
    QByteArray tail = records_;
    if (withEnd) {
      PutU32(tail, 3);
      PutU16(tail, 0);
    }
    QByteArray out;
    if (box.isValid()) {
      PutU32(out, 0x9AC6CDD7);
      PutU16(out, 0);
      for (int v : {box.left(), box.top(), box.right() + 1, box.bottom() + 1}) PutU16(out, v);
      PutU16(out, inch);
      PutU32(out, 0);
      PutU16(out, 0);  // checksum, not looked at
    }
    PutU16(out, 1);
    PutU16(out, 9);
    PutU16(out, 0x300);
    PutU32(out, static_cast<std::uint32_t>((18 + tail.size()) / 2));
    PutU16(out, 8);  // objects
    PutU32(out, 64);
    PutU16(out, 0);
    return out + tail;
  }

 private:
  QByteArray records_;
};

// Colours in metafiles are 0x00BBGGRR.
constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// A sample drawing with a bit of everything: a disc, a square, a filled path, a line.
inline QByteArray SampleEmf() {
  EmfWriter emf;
  emf.Record(37, {0x80000008})          // no outlines
      .Record(39, {1, 0, 0xE0A030, 0})  // sky-blue brush in slot 1
      .Record(37, {1})
      .Record(42, {4, 4, 95, 95})  // ellipse
      .Record(39, {2, 0, kRed, 0})
      .Record(37, {2})
      .Record(43, {30, 30, 70, 70})  // rectangle
      .Record(39, {3, 0, 0x20C020, 0})
      .Record(37, {3})
      .Record(59, {})  // a path: triangle
      .Record(27, {50, 10})
      .Record(54, {62, 30})
      .Record(54, {38, 30})
      .Record(61, {})
      .Record(60, {})
      .Record(62, {0, 0, 100, 100})
      .Record(38, {4, 0, 4, 0, 0x101010})  // a 4-unit dark pen
      .Record(37, {4})
      .Record(27, {20, 85})
      .Record(54, {80, 85});
  return emf.File(QRect(0, 0, 100, 100));
}

// A 2x2 24-bit DIB: red, green on the top row; blue, white below (rows are stored bottom-up).
inline QByteArray Dib2x2() {
  QByteArray dib;
  for (std::uint32_t v : {40u, 2u, 2u}) PutU32(dib, v);
  PutU16(dib, 1);
  PutU16(dib, 24);
  for (int i = 0; i < 6; ++i) PutU32(dib, 0);
  dib += QByteArray("\xff\x00\x00\xff\xff\xff\x00\x00", 8);
  dib += QByteArray("\x00\x00\xff\x00\xff\x00\x00\x00", 8);
  return dib;
}

// The 2x2 bitmap stretched over a 10 by 10 picture.
inline QByteArray SampleBitmapEmf() {
  QByteArray body;
  for (int v : {0, 0, 9, 9}) PutU32(body, v);        // bounds
  for (int v : {0, 0, 0, 0, 2, 2}) PutU32(body, v);  // dest x y, src x y, src cx cy
  for (int v : {80, 40, 120, 16}) PutU32(body, v);   // header at 80, 40 bytes; bits at 120
  PutU32(body, 0);                                   // DIB_RGB_COLORS
  PutU32(body, 0x00CC0020);                          // SRCCOPY
  PutU32(body, 10);                                  // dest cx cy
  PutU32(body, 10);
  body += Dib2x2();  // at 8 + 72 = 80
  EmfWriter emf;
  emf.Raw(81, body);
  return emf.File(QRect(0, 0, 10, 10));
}

// The same bitmap in a WMF (STRETCHDIB).
inline QByteArray SampleBitmapWmf() {
  QByteArray params;
  PutU32(params, 0x00CC0020);
  for (int v : {0, 2, 2, 0, 0, 10, 10, 0, 0}) PutU16(params, v);
  params += Dib2x2();
  WmfWriter wmf;
  wmf.Raw(0x0F43, params);
  return wmf.File(QRect(0, 0, 10, 10));
}

}  // namespace quillmere::testing

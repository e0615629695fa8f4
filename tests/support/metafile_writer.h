// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds small EMF and WMF files record by record, for tests and sample pictures.
#pragma once

#include <QByteArray>
#include <QRect>
#include <cstdint>
#include <initializer_list>

namespace quillmere::testing {

inline void putU16(QByteArray& out, std::uint32_t v) {
  out.append(static_cast<char>(v & 0xff));
  out.append(static_cast<char>((v >> 8) & 0xff));
}
inline void putU32(QByteArray& out, std::uint32_t v) {
  putU16(out, v & 0xffff);
  putU16(out, v >> 16);
}

class EmfWriter final {
 public:
  // A record of 32-bit words after its type and size.
  EmfWriter& record(std::uint32_t type, std::initializer_list<std::uint32_t> words) {
    putU32(records_, type);
    putU32(records_, 8 + 4 * static_cast<std::uint32_t>(words.size()));
    for (std::uint32_t w : words) putU32(records_, w);
    ++count_;
    return *this;
  }
  // A record whose body is given as bytes (padded to whole words).
  EmfWriter& raw(std::uint32_t type, QByteArray body) {
    while (body.size() % 4) body.append('\0');
    putU32(records_, type);
    putU32(records_, 8 + static_cast<std::uint32_t>(body.size()));
    records_ += body;
    ++count_;
    return *this;
  }
  // The file: header with these inclusive device bounds, the records, the end record.
  QByteArray file(QRect bounds, bool withEnd = true) const {
    QByteArray tail = records_;
    std::uint32_t count = count_ + 1;
    if (withEnd) {
      putU32(tail, 14);
      putU32(tail, 20);
      putU32(tail, 0);
      putU32(tail, 16);
      putU32(tail, 20);
      ++count;
    }
    QByteArray out;
    putU32(out, 1);
    putU32(out, 88);
    for (int v : {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()}) putU32(out, v);
    for (int v : {0, 0, bounds.width() * 26, bounds.height() * 26}) putU32(out, v);
    putU32(out, 0x464D4520);
    putU32(out, 0x10000);
    putU32(out, static_cast<std::uint32_t>(88 + tail.size()));
    putU32(out, count);
    putU16(out, 16);  // handles
    putU16(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    for (int v : {1024, 768, 270, 203}) putU32(out, v);
    return out + tail;
  }

 private:
  QByteArray records_;
  std::uint32_t count_ = 0;
};

class WmfWriter final {
 public:
  // A record of 16-bit parameters after its size and function.
  WmfWriter& record(std::uint16_t function, std::initializer_list<int> params) {
    putU32(records_, 3 + static_cast<std::uint32_t>(params.size()));
    putU16(records_, function);
    for (int p : params) putU16(records_, static_cast<std::uint16_t>(p));
    return *this;
  }
  WmfWriter& raw(std::uint16_t function, QByteArray params) {
    if (params.size() % 2) params.append('\0');
    putU32(records_, 3 + static_cast<std::uint32_t>(params.size() / 2));
    putU16(records_, function);
    records_ += params;
    return *this;
  }
  // With a placeable header when `box` is valid (in logical units, `inch` units an inch).
  QByteArray file(QRect box = {}, int inch = 96, bool withEnd = true) const {
    QByteArray tail = records_;
    if (withEnd) {
      putU32(tail, 3);
      putU16(tail, 0);
    }
    QByteArray out;
    if (box.isValid()) {
      putU32(out, 0x9AC6CDD7);
      putU16(out, 0);
      for (int v : {box.left(), box.top(), box.right() + 1, box.bottom() + 1}) putU16(out, v);
      putU16(out, inch);
      putU32(out, 0);
      putU16(out, 0);  // checksum, not looked at
    }
    putU16(out, 1);
    putU16(out, 9);
    putU16(out, 0x300);
    putU32(out, static_cast<std::uint32_t>((18 + tail.size()) / 2));
    putU16(out, 8);  // objects
    putU32(out, 64);
    putU16(out, 0);
    return out + tail;
  }

 private:
  QByteArray records_;
};

// Colours in metafiles are 0x00BBGGRR.
constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// A sample drawing with a bit of everything: a disc, a square, a filled path, a line.
inline QByteArray sampleEmf() {
  EmfWriter emf;
  emf.record(37, {0x80000008})          // no outlines
      .record(39, {1, 0, 0xE0A030, 0})  // sky-blue brush in slot 1
      .record(37, {1})
      .record(42, {4, 4, 95, 95})  // ellipse
      .record(39, {2, 0, kRed, 0})
      .record(37, {2})
      .record(43, {30, 30, 70, 70})  // rectangle
      .record(39, {3, 0, 0x20C020, 0})
      .record(37, {3})
      .record(59, {})  // a path: triangle
      .record(27, {50, 10})
      .record(54, {62, 30})
      .record(54, {38, 30})
      .record(61, {})
      .record(60, {})
      .record(62, {0, 0, 100, 100})
      .record(38, {4, 0, 4, 0, 0x101010})  // a 4-unit dark pen
      .record(37, {4})
      .record(27, {20, 85})
      .record(54, {80, 85});
  return emf.file(QRect(0, 0, 100, 100));
}

// A 2x2 24-bit DIB: red, green on the top row; blue, white below (rows are stored bottom-up).
inline QByteArray dib2x2() {
  QByteArray dib;
  for (std::uint32_t v : {40u, 2u, 2u}) putU32(dib, v);
  putU16(dib, 1);
  putU16(dib, 24);
  for (int i = 0; i < 6; ++i) putU32(dib, 0);
  dib += QByteArray("\xff\x00\x00\xff\xff\xff\x00\x00", 8);
  dib += QByteArray("\x00\x00\xff\x00\xff\x00\x00\x00", 8);
  return dib;
}

// The 2x2 bitmap stretched over a 10 by 10 picture.
inline QByteArray sampleBitmapEmf() {
  QByteArray body;
  for (int v : {0, 0, 9, 9}) putU32(body, v);        // bounds
  for (int v : {0, 0, 0, 0, 2, 2}) putU32(body, v);  // dest x y, src x y, src cx cy
  for (int v : {80, 40, 120, 16}) putU32(body, v);   // header at 80, 40 bytes; bits at 120
  putU32(body, 0);                                   // DIB_RGB_COLORS
  putU32(body, 0x00CC0020);                          // SRCCOPY
  putU32(body, 10);                                  // dest cx cy
  putU32(body, 10);
  body += dib2x2();  // at 8 + 72 = 80
  EmfWriter emf;
  emf.raw(81, body);
  return emf.file(QRect(0, 0, 10, 10));
}

// The same bitmap in a WMF (STRETCHDIB).
inline QByteArray sampleBitmapWmf() {
  QByteArray params;
  putU32(params, 0x00CC0020);
  for (int v : {0, 2, 2, 0, 0, 10, 10, 0, 0}) putU16(params, v);
  params += dib2x2();
  WmfWriter wmf;
  wmf.raw(0x0F43, params);
  return wmf.file(QRect(0, 0, 10, 10));
}

}  // namespace quillmere::testing

// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers that identify the metafile and bitmap formats this reader takes: file signatures
// and record types, each named once here.
#pragma once

#include <QtGlobal>
#include <cstddef>

namespace quillmere::metafile {

// An enhanced metafile starts with its header record, which holds " EMF" at offset 40.
inline constexpr quint32 kEmfSignature = 0x464D4520;
inline constexpr std::size_t kEmfSignatureOffset = 40;
inline constexpr quint32 kEmfMinHeaderBytes = 88;

// A placeable WMF starts with this key; a plain WMF with its type and a nine-word header.
inline constexpr quint32 kWmfPlaceableKey = 0x9AC6CDD7;
inline constexpr std::size_t kWmfPlaceableBytes = 22;
inline constexpr quint16 kWmfHeaderWords = 9;
enum class WmfFileType : quint16 { Memory = 1, Disk = 2 };

// A bitmap file (a device-independent bitmap with a file header) starts with "BM".
inline constexpr char kBmpSignature[] = "BM";
inline constexpr std::size_t kBmpFileHeaderBytes = 14;

// Device-independent bitmap headers by their size field.
inline constexpr quint32 kDibCoreHeaderBytes = 12;
inline constexpr quint32 kDibInfoHeaderBytes = 40;

enum class EmfRecord : quint32 {
  Header = 1,
  PolyBezier = 2,
  Polygon = 3,
  Polyline = 4,
  PolyBezierTo = 5,
  PolylineTo = 6,
  PolyPolyline = 7,
  PolyPolygon = 8,
  SetWindowExtEx = 9,
  SetWindowOrgEx = 10,
  SetViewportExtEx = 11,
  SetViewportOrgEx = 12,
  Eof = 14,
  SetMapMode = 17,
  SetPolyFillMode = 19,
  MoveToEx = 27,
  SaveDc = 33,
  RestoreDc = 34,
  SetWorldTransform = 35,
  ModifyWorldTransform = 36,
  SelectObject = 37,
  CreatePen = 38,
  CreateBrushIndirect = 39,
  DeleteObject = 40,
  Ellipse = 42,
  Rectangle = 43,
  RoundRect = 44,
  Arc = 45,
  Chord = 46,
  Pie = 47,
  LineTo = 54,
  BeginPath = 59,
  EndPath = 60,
  CloseFigure = 61,
  FillPath = 62,
  StrokeAndFillPath = 63,
  StrokePath = 64,
  AbortPath = 68,
  BitBlt = 76,
  StretchBlt = 77,
  SetDiBitsToDevice = 80,
  StretchDiBits = 81,
  PolyBezier16 = 85,
  Polygon16 = 86,
  Polyline16 = 87,
  PolyBezierTo16 = 88,
  PolylineTo16 = 89,
  PolyPolyline16 = 90,
  PolyPolygon16 = 91,
  ExtCreatePen = 95,
};

enum class WmfRecord : quint16 {
  Eof = 0x0000,
  SaveDc = 0x001E,
  CreatePalette = 0x00F7,
  SetPolyFillMode = 0x0106,
  RestoreDc = 0x0127,
  SelectObject = 0x012D,
  DibCreatePatternBrush = 0x0142,
  DeleteObject = 0x01F0,
  CreatePatternBrush = 0x01F9,
  SetWindowOrg = 0x020B,
  SetWindowExt = 0x020C,
  OffsetWindowOrg = 0x020F,
  LineTo = 0x0213,
  MoveTo = 0x0214,
  CreatePenIndirect = 0x02FA,
  CreateFontIndirect = 0x02FB,
  CreateBrushIndirect = 0x02FC,
  Polygon = 0x0324,
  Polyline = 0x0325,
  Ellipse = 0x0418,
  Rectangle = 0x041B,
  PolyPolygon = 0x0538,
  RoundRect = 0x061C,
  CreateRegion = 0x06FF,
  Arc = 0x0817,
  Pie = 0x081A,
  Chord = 0x0830,
  DibBitBlt = 0x0940,
  DibStretchBlt = 0x0B41,
  StretchDib = 0x0F43,
};

// An object handle with this bit set names a stock object instead of a slot of the table.
inline constexpr quint32 kStockObjectFlag = 0x80000000;
// The raster operation that fills the target with the brush.
inline constexpr quint32 kPatCopy = 0x00F00021;

}  // namespace quillmere::metafile

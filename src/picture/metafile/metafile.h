// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows metafile pictures (EMF, and WMF with or without its placeable header), read and
// drawn by the program itself.
#pragma once

#include <QByteArray>
#include <QImage>

namespace quillmere {

enum class MetafileKind { None, Emf, Wmf };

// What the data holds, by its header.
MetafileKind detectMetafile(const QByteArray& data);

// The picture drawn at its own size (at most kMaxMetafileSide pixels a side), or a null image
// when the data is no valid metafile. Records it does not draw are passed over.
QImage renderMetafile(const QByteArray& data);

inline constexpr int kMaxMetafileSide = 256;

}  // namespace quillmere

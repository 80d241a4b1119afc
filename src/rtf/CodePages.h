#pragma once

// Single-byte Windows code pages for the \'hh escapes of rich text. Qt without ICU knows no
// windows-125x decoder, so the two pages the help document can use are carried as tables.
// Only RtfReader.cpp includes this header.

#include <QChar>

namespace tessaro {

/// Code page of a document that names none.
inline constexpr int DefaultCodePage = 1252;

/// The character for one byte in Windows code page 1250 or 1252 (others read as 1252).
QChar DecodeCodePageByte(int codePage, unsigned char byte);

/// The code page of an RTF \fcharset value, or 0 when the charset names no single-byte page.
int CodePageForCharset(int charset);

} // namespace tessaro

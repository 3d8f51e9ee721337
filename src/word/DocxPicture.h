#pragma once
#include <QByteArray>
#include <optional>
#include <string>

// A picture as a Word document embeds it: bytes in a type Word shows,
// the extension of its part and its size in EMU at 96 dpi.
struct DocxPicture {
  QByteArray bytes;
  std::string extension;  // "jpeg", "png", "gif" or "bmp"
  long long widthEmu = 0;
  long long heightEmu = 0;
};

// Reads the type and size from the bytes themselves (a file name says
// nothing); a picture of another readable type becomes a PNG. Nothing when
// no reader takes the bytes. The size is narrowed to `maxWidthEmu`, keeping
// the proportions.
std::optional<DocxPicture> ReadDocxPicture(const QByteArray& bytes, long long maxWidthEmu);

#pragma once
// Small GIF files built byte by byte, for the tests of GIF walking and of
// the picture control.
#include <QByteArray>

namespace gifbytes {

inline QByteArray Le16(int v) {
  QByteArray b;
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
  return b;
}

// A GIF of width x height with a two-colour global table (black, white).
inline QByteArray Header(int width, int height) {
  return QByteArray("GIF89a") + Le16(width) + Le16(height) +
         QByteArray::fromHex("800000" "000000" "ffffff");
}

inline QByteArray Control(int delay, int disposal) {
  return QByteArray::fromHex("21f904") + QByteArray(1, char(disposal << 2)) + Le16(delay) +
         QByteArray::fromHex("0000");
}

// A 1 x 1 image at (x, y).
inline QByteArray Image(int x, int y) {
  return QByteArray::fromHex("2c") + Le16(x) + Le16(y) + Le16(1) + Le16(1) +
         QByteArray::fromHex("00" "02" "024401" "00");
}

inline QByteArray Comment(const QByteArray& text) {
  return QByteArray::fromHex("21fe") + QByteArray(1, char(text.size())) + text + QByteArray(1, '\0');
}

inline const QByteArray kTrailer = QByteArray::fromHex("3b");

}  // namespace gifbytes

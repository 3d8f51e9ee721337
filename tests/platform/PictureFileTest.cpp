/*
 * Writes small files into a temporary folder and checks what the two picture readers make of them:
 * ReadDecodablePicture must hand back the bytes, ReadPictureFile the picture. The valid pictures
 * are encoded in memory at 4 by 3 pixels, so no sample files are needed.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "TestSupport.h"
#include "platform/PictureFile.h"

namespace {

QByteArray PngBytes() {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

TEST(PictureFileTest, OnlyFilesThatDecodeAreRead) {
  // 20 bytes of a PNG end inside its header, after the width and before the height, so the
  // signature alone is not enough to pass. Bytes that are read must equal the file's own, not a
  // fresh encoding.
  TempWorkingFolder folder;
  const QByteArray png = PngBytes();
  struct Case {
    const char* name;
    QByteArray bytes;
    bool readable;
  } cases[] = {
      {"good.png", png, true},
      {"truncated.png", png.left(20), false},
      {"text.jpg", QByteArray("not a picture"), false},
      {"empty.bmp", QByteArray(), false},
  };
  for (const Case& c : cases) {
    const QString path = folder.path() + u'/' + QString::fromUtf8(c.name);
    WriteFileBytes(path, c.bytes);
    const auto read = ReadDecodablePicture(path);
    EXPECT_EQ(read.has_value(), c.readable) << c.name;
    if (read) {
      EXPECT_EQ(*read, c.bytes) << c.name;
    }
  }
  EXPECT_FALSE(ReadDecodablePicture(folder.path() + QStringLiteral("/missing.png")));
}

// A picture shows whatever its name says it is: the name's format is tried
// first, then the bytes decide.
TEST(PictureFileTest, APictureShowsUnderANameOfAnotherFormat) {
  TempWorkingFolder folder;
  QByteArray jpg;
  {
    QBuffer buffer(&jpg);
    buffer.open(QIODevice::WriteOnly);
    // Only the size is compared later, so the pixels need no fill.
    QImage(4, 3, QImage::Format_RGB32).save(&buffer, "JPG");
  }
  const struct {
    const char* name;
    QByteArray bytes;
    bool shows;
  } cases[] = {
      {"a.png", PngBytes(), true},   {"b.jpg", PngBytes(), true}, {"c.BMP", jpg, true},
      {"d", jpg, true},              {"e.gif", QByteArray("not a picture"), false},
  };
  for (const auto& c : cases) {
    const QString path = folder.path() + u'/' + QString::fromUtf8(c.name);
    WriteFileBytes(path, c.bytes);
    // A refused file is expected as 0 by 0, the size of a null QImage; a default QSize would be -1
    // by -1 and not match.
    EXPECT_EQ(ReadPictureFile(path).size(), c.shows ? QSize(4, 3) : QSize(0, 0)) << c.name;
  }
}

}  // namespace

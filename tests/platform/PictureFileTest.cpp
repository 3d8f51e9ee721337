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

}  // namespace

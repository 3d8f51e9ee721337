// The layout rule's measure of a text (a full-width character one em, any
// other half), which the recording device and the paper watch's glyph cells
// share.
#include <gtest/gtest.h>

#include "print/DrawnBounds.h"
#include "print/RecordingDevice.h"

namespace {

// A character beyond the basic plane is one character, of the width its
// code point has; a surrogate without its pair is a half-width character.
TEST(TextMeasure, CountsCharactersByTheirWidth) {
  struct Case {
    QString text;
    double ems;
  };
  const QChar high(char16_t(0xD840)), low(char16_t(0xDC00));  // U+20000, full width
  const Case cases[] = {
      {QString(), 0},
      {QStringLiteral("陈氏"), 2},
      {QStringLiteral("ab1"), 1.5},
      {QStringLiteral("卷1"), 1.5},
      {QString(high) + low, 1},
      {QStringLiteral("陈") + high + low + u'a', 2.5},
      {QString(high), 0.5},
      {QString(low) + high, 1},
      {QString(high) + u'陈', 1.5},
      {QStringLiteral("陈") + high, 1.5},
  };
  const FontStyle font{QStringLiteral("宋体"), 10, 0.8};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const QSizeF size = RecordingDevice::MeasureText(font, c.text);
    EXPECT_DOUBLE_EQ(size.width(), c.ems * 10 * 0.8);
    EXPECT_DOUBLE_EQ(size.height(), 10);
    RecordingDevice device;
    EXPECT_EQ(device.TextExtent(font, c.text), size);
  }
}

// A text call's bounds are the cells at its anchor, turned with its font.
TEST(TextMeasure, ATextCallsBoundsAreItsCellsAtTheAnchor) {
  RecordedCall call;
  call.op = QStringLiteral("text");
  call.points = {QPointF(100, 200)};
  call.text = QStringLiteral("陈氏宗谱");
  for (const double rotation : {0.0, 90.0, -90.0}) {
    for (const TextAnchor anchor : {TextAnchor::CellTopLeft, TextAnchor::Baseline}) {
      call.font = FontStyle{QStringLiteral("宋体"), 12, 1, 400, false, rotation};
      call.anchor = anchor;
      EXPECT_EQ(DrawnBounds(call), TextCellsAt(call.points.front(), anchor, call.font, call.text));
    }
  }
  call.font.rotation = 0;
  call.anchor = TextAnchor::CellTopLeft;
  EXPECT_EQ(DrawnBounds(call), QRectF(100, 200, 48, 12));
  call.points.clear();
  EXPECT_TRUE(DrawnBounds(call).isNull());
}

}  // namespace

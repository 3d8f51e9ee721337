// Walking a text by glyph: pairs outside the BMP stay whole.
#include <gtest/gtest.h>

#include <QStringList>

#include "print/GlyphWalk.h"

namespace {

// "𠀀" (U+20000) and "𪚥" (U+2A6A5) are one glyph each, two UTF-16 units.
const QString kRare = QString::fromUtf8("𠀀");
const QString kRare2 = QString::fromUtf8("𪚥");

// Each glyph as "text@index" with a "½" when half-width.
QString Walk(const QString& text) {
  QStringList out;
  for (const Glyph& g : GlyphWalk(text))
    out << g.text + u'@' + QString::number(g.index) + (g.fullWidth() ? QString() : QStringLiteral("½"));
  return out.join(u' ');
}

TEST(GlyphWalk, GivesEachGlyphItsIndexAndWidthClass) {
  struct Case {
    QString in;
    QString out;
  } cases[] = {
      {"", ""},
      {"ab", "a@0½ b@1½"},
      {QString::fromUtf8("苏轼"), QString::fromUtf8("苏@0 轼@1")},
      {QString::fromUtf8("苏") + kRare + "a", QString::fromUtf8("苏@0 ") + kRare + "@1 a@3½"},
      {kRare + kRare2, kRare + "@0 " + kRare2 + "@2"},
      // U+007F is the last half-width code point, U+0080 the first full-width.
      {QString(QChar(0x7F)) + QChar(0x80), QString(QChar(0x7F)) + "@0½ " + QChar(0x80) + "@1"},
      {QString::fromUtf8("，,"), QString::fromUtf8("，@0 ,@1½")},
  };
  for (const Case& c : cases) EXPECT_EQ(Walk(c.in), c.out) << c.in.toStdString();
}

TEST(GlyphWalk, APairIsOneFullWidthGlyphWithItsCodePoint) {
  const Glyph g = GlyphAt(kRare2, 0);
  EXPECT_EQ(g.length, 2);
  EXPECT_EQ(g.codePoint, char32_t(0x2A6A5));
  EXPECT_TRUE(g.fullWidth());
  EXPECT_EQ(g.cells(), 1.0);
  EXPECT_EQ(GlyphAt(QStringLiteral("T"), 0).cells(), 0.5);
  EXPECT_EQ(GlyphCount(QString::fromUtf8("甲") + kRare + "x" + kRare2), 4);
}

TEST(GlyphWalk, LoneSurrogatesAreGlyphsOfTheirOwn) {
  const QChar high = kRare[0], low = kRare[1];
  // A high half at the end, a low half alone, a high half before a plain glyph.
  const QString text = QString("a") + low + high + "b" + high;
  EXPECT_EQ(GlyphCount(text), 5);
  for (const Glyph& g : GlyphWalk(text)) EXPECT_EQ(g.length, 1) << g.index;
}

TEST(GlyphWalk, CutsOnlyAtGlyphBoundaries) {
  const QString text = QString::fromUtf8("甲") + kRare + "b" + kRare2;  // units: 甲 0, pair 1-2, b 3, pair 4-5
  struct Case {
    qsizetype maxUnits;
    QString out;
  } cases[] = {
      {0, ""},
      {1, QString::fromUtf8("甲")},
      {2, QString::fromUtf8("甲")},  // inside the pair: the pair goes whole
      {3, QString::fromUtf8("甲") + kRare},
      {4, QString::fromUtf8("甲") + kRare + "b"},
      {5, QString::fromUtf8("甲") + kRare + "b"},
      {6, text},
      {99, text},
      {-1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text.left(GlyphBoundaryAtOrBefore(text, c.maxUnits)), c.out) << c.maxUnits;
}

TEST(GlyphWalk, TakesTheFirstGlyphsByCount) {
  const QString text = kRare + "a" + kRare2;
  EXPECT_EQ(LeftGlyphs(text, 0), QString());
  EXPECT_EQ(LeftGlyphs(text, 1), kRare);
  EXPECT_EQ(LeftGlyphs(text, 2), kRare + "a");
  EXPECT_EQ(LeftGlyphs(text, 3), text);
  EXPECT_EQ(LeftGlyphs(text, 10), text);
}

TEST(GlyphWalk, BoundaryAtOrBeforeStepsBackOnlyFromTheMiddleOfAPair) {
  const QString text = "a" + kRare;  // pair at units 1-2
  EXPECT_EQ(GlyphBoundaryAtOrBefore(text, 1), 1);
  EXPECT_EQ(GlyphBoundaryAtOrBefore(text, 2), 1);
  EXPECT_EQ(GlyphBoundaryAtOrBefore(text, 3), 3);
  // A low half after a plain glyph is a glyph of its own: a boundary.
  const QString lone = QString("a") + kRare[1];
  EXPECT_EQ(GlyphBoundaryAtOrBefore(lone, 1), 1);
}

}  // namespace

// One glyph of a vertical column on a PDF page: shown as the text it stands
// for, as any text shown through UTF-8 is.
#include "ColumnPages.h"

namespace {

TEST_F(PdfPage, AColumnGlyphShowsTheTextItStandsFor) {
  struct Case {
    QString glyph;
    QString shown;
  };
  const QChar high(char16_t(0xD840)), low(char16_t(0xDC00));  // U+20000
  const QChar mark(QChar::ByteOrderMark);
  const Case cases[] = {
      {QStringLiteral("陈"), QStringLiteral("陈")},
      {QStringLiteral("7"), QStringLiteral("7")},
      {QString(high) + low, QString(high) + low},
      // Half a surrogate pair is a question mark; a leading byte order mark
      // is dropped, one inside kept.
      {QString(high), QStringLiteral("?")},
      {QString(mark) + u'陈', QStringLiteral("陈")},
      {QStringLiteral("陈") + mark, QStringLiteral("陈") + mark},
  };
  rs.surface.PdfSetFont(QStringLiteral("宋体"), 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    rs.Clear();
    rs.surface.PdfShowColumnGlyph(100, 700, c.glyph);
    const RecordedCall shown = rs.Only(QStringLiteral("text"));
    EXPECT_EQ(shown.text, c.shown);
    EXPECT_EQ(shown.points, Pts({{100, 700}}));
  }
}

}  // namespace

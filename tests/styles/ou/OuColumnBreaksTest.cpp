// The column breaks of the Ou-style texts: four glyphs to a column.
#include <gtest/gtest.h>

#include "platform/MarkupData.h"
#include "styles/ou/OuColumnBreaks.h"

namespace {

// "\T" in a case stands for a T typed into a data value (escaped): a glyph,
// never a column break; "\[" likewise.
QString Text(const char* written) {
  QString text = QString::fromUtf8(written);
  text.replace(QStringLiteral("\\T"), EscapeMarkupData(QStringLiteral("T")));
  text.replace(QStringLiteral("\\["), EscapeMarkupData(QStringLiteral("[")));
  return text;
}

struct BreakCase {
  const char* text;
  const char* longText;  // OuBreakLongText
  const char* nameRun;   // OuBreakFirstNameRun
};

TEST(OuColumnBreaks, FourGlyphsToAColumn) {
  const BreakCase cases[] = {
      // Under five glyphs' room nothing is broken.
      {"陈阿大小", "陈阿大小", "陈阿大小"},
      {"陈阿大小明孙子孙甲", "陈阿大小T明孙子孙T甲", "陈阿大小明孙子孙甲"},
      // A column break already in the text starts the count again.
      {"陈阿T大小明孙子孙甲", "陈阿T大小明孙T子孙甲", "陈阿T大小明孙子孙甲"},
      // Brackets take no room: the break falls after the name run.
      {"[陈阿大小]明孙", "[陈阿大小]T明孙", "[陈阿大小]明孙"},
      // A typed T is a half-width glyph.
      {"ab\\T陈阿大小", "ab\\T陈阿大T小", "ab\\T陈阿大小"},
      // Only the first name run is broken, the rest is as it was.
      {"[陈阿大小明]T生于一九五〇年", "[陈阿大小T明]T生于一九T五〇年", "[陈阿大小T明]T生于一九五〇年"},
      {"[陈阿大小明]T[配李阿大小明]", "[陈阿大小T明]T[配李阿大T小明]", "[陈阿大小T明]T[配李阿大小明]"},
      {"配[李阿大小明]", "配[李阿大T小明]", "配[李阿大小T明]"},
      // A name of four glyphs gets no break after its last glyph.
      {"[陈阿大小]T务农多年", "[陈阿大小]T务农多年", "[陈阿大小]T务农多年"},
      // A typed bracket is a half-width glyph and opens no name run; an
      // unclosed run is left alone.
      {"\\[陈阿大小明", "\\[陈阿大小T明", "\\[陈阿大小明"},
      {"[陈阿大小明", "[陈阿大小T明", "[陈阿大小明"},
      // A character beyond the basic plane is one glyph, never split.
      {"[𠀀陈阿大小]", "[𠀀陈阿大T小]", "[𠀀陈阿大T小]"},
      // A number or a Latin word that fits a column goes on to the next
      // one whole, the signs inside it too.
      {"陈阿大3.5公里", "陈阿大T3.5公里", "陈阿大3.5公里"},
      {"陈阿大Amoy", "陈阿大TAmoy", "陈阿大Amoy"},
      {"陈阿大小Amoy", "陈阿大小TAmoy", "陈阿大小Amoy"},
      {"", "", ""},
  };
  for (const BreakCase& c : cases) {
    EXPECT_EQ(OuBreakLongText(Text(c.text)), Text(c.longText)) << c.text;
    EXPECT_EQ(OuBreakFirstNameRun(Text(c.text)), Text(c.nameRun)) << c.text;
  }
}

}  // namespace

/*
 * Checks the filter that collects font names into the global list theChineseFontNames. The list
 * outlives a test, so each test sets it before it calls the code.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "store/ChineseFonts.h"

namespace {

TEST(ChineseFontsTest, KeepsFacesThatBeginWithANonAsciiCharacter) {
  theChineseFontNames.clear();
  // Only the first character counts: @宋体 is dropped for its ASCII @, Ärial stays because Ä is
  // U+00C4, above 0x7F. Skipped faces return 1 too.
  for (const QString& face : {QStringLiteral("Arial"), QStringLiteral("宋体"),
                             QStringLiteral("@宋体"), QStringLiteral(""),
                             QStringLiteral("楷体_GB2312"), QStringLiteral("Ärial")})
    EXPECT_EQ(EnumChineseFontsProc(face), 1);
  EXPECT_EQ(theChineseFontNames,
            (QStringList{QStringLiteral("宋体"), QStringLiteral("楷体_GB2312"),
                         QStringLiteral("Ärial")}));
}

TEST(ChineseFontsTest, EnumerationStartsAfresh) {
  theChineseFontNames = QStringList{QStringLiteral("旧")};
  EnumChineseFonts();
  EXPECT_FALSE(theChineseFontNames.contains(QStringLiteral("旧")));
  for (const QString& face : theChineseFontNames) {
    EXPECT_GE(face.at(0).unicode(), 0x80) << face.toStdString();
    EXPECT_TRUE(QFontDatabase::families().contains(face));
  }
}

}  // namespace

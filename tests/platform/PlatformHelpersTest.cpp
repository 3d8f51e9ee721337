/*
 * Checks small helpers that turn text into numbers, paths, font faces and message answers, mostly
 * through tables of input and expected result. The number and UTF-8 tests also hold two ways of
 * reading the same bytes against each other, so that a shortcut over raw bytes cannot drift from
 * the way through QString.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/FontSetup.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "platform/Utf8Text.h"
#include "TestSupport.h"
#include "platform/WorkingFolder.h"

namespace {

TEST(NumberParse, BehavesLikeWtoi) {
  struct Case { const char* text; int expected; };
  // Values past the range of int stop at its ends: 99999999999 gives 2147483647. The lowest int is
  // spelled as a subtraction because 2147483648 does not fit an int.
  const Case cases[] = {{"", 0},        {"  42", 42},    {"-7x", -7},         {"+3", 3},
                        {"abc", 0},     {"12 34", 12},   {" - 1", 0},         {"99999999999", 2147483647},
                        {"3世", 3},     {"三", 0},       {"\t\n9", 9},        {"-99999999999", -2147483647 - 1},
                        {"\xe3\x80\x80" "5", 0}};  // an ideographic space is no blank
  for (const Case& c : cases) {
    EXPECT_EQ(WToI(QString::fromUtf8(c.text)), c.expected) << c.text;
    // Stored UTF-8 read in place gives the same number.
    EXPECT_EQ(WToIUtf8(c.text), c.expected) << c.text;
    // The table's results are for int, and 99999999999 fits in 64 bits, so the two 64-bit readers
    // are compared with each other instead.
    EXPECT_EQ(WToI64Utf8(c.text), WToI64(QString::fromUtf8(c.text))) << c.text;
  }
}

// Bytes called plain must come back unchanged from the trip through QString;
// the cases the check sends to the trip are those the trip may change.
TEST(PlainUtf8, PlainBytesComeBackUnchangedFromQString) {
  auto roundTrip = [](const std::string& bytes) {
    // The sizes are passed along so that a NUL inside the bytes, as in the third case, does not
    // end the text early.
    const QByteArray back = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUtf8();
    return std::string(back.constData(), static_cast<std::size_t>(back.size()));
  };
  struct Case { std::string bytes; bool plain; };
  const Case cases[] = {
      {"", true}, {"abc", true}, {std::string("a\0b", 3), true}, {"陈甲*1", true},
      {"\xf0\x9f\x98\x80", true},       // U+1F600
      {"\xf4\x8f\xbf\xbd", true},       // U+10FFFD
      {"\xc3\xa9", true},                // U+00E9
      {"\xef\xbb\xbf" "a", false},       // a byte-order mark
      {"\xef\xbf\xbe", false},           // U+FFFE
      {"\xef\xb7\x90", false},           // U+FDD0
      {"\xf4\x8f\xbf\xbf", false},      // U+10FFFF
      {"\xed\xa0\x80", false},           // an encoded surrogate
      {"\xc0\xaf", false},                // overlong
      {"\xe0\x80\xaf", false},           // overlong
      {"\xf0\x80\x80\xaf", false},      // overlong
      {"\xf4\x90\x80\x80", false},      // past U+10FFFF
      {"\xe9\x99", false},                // cut short
      {"\x80", false},                    // a lone continuation
      {"\xff", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPlainUtf8(c.bytes), c.plain) << c.bytes;
    if (c.plain) {
      EXPECT_EQ(roundTrip(c.bytes), c.bytes) << c.bytes;
    }
  }
  // Random short byte strings, weighted towards lead and continuation bytes.
  std::uint32_t seed = 12345;
  // The seed is fixed and unsigned arithmetic wraps, so every run tries the same strings and a
  // failure can be repeated.
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  const unsigned char pool[] = {0x00, 'a', 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc2,
                                0xdf, 0xe0, 0xe9, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xbb, 0xb7, 0xbe};
  int plain = 0;
  for (int k = 0; k < 200000; ++k) {
    std::string bytes(next() % 7, '\0');
    // The low bits of such a generator repeat after a few steps, the lowest just alternating, so
    // the pool index is taken from higher ones.
    for (char& b : bytes) b = static_cast<char>(pool[(next() >> 8) % sizeof pool]);
    if (!IsPlainUtf8(bytes)) continue;
    ++plain;
    ASSERT_EQ(roundTrip(bytes), bytes) << QByteArray::fromStdString(bytes).toHex().toStdString();
  }
  // A check that refused everything would skip every comparison above and still pass; this count
  // rules that out.
  EXPECT_GT(plain, 1000);
}

TEST(WorkingFolderPaths, ResolveAgainstTheWorkingFolder) {
  TempWorkingFolder folder(false);
  EXPECT_EQ(ResolvePath(".\\file\\app.pdf"), folder.path() + "/file/app.pdf");
  EXPECT_EQ(ResolvePath("key.ini"), folder.path() + "/key.ini");
  EXPECT_EQ(ResolvePath("/abs/x"), QStringLiteral("/abs/x"));
}

// An empty result is the refusal. A backslash counts as a separator here too, and "x/.." is
// refused although it would end at the folder itself.
TEST(WorkingFolderPaths, NamesNeverLeaveTheirFolder) {
  for (const char* bad : {"", " ", "..", "a/b", "a\\b", "../x", "x/.."})
    EXPECT_TRUE(JoinInside("/tmp/f", QString::fromUtf8(bad)).isEmpty()) << bad;
  EXPECT_EQ(JoinInside("/tmp/f", QStringLiteral("陈氏")), QStringLiteral("/tmp/f/陈氏"));
}

TEST(Messages, ScriptedResponderAnswersInOrder) {
  ScriptedMessages messages;
  messages.Answer(IDNO);
  EXPECT_EQ(ShowMessage("q1", "提示", MessageIcon::Question, MessageButtons::YesNo), IDNO);
  // The one scripted answer went to q1, so this question gets the responder's default for YesNo.
  EXPECT_EQ(ShowMessage("q2", "提示", MessageIcon::Question, MessageButtons::YesNo), IDYES);
  EXPECT_EQ(ShowMessage("m"), IDOK);
  // Must hold before the third entry is indexed below. That message was shown without a caption
  // and so carries the application's title.
  ASSERT_EQ(messages.shown().size(), 3u);
  EXPECT_EQ(messages.shown()[2].caption, AppTitle());
}

TEST(Fonts, FaceSuffixIsStripped) {
  EXPECT_EQ(StripFaceSuffix(QStringLiteral("宋体*2")), QStringLiteral("宋体"));
  EXPECT_EQ(StripFaceSuffix(QStringLiteral("黑体")), QStringLiteral("黑体"));
  EXPECT_TRUE(LoadFontAliases());
}

}  // namespace

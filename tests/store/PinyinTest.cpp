#include <gtest/gtest.h>

#include <set>

#include "store/Pinyin.h"
#include "store/PinyinTables.h"
#include "store/TextConvert.h"

namespace {

using namespace std::string_literals;

// The key of a name as the index builds it: the name in GBK, then ToPinyin.
std::string KeyOf(const QString& name) {
  std::string key;
  ToPinyin(WideToAnsi(name), key);
  return key;
}

struct NameKey {
  const char16_t* name;
  const char* key;
};

TEST(PinyinTest, KnownNamesAndCharacters) {
  const NameKey cases[] = {
      {u"啊", "a"},      // first level-1 code, 1601
      {u"座", "zuo"},    // last level-1 code, 5589
      {u"驴", "lv"},
      {u"1丁", "1ding"},  // Latin letters and digits keep their places
      {u"，", "?312"},    // full-width comma, row 3 cell 12
      {u"丌", "?"},      // a level-2 character without a reading
      {u"亍", "chu"},
      {u"兀", "wu"},
      {u"匾", "bian"},
      {u"呒", "m"},
      {u"嗯", "n"},
      {u"嗲", "dia"},
      {u"岑", "cen"},
      {u"耨", "nou"},
      {u"齄", "zha"},
      {u"锊", "lue"},    // ü before e is written u
      {u"陈明", "chenming"},
      {u"Li 陈", "Li chen"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeyOf(QString::fromUtf16(c.name)), c.key) << QString::fromUtf16(c.name).toStdString();
}

// Names sort by their surname first: a surname character reads as the
// surname, also where its everyday reading is another one.
TEST(PinyinTest, CommonSurnamesReadAsSurnames) {
  const NameKey cases[] = {
      {u"阚", "kan"},   {u"缪", "miao"},  {u"覃", "qin"},   {u"佴", "nai"},  {u"乜", "nie"},
      {u"澹台", "tantai"}, {u"闾丘", "lvqiu"}, {u"宓", "mi"}, {u"莘", "shen"}, {u"郗", "xi"},
      {u"逄", "pang"},  {u"眭", "sui"},   {u"睢", "sui"},   {u"訾", "zi"},   {u"亓", "qi"},
      {u"谌", "chen"},  {u"厍", "she"},   {u"褚", "chu"},   {u"禚", "zhuo"}, {u"芮", "rui"},
      {u"苻", "fu"},    {u"冼", "xian"},  {u"佘", "she"},   {u"邝", "kuang"}, {u"邬", "wu"},
      {u"瞿", "qu"},    {u"庹", "tuo"},   {u"綦", "qi"},    {u"谯", "qiao"}, {u"阙", "que"},
      {u"仉", "zhang"}, {u"郦", "li"},    {u"钭", "tou"},   {u"鄢", "yan"},  {u"笪", "da"},
      {u"闫", "yan"},   {u"佟", "tong"},  {u"酆", "feng"},  {u"羿", "yi"},   {u"荀", "xun"},
      {u"暨", "ji"},    {u"邴", "bing"},  {u"贲", "ben"},   {u"晁", "chao"}, {u"扈", "hu"},
      {u"昝", "zan"},   {u"靳", "jin"},   {u"嵇", "ji"},    {u"殳", "shu"},  {u"夔", "kui"},
      {u"蔺", "lin"},   {u"郜", "gao"},   {u"邰", "tai"},   {u"璩", "qu"},   {u"濮", "pu"},
      {u"缑", "gou"},   {u"蒯", "kuai"},  {u"栾", "luan"},  {u"颛孙", "zhuansun"}, {u"妫", "gui"},
      {u"欧阳", "ouyang"}, {u"诸葛", "zhuge"}, {u"司马", "sima"}, {u"上官", "shangguan"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeyOf(QString::fromUtf16(c.name)), c.key) << QString::fromUtf16(c.name).toStdString();
}

// ü keeps its v whatever tone mark it carries in the readings.
TEST(PinyinTest, UmlautReadingsOfLevelTwo) {
  const NameKey cases[] = {
      {u"闾", "lv"}, {u"榈", "lv"}, {u"膂", "lv"}, {u"褛", "lv"}, {u"钕", "nv"}, {u"衄", "nv"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeyOf(QString::fromUtf16(c.name)), c.key) << QString::fromUtf16(c.name).toStdString();
}

TEST(PinyinTest, SameReadingGivesSameKey) {
  EXPECT_EQ(KeyOf(QStringLiteral("陈明")), KeyOf(QStringLiteral("晨鸣")));
}

TEST(PinyinTest, AppendsToTheKeyItIsGiven) {
  std::string key = "x1";
  ToPinyin("\xB0\xA1", key);
  EXPECT_EQ(key, "x1a");
}

TEST(PinyinTest, CharacterOutsideGb2312IsOneUnknownCharacter) {
  // 陳 0xEA90 (trail byte below 0xA1), 園 0x8840 and 丂 0x8140 (lead byte
  // 0x81-0xA0): "?" and the code, and the rest of the name keeps its key.
  EXPECT_EQ(KeyOf(QStringLiteral("陳大")), "?7384da");
  EXPECT_EQ(KeyOf(QStringLiteral("園林")), "?-2496lin");
  EXPECT_EQ(KeyOf(QStringLiteral("a丂b")), "a?-3196b");
  EXPECT_EQ(KeyOf(QStringLiteral("王園園")), "wang?-2496?-2496");
}

TEST(PinyinTest, WalkEndsAtNulAndAtALoneLeadByte) {
  std::string key;
  ToPinyin("\xB0\xA1\0\xB0\xA1"s, key);
  EXPECT_EQ(key, "a");
  // A last lead byte pairs with the NUL: code (0xB6 - 160) x 100 - 160.
  key.clear();
  ToPinyin("\xB0\xA1\xB6", key);
  EXPECT_EQ(key, "a?2040");
  key.clear();
  ToPinyin("\xB6\0\xB0\xA1"s, key);
  EXPECT_EQ(key, "?2040");
}

TEST(PinyinTest, BytesThatAreNoGbkCharacterPassUnchanged) {
  std::string key;
  ToPinyin("\x81 a\x80", key);  // lead byte without a trail byte, stray 0x80
  EXPECT_EQ(key, "\x81 a\x80");
}

TEST(PinyinTest, Level2PinyinCoversItsRangeOnly) {
  const std::pair<int, const char*> cases[] = {
      {5601, "chu"}, {5602, "?"}, {5650, "bian"}, {6328, "m"}, {8794, "zha"},
      {5600, "?"},   {8795, "?"}, {5590, "?"},    {5700, "?"}, {5795, "?"},
      {5799, "?"},   {0, "?"},    {-3196, "?"},
  };
  for (const auto& [code, syllable] : cases) {
    std::string out = "old";
    Level2Pinyin(code, out);
    EXPECT_EQ(out, syllable) << code;
  }
}

TEST(PinyinTest, TablesHaveTheirShape) {
  const auto level1 = PinyinLevel1Table();
  ASSERT_EQ(level1.size(), 397u);
  EXPECT_EQ(level1.front().firstCode, 1601);
  EXPECT_EQ(std::string(level1.back().syllable), "zuo");
  std::set<std::string> syllables;
  for (size_t i = 0; i < level1.size(); ++i) {
    if (i > 0) {
      EXPECT_LT(level1[i - 1].firstCode, level1[i].firstCode);
    }
    syllables.insert(level1[i].syllable);
  }
  EXPECT_EQ(syllables.size(), 397u);

  // Level 2 reads only the level-1 syllables and a few of its own; cells
  // that name no character read "?".
  for (const char* extra : {"m", "n", "dia", "cen", "nou", "?"}) syllables.insert(extra);
  const auto level2 = PinyinLevel2Table();
  ASSERT_EQ(level2.size(), 3194u);
  for (int code = kPinyinLevel2First; code <= kPinyinLevel2Last; ++code) {
    const std::string entry = level2[static_cast<size_t>(code - kPinyinLevel2First)];
    EXPECT_TRUE(syllables.count(entry)) << code << " " << entry;
    const int cell = code % 100;
    if (cell == 0 || cell > 94) {
      EXPECT_EQ(entry, "?") << code;
    }
  }
}

}  // namespace

// The field sequencers and the marriages text.
#include <gtest/gtest.h>

#include "booktext/BookText.h"
#include "MiniGenealogy.h"

namespace {

// The memo already ends with its full stop and its row mark is also 。, so a doubled mark would
// show up in every test that uses these fields.
CBookText::MemberFields MotherBirthMemo() {
  CBookText::MemberFields f;
  f.mother = QStringLiteral("母王氏");
  f.bdate = QStringLiteral("1950年生");
  f.memo = QStringLiteral("务农。");
  return f;
}

// The letter T in the expected texts is the column break. With m_nPrintWordNext at 0 it stands
// before the field whose row asks for it, and at 1 it stands after that field and its mark.
TEST(MemberForm, BreaksBeforeOrAfterTheField) {
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  // Each row gives a field name, the mark that follows the field and the break flag. The words
  // object was built earlier, so it has to read rows and settings at the time of the call.
  g.Fields({{"mother", "，", "0"}, {"bdate", "，", "1"}, {"memo", "。", "0"}});
  EXPECT_EQ(words.SequenceMemberFields(MotherBirthMemo(), 0), QStringLiteral("母王氏，T1950年生，务农。"));
  // Digits inside the composed date are turned into Chinese numerals, 1950 becoming 一九五〇, while
  // breaks and marks stay where they were.
  g.tree.Config().m_nChineseDate = 1;
  EXPECT_EQ(words.SequenceMemberFields(MotherBirthMemo(), 0),
            QStringLiteral("母王氏，T一九五〇年生，务农。"));
  g.tree.Config().m_nChineseDate = 0;
  g.tree.Config().m_nPrintWordNext = 1;
  EXPECT_EQ(words.SequenceMemberFields(MotherBirthMemo(), 0), QStringLiteral("母王氏，1950年生，T务农。"));
}

TEST(MemberForm, FirstFieldBreakOnlyForNativePlaceAndOpenChildren) {
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  CBookText::MemberFields f;
  f.name2 = QStringLiteral("字甲");
  f.hight = QStringLiteral("籍贯江西");
  f.son = QStringLiteral("子乙");
  // Each call replaces the whole row table. Although f keeps all three texts, only the field named
  // in the latest call is written.
  g.Fields({{"name2", "，", "1"}});
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("字甲，"));
  g.Fields({{"hight", "，", "1"}});
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("T籍贯江西，"));
  g.Fields({{"son", "，", "1"}});
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("T子乙，"));
  // With 1 as the second argument the children text loses both its leading break and its closing
  // mark.
  EXPECT_EQ(words.SequenceMemberFields(f, 1), QStringLiteral("子乙"));
}

TEST(MemberForm, SpouseTextClosesTheSentenceAndTakesTheEndMark) {
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  g.tree.Config().m_strSpouseEndMark = QStringLiteral("；");
  g.Fields({{"mother", "，", "0"}, {"wife", "，", "0"}, {"listnum", "，", "0"}});
  CBookText::MemberFields f;
  // Blanks round a text are trimmed, and the text of blanks in listnum counts as empty, so its row
  // writes neither text nor mark.
  f.mother = QStringLiteral("  母王氏 ");
  f.wife = QStringLiteral("配李氏");
  f.listnum = QStringLiteral("   ");
  // The wife text starts a new sentence, so the ， already written after the mother turns into 。.
  // The wife text itself takes the spouse end mark ； in place of the ， of its row.
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("母王氏。配李氏；"));
  // A spouse text that already ends with a full stop keeps it and gets no end mark.
  f.wife = QStringLiteral("配李氏。");
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("母王氏。配李氏。"));
  g.tree.Config().m_nPrintWordNext = 1;
  g.Fields({{"mother", "，", "1"}, {"wife", "，", "0"}});
  f.wife = QStringLiteral("配李氏");
  // Here a break follows the mother's field, and the comma in front of that break must still
  // become a full stop.
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("母王氏。T配李氏；"));
}

TEST(ParagraphForm, ParentsOnceBrothersThenSisters) {
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  // The doubled mother row must not write the parents twice. One mother row produces both father
  // and mother, each with its own break and mark, and the brother row writes brothers and then
  // sisters, each followed by 、.
  g.Fields({{"mother", "，", "1"}, {"mother", "，", "0"}, {"brother", "、", "0"}, {"listnum", "，", "0"}});
  CBookText::ParagraphFields p;
  p.father = QStringLiteral("父甲");
  p.mother = QStringLiteral("母乙");
  p.brothers = QStringLiteral("兄丙");
  p.sisters = QStringLiteral("姐丁");
  EXPECT_EQ(words.SequenceParagraphFields(p, 1), QStringLiteral("T父甲，T母乙，兄丙、姐丁、"));
}

// Fixture for the marriages text, with one member, 陈甲, and no spouses. A test adds spouse records
// or fills his wife field, and that choice decides how the blocks are built and closed.
class Marriages : public ::testing::Test {
 protected:
  Marriages() : words(g.tree, g.tree.Config()) {
    g.tree.m_strWifeWord = QStringLiteral("配");
    g.tree.m_strHusbandWord = QStringLiteral("适");
    g.tree.Config().m_strSpouseNameMark = QStringLiteral("，");
    g.tree.Config().m_strSon = QStringLiteral("1");
    g.tree.Config().m_strWifeList = QStringLiteral("0");
    g.tree.Config().m_strBrotherSeparator = QStringLiteral("、");
    // The asterisk marks where the number of children goes, so one son is written as 生一子.
    g.tree.SplitChildrenLabel(QStringLiteral("生*子"));
    g.tree.Config().m_strSonsAfterMark = QStringLiteral("：");
    g.tree.Config().m_strBrothersAfterMark = QStringLiteral("，");
    g.tree.Config().m_strBirthDateLabel = QStringLiteral("生于");
    g.Add(QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈氏"));
  }
  // The sex is what the caller passes, not what the record says, so a test can ask for the husband
  // words on a man's record.
  QString Compose(const QString& name, const QString& sex) {
    QString result;
    words.ComposeMemberBiography(name, result, sex, 0);
    return result;
  }
  // Must stay declared before words: members are built in declaration order, and words is
  // constructed from g.tree.
  MiniGenealogy g;
  CBookText words;
};

TEST_F(Marriages, OneWifeWithChildrenInFixedOrder) {
  struInfo& wife = g.AddSpouse(QStringLiteral("陈甲"), QStringLiteral("王氏"), QStringLiteral("1"));
  wife.father = QStringLiteral("王父");
  wife.bdate = QStringLiteral("1900");
  g.Add(QStringLiteral("陈乙"), QStringLiteral("男"), QStringLiteral("陈甲"), QStringLiteral("王氏"));
  // Only the name is followed by a mark. The father, the birth date and the children run on
  // without one, and a full stop closes the whole text.
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("男")),
            QStringLiteral("配王氏，父王父生于1900生一子：陈乙。"));
}

TEST_F(Marriages, TwoWivesEachClosedAndNamesInColumns) {
  g.tree.m_spouseOrderWords = {{1, QStringLiteral("原配")}, {2, QStringLiteral("继配")}};
  // The trailing ， of the value is turned into 。 when the wife's block is closed, so no second
  // mark appears.
  g.AddSpouse(QStringLiteral("陈甲"), QStringLiteral("王氏"), QStringLiteral("1")).guan = QStringLiteral("务农，");
  // The part from the asterisk on only tells namesakes apart and must not be printed.
  g.AddSpouse(QStringLiteral("陈甲"), QStringLiteral("李氏*1"), QStringLiteral("2"));
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("男")),
            QStringLiteral("原配王氏，务农。继配李氏。"));
  // In the column form each name is bracketed after a break and two blanks, the marriage words
  // disappear, and the other fields start a column of their own.
  g.tree.Config().m_strWifeList = QStringLiteral("1");
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("男")), QStringLiteral("T  [王氏]T务农。T  [李氏]"));
}

TEST_F(Marriages, DaughterGetsHusbandWords) {
  g.Add(QStringLiteral("陈女"), QStringLiteral("女"), QStringLiteral("陈甲"));
  g.AddSpouse(QStringLiteral("陈女"), QStringLiteral("林某"), QStringLiteral("1"));
  // With a single husband this word takes the place of the 适 set by the fixture.
  g.tree.m_strSingleHusbandWord = QStringLiteral("嫁");
  g.tree.m_nSpouseBaseCode = 1;
  EXPECT_EQ(Compose(QStringLiteral("陈女"), QStringLiteral("女")), QStringLiteral("嫁林某。"));
}

// Without spouse records the wife field is split at the comma and each name gets a block. 陈乙 is
// listed after 李氏 because his mother's name matches hers, and blocks end in ， here, not in a full
// stop.
TEST_F(Marriages, SpouseBlocksFromTheWifeField) {
  g.tree.theMemberMap[QStringLiteral("陈甲")].wife = QStringLiteral("王氏,李氏");
  g.Add(QStringLiteral("陈乙"), QStringLiteral("男"), QStringLiteral("陈甲"), QStringLiteral("李氏"));
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("男")),
            QStringLiteral("配王氏，配李氏，生一子：陈乙，"));
  // The break flag of the son row also governs the wives: a break goes before the second wife and
  // before the children, but not before the first wife.
  g.Fields({{"son", "", "1"}});
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("男")),
            QStringLiteral("配王氏，T配李氏，T生一子：陈乙，"));
  // Asking with 女 changes the word to 适 and drops the breaks, although the son row still has its
  // flag set.
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("女")), QStringLiteral("适王氏，适李氏，生一子：陈乙，"));
  EXPECT_EQ(Compose(QStringLiteral("无此人"), QStringLiteral("男")), QString());
}

// Both forms, breaking before and after, with Chinese dates: the rows
// mother / ， / 0, bdate / ， / 1, memo / 。 / 0.
TEST(BothForms, ColumnBreaksAndChineseDates) {
  // One run: form selects the sequencer, the two numbers go into the settings, and expected is
  // UTF-8 text.
  struct Case {
    const char* form;
    int breakAfter;
    int chineseDate;
    const char* expected;
  };
  const Case cases[] = {
      {"member", 0, 0, "母王氏，T1950年生，务农。"},     {"member", 1, 0, "母王氏，1950年生，T务农。"},
      {"member", 0, 1, "母王氏，T一九五〇年生，务农。"}, {"member", 1, 1, "母王氏，一九五〇年生，T务农。"},
      {"paragraph", 0, 0, "母王氏，T1950年生，务农。"},  {"paragraph", 1, 0, "母王氏，1950年生，T务农。"},
      {"paragraph", 0, 1, "母王氏，T一九五〇年生，务农。"},
      {"paragraph2", 1, 1, "母王氏，一九五〇年生，T务农。"},
  };
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  g.Fields({{"mother", "，", "0"}, {"bdate", "，", "1"}, {"memo", "。", "0"}});
  CBookText::ParagraphFields p;
  p.mother = QStringLiteral("母王氏");
  p.bdate = QStringLiteral("1950年生");
  p.memo = QStringLiteral("务农。");
  // All runs share one words object, so each must set both settings anew; a value left from the
  // run before would change its text.
  for (const Case& c : cases) {
    g.tree.Config().m_nPrintWordNext = c.breakAfter;
    g.tree.Config().m_nChineseDate = c.chineseDate;
    const QString form = QString::fromUtf8(c.form);
    // Names other than the first two fall through to the second paragraph form, so a misspelled
    // form would quietly test that one.
    const QString text = form == u"member"      ? words.SequenceMemberFields(MotherBirthMemo(), 0)
                         : form == u"paragraph" ? words.SequenceParagraphFields(p, 1)
                                                : words.SequenceParagraphFields2(p, 1);
    EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.form << c.breakAfter << c.chineseDate;
  }
}

TEST(ParagraphForm, FirstBreakIsWrittenEvenAtTheStart) {
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  g.Fields({{"name2", "，", "1"}, {"son", "，", "1"}});
  CBookText::ParagraphFields p;
  p.name2 = QStringLiteral("字甲");
  p.son = QStringLiteral("子乙");
  // In this form the leading break is kept even for name2, which the member form drops. With 1 as
  // the second argument the children text stays open, and with 0 it takes its row mark.
  EXPECT_EQ(words.SequenceParagraphFields(p, 1), QStringLiteral("T字甲，T子乙"));
  EXPECT_EQ(words.SequenceParagraphFields(p, 0), QStringLiteral("T字甲，T子乙，"));
}

// The second paragraph form skips blank ethnicity and contact texts and
// ends the sentence before the children; breaking after the fields it also
// closes the whole text, where the first form leaves it open.
TEST(ParagraphForm, SecondFormClosesBeforeTheChildren) {
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  g.Fields({{"love", "，", "0"}, {"live", "，", "0"}, {"guan", "，", "0"}, {"son", "，", "0"}});
  CBookText::ParagraphFields p;
  p.love = QStringLiteral("  ");
  p.live = QStringLiteral(" ");
  p.guan = QStringLiteral("务农");
  p.son = QStringLiteral("子乙");
  // The first form tests only for empty text: two blanks and one blank each count as a value and
  // bring their commas along.
  EXPECT_EQ(words.SequenceParagraphFields(p, 1), QStringLiteral("  ， ，务农，子乙"));
  EXPECT_EQ(words.SequenceParagraphFields2(p, 1), QStringLiteral("务农。子乙"));
  g.tree.Config().m_nPrintWordNext = 1;
  EXPECT_EQ(words.SequenceParagraphFields(p, 0), QStringLiteral("  ， ，务农，子乙，"));
  EXPECT_EQ(words.SequenceParagraphFields2(p, 0), QStringLiteral("务农。子乙。"));
  // With no children to follow, the closing step works on the last field written, so 务农， becomes
  // 务农。.
  p.son.clear();
  EXPECT_EQ(words.SequenceParagraphFields2(p, 0), QStringLiteral("务农。"));
}

TEST(BothForms, NoSonRowWritesNoChildren) {
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  g.Fields({{"guan", "，", "0"}});
  CBookText::MemberFields m;
  m.guan = QStringLiteral("务农");
  m.son = QStringLiteral("子乙");
  CBookText::ParagraphFields p;
  p.guan = m.guan;
  p.son = m.son;
  EXPECT_EQ(words.SequenceMemberFields(m, 0), QStringLiteral("务农，"));
  // The comma stays because the sentence is closed only ahead of children that are really written,
  // and without a son row there are none.
  EXPECT_EQ(words.SequenceParagraphFields2(p, 1), QStringLiteral("务农，"));
  // With no rows at all, the Next variants must give an empty text even though the fields are
  // filled.
  g.tree.m_printFields.clear();
  EXPECT_EQ(words.SequenceMemberFieldsNext(m, 0), QString());
  EXPECT_EQ(words.SequenceParagraphFields2Next(p, 1), QString());
}

}  // namespace

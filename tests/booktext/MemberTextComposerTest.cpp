// The member column texts of the clan books, composed on a small genealogy:
// 文华 (generation 1, under the genealogy) with his sons 德昌 and 德明 and his
// daughter 秀英 (generation 2).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "MemberTextFamily.h"
#include "booktext/MemberTextComposer.h"
#include "platform/MarkupData.h"

namespace {

using Form = MemberTextOptions::Form;

class MemberTextComposer : public ::testing::Test, public Family {};

struct GoldenCase {
  const char* what;
  const char* member;
  std::function<void(Family&, MemberTextOptions&)> setUp;
  const char* expected;
  int blockFirst = 1;
};

TEST_F(MemberTextComposer, GoldenTextsOfTheSuLayouts) {
  const GoldenCase cases[] = {
      {"second son", "德明", nullptr, "[德明]T文华次子，母王氏，生于1950年。"},
      {"wife field without spouse records", "德明",
       [](auto& f, auto&) { f.Member("德明").wife = QStringLiteral("李氏"); },
       "[德明]T文华次子，母王氏，生于1950年。配李氏。"},
      {"only daughter with husband field", "秀英", nullptr, "[秀英]T文华女，母王氏。适张明。"},
      {"heir text replaces the rank", "德明", [](auto& f, auto&) { f.Member("德明").son2 = QStringLiteral("嗣子*2"); },
       "[德明]T文华嗣子，母王氏，生于1950年。"},
      {"heir text 1 keeps the rank", "德明", [](auto& f, auto&) { f.Member("德明").son2 = QStringLiteral("1"); },
       "[德明]T文华次子，母王氏，生于1950年。"},
      {"spouse in a column of its own, aligned", "德明",
       [](auto& f, auto&) {
         f.Member("德明").wife = QStringLiteral("李氏");
         f.g.tree.Config().m_strWifeList = QStringLiteral("1");
         f.g.tree.Config().m_nNameAlign = 1;
       },
       "[德明]T文华次子，母王氏，生于1950年。T[李氏]T。"},
      {"spouse column indented", "德明",
       [](auto& f, auto&) {
         f.Member("德明").wife = QStringLiteral("李氏");
         f.g.tree.Config().m_strWifeList = QStringLiteral("1");
       },
       "[德明]T文华次子，母王氏，生于1950年。T  [李氏]T。"},
      {"lowest band of the block", "德明", nullptr, "[德明]T母王氏，生于1950年。", 2},
      {"隐藏母亲", "德明", [](auto&, auto& o) { o.hideParent = true; }, "[德明]T文华次子，生于1950年。"},
      {"隐藏配偶", "秀英", [](auto&, auto& o) { o.hideSpouses = true; }, "[秀英]T文华女，母王氏。"},
      {"取消排行 under a father", "德明", [](auto&, auto& o) { o.cancelRank = true; }, "[德明]T母王氏，生于1950年。"},
      {"father is the genealogy", "文华", nullptr, "[文华]"},
      {"Chinese dates", "德明", [](auto&, auto& o) { o.chineseDates = true; }, "[德明]T文华次子，母王氏，生于一九五〇年。"},
      {"no field rows", "德明", [](auto& f, auto&) { f.g.tree.m_printFields.clear(); }, "[德明]"},
      {"contact under 支系名称 is never printed", "德明",
       [](auto& f, auto&) {
         f.g.Fields({{"live", "。", "0"}});
         f.Member("德明").live = QStringLiteral("东支");
         f.g.tree.m_strContactLabel = QStringLiteral("支系名称");
       },
       "[德明]"},
  };
  for (const GoldenCase& c : cases) {
    Family f;
    MemberTextOptions o = MemberTextOptions{};
    if (c.setUp) c.setUp(f, o);
    EXPECT_EQ(f.Text(c.member, o, c.blockFirst), QString::fromUtf8(c.expected)) << c.what;
  }
}

// The 欧式资料 entries set the name and the lineage apart from the text: the
// text holds neither, and a wife field is written with its word even where
// the columns would give the spouse a column of its own.
TEST_F(MemberTextComposer, DataEntryTextsLeaveNameAndLineageOut) {
  const GoldenCase cases[] = {
      {"second son", "德明", nullptr, "母王氏，生于1950年。"},
      {"wife field with spouse columns on", "德明",
       [](auto& f, auto&) {
         f.Member("德明").wife = QStringLiteral("李氏");
         f.g.tree.Config().m_strWifeList = QStringLiteral("1");
       },
       "母王氏，生于1950年。配李氏。"},
      {"隐藏母亲", "德明", [](auto&, auto& o) { o.hideParent = true; }, "生于1950年。"},
      {"no field rows", "德明", [](auto& f, auto&) { f.g.tree.m_printFields.clear(); }, ""},
  };
  for (const GoldenCase& c : cases) {
    Family f;
    MemberTextOptions o = MemberTextOptions::OuData(false);
    if (c.setUp) c.setUp(f, o);
    EXPECT_EQ(f.Text(c.member, o, c.blockFirst), QString::fromUtf8(c.expected)) << c.what;
  }
}

// A letter T typed into a field is a glyph, not a column break.
TEST_F(MemberTextComposer, MarkCharactersOfFieldsAreEscaped) {
  Member("德明").bdate = QStringLiteral("1950T");
  const QString text = Text("德明", MemberTextOptions{});
  EXPECT_EQ(text, QStringLiteral("[德明]T文华次子，母王氏，生于1950") + EscapeMarkupData(QStringLiteral("T")) +
                      QStringLiteral("。"));
}

TEST_F(MemberTextComposer, UnderTheMotherTheFatherIsNamedAndTheRankStays) {
  g.Add(QStringLiteral("淑贞"), QStringLiteral("女"), QStringLiteral("文华")).gene = QStringLiteral("2");
  struInfo& son = g.Add(QStringLiteral("李安"), QStringLiteral("男"), QStringLiteral("淑贞"), QStringLiteral("李四"));
  son.gene = QStringLiteral("3");
  MemberTextOptions o = MemberTextOptions{};
  EXPECT_EQ(Text("李安", o), QStringLiteral("[李安]T淑贞子，父李四。"));
  o.cancelRank = true;
  EXPECT_EQ(Text("李安", o), QStringLiteral("[李安]T淑贞子，父李四。"));
  o.hideParent = true;
  EXPECT_EQ(Text("李安", o), QStringLiteral("[李安]T淑贞子。"));
}

TEST_F(MemberTextComposer, ChildrenSentenceFollowsTheTypedSpouse) {
  g.tree.Config().m_strSon = QStringLiteral("1");
  Member("文华").wife = QStringLiteral("王氏");
  const MemberTextOptions o = MemberTextOptions{};
  EXPECT_EQ(Text("文华", o), QStringLiteral("[文华]T配王氏，生二子：德昌、德明生一女：秀英。"));
  MemberTextOptions noSons = o;
  noSons.childrenSentences = false;
  EXPECT_EQ(Text("文华", noSons), QStringLiteral("[文华]T配王氏。"));
}

// A wife field typed with a duplicate-marked name ("王氏*1" tells two spouses
// of one name apart): every form that writes the typed list prints each
// name without its mark and keeps every name after it.
TEST_F(MemberTextComposer, ATypedSpouseListPrintsEveryNameWithoutItsMark) {
  Member("德明").wife = QStringLiteral("王氏*1,李氏");
  for (const Form form : {Form::Full, Form::Brief, Form::OuTable, Form::Lineage, Form::House, Form::HouseContinued}) {
    for (const char* wifeList : {"0", "1"}) {
      g.tree.Config().m_strWifeList = QString::fromUtf8(wifeList);
      MemberTextOptions o;
      o.form = form;
      const QString text = UnescapeMarkupData(Text("德明", o));
      SCOPED_TRACE(text.toStdString());
      EXPECT_FALSE(text.contains(u'*')) << int(form) << " WIFELIST " << wifeList;
      EXPECT_TRUE(text.contains(QStringLiteral("王氏,李氏"))) << int(form) << " WIFELIST " << wifeList;
    }
  }
}

// A memo, a spouse's memo or a note that ends its own sentence ("！", "？",
// "…", an ASCII "!") takes no separator and no full stop after it, in
// every form of the books, with and without a spouse after it.
TEST_F(MemberTextComposer, ATextEndingItsSentenceTakesNoSeparatorAfterIt) {
  const char* const memos[] = {"性贤淑！", "可不勉乎？", "其志未竟……", "Well done!"};
  const Form forms[] = {Form::Full, Form::FiveGen, Form::Brief, Form::OuData, Form::Ou,
                        Form::OuTable, Form::Lineage, Form::House, Form::HouseOu};
  static const QRegularExpression doubled(QStringLiteral("[！？…!?][，。；、,.]"));
  for (const char* memo : memos) {
    for (const bool spouse : {false, true}) {
      for (const Form form : forms) {
        Family f;
        f.g.Fields({{"listnum", "，", "0"}, {"mother", "，", "0"}, {"bdate", "。", "0"}, {"memo", "，", "0"},
                    {"love", "，", "0"}, {"wife", "", "0"}});
        struInfo& deming = f.Member("德明");
        deming.memo = QString::fromUtf8(memo);
        deming.love = QString::fromUtf8(memo);
        if (spouse) {
          deming.wife = QStringLiteral("李氏");
          struInfo& li = f.g.AddSpouse(QStringLiteral("德明"), QStringLiteral("李氏"), QStringLiteral("1"));
          li.memo = QString::fromUtf8(memo);
        }
        MemberTextOptions o;
        o.form = form;
        const QString text = UnescapeMarkupData(f.Text("德明", o));
        EXPECT_FALSE(text.contains(doubled)) << memo << " form " << int(form) << (spouse ? " with spouse" : "") << ": "
                                             << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(memo)) || form == Form::Brief || form == Form::Lineage ||
                    form == Form::FiveGen)
            << memo << " form " << int(form) << ": " << text.toStdString();
      }
    }
  }
}

TEST_F(MemberTextComposer, StatisticsFlagDefaultsToZero) {
  Member("德明").statistic = QStringLiteral("1");
  CMemberTextComposer composer(g.tree, g.tree.Config());
  EXPECT_EQ(composer.MemberFlag(QStringLiteral("德明")), QStringLiteral("1"));
  EXPECT_EQ(composer.MemberFlag(QStringLiteral("德昌")), QStringLiteral("0"));
  EXPECT_EQ(composer.MemberFlag(QStringLiteral("无此人")), QStringLiteral("0"));
}

}  // namespace

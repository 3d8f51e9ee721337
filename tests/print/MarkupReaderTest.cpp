// Reading the inline print-text markup into tokens.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/MarkupData.h"
#include "print/MarkupReader.h"

namespace {

QString KindName(MarkupKind kind) {
  switch (kind) {
    case MarkupKind::Glyph: return {};
    case MarkupKind::BreakLetter: return "BREAK";
    case MarkupKind::LineEnd: return "LINE";
    case MarkupKind::NameRunStart: return "NAME(";
    case MarkupKind::NameRunEnd: return ")NAME";
    case MarkupKind::EmphasisRunStart: return "EMPH(";
    case MarkupKind::EmphasisRunEnd: return ")EMPH";
    case MarkupKind::RedRunStart: return "RED(";
    case MarkupKind::RedRunEnd: return ")RED";
    case MarkupKind::ReverseRunStart: return "REV(";
    case MarkupKind::ReverseRunEnd: return ")REV";
    case MarkupKind::BlockEnd: return "END";
    case MarkupKind::ColumnTop: return "TOP";
    case MarkupKind::SmallRunStart: return "SMALL(";
    case MarkupKind::SmallRunEnd: return ")SMALL";
    case MarkupKind::SideRunStart: return "SIDE(";
    case MarkupKind::SideRunEnd: return ")SIDE";
    case MarkupKind::ArrowUp: return "UP";
    case MarkupKind::ArrowDown: return "DOWN";
    case MarkupKind::SpouseRunStart: return "SPOUSE(";
    case MarkupKind::SpouseRunEnd: return ")SPOUSE";
  }
  return "?";
}

// One word a token: a mark by its kind name; a glyph by its text (CR and LF as
// "CR", "LF"), "½" when half-width, then the runs it stands in after a "/"
// (n name, e emphasis, r red, v reverse, s small, d side, p spouse).
QString Describe(const QList<MarkupToken>& tokens) {
  QStringList out;
  for (const MarkupToken& t : tokens) {
    QString word = KindName(t.kind);
    if (t.isGlyph()) {
      word = t.text == "\r" ? "CR" : t.text == "\n" ? "LF" : t.text;
      if (!t.fullWidth) word += QString::fromUtf8("½");
      QString runs;
      if (t.runs & Run::Name) runs += 'n';
      if (t.runs & Run::Emphasis) runs += 'e';
      if (t.runs & Run::Red) runs += 'r';
      if (t.runs & Run::Reverse) runs += 'v';
      if (t.runs & Run::Small) runs += 's';
      if (t.runs & Run::Side) runs += 'd';
      if (t.runs & Run::Spouse) runs += 'p';
      if (!runs.isEmpty()) word += '/' + runs;
    }
    out << word;
  }
  return out.join(' ');
}

struct ReaderCase {
  const char* in;
  Marks honoured;
  const char* out;
};

void Check(const ReaderCase& c) {
  EXPECT_EQ(Describe(ReadMarkup(QString::fromUtf8(c.in), c.honoured)), QString::fromUtf8(c.out))
      << c.in;
}

const Marks kHorizontal = Mark::BreakLetter | Mark::LineEnd | Mark::NameRun;

TEST(MarkupReader, ReadsEveryMarkWhenAllAreHonoured) {
  const ReaderCase cases[] = {
      {"", kEveryMark, ""},
      {"甲T乙", kEveryMark, "甲 BREAK 乙"},
      {"T甲", kEveryMark, "BREAK 甲"},
      {"甲\r\n乙", kEveryMark, "甲 LINE 乙"},
      {"[苏轼]{女}", kEveryMark, "NAME( 苏/n 轼/n )NAME EMPH( 女/e )EMPH"},
      {"＠上見3頁＃乙", kEveryMark, "RED( 上/r 見/r 3½/r 頁/r )RED 乙"},
      {"@甲&乙", kEveryMark, "REV( 甲/v )REV 乙"},
      {"甲#乙", kEveryMark, "甲 END 乙"},
      {"T[$甲]T乙", kEveryMark, "BREAK NAME( TOP 甲/n )NAME BREAK 乙"},
      {"甲<※2>乙", kEveryMark, "甲 SMALL( ※/s 2½/s )SMALL 乙"},
      {"TT[甲]≤乙≥TT", kEveryMark, "BREAK BREAK NAME( 甲/n )NAME SIDE( 乙/d )SIDE BREAK BREAK"},
      {"▲{12}▼{3}", kEveryMark, "UP EMPH( 1½/e 2½/e )EMPH DOWN EMPH( 3½/e )EMPH"},
      // Runs nest and end independently.
      {"[甲{乙]丙}", kEveryMark, "NAME( 甲/n EMPH( 乙/ne )NAME 丙/e )EMPH"},
  };
  for (const ReaderCase& c : cases) Check(c);
}

TEST(MarkupReader, LineEndIsCrLfTogetherOnly) {
  const ReaderCase cases[] = {
      {"甲\r乙", kEveryMark, "甲 CR½ 乙"},
      {"甲\n乙", kEveryMark, "甲 LF½ 乙"},
      {"甲\n\r乙", kEveryMark, "甲 LF½ CR½ 乙"},
      {"甲\r\r\n乙", kEveryMark, "甲 CR½ LINE 乙"},
      {"甲\r", kEveryMark, "甲 CR½"},
      {"\r\n\r\n", kEveryMark, "LINE LINE"},
      // A flow that does not honour CR LF draws both as glyphs.
      {"甲\r\n", Mark::BreakLetter | Mark::NameRun, "甲 CR½ LF½"},
  };
  for (const ReaderCase& c : cases) Check(c);
}

TEST(MarkupReader, MarksAFlowDoesNotHonourArePlainGlyphs) {
  const ReaderCase cases[] = {
      // The horizontal block flows print braces and the rest as characters.
      {"[甲]{乙}#$@&<>", kHorizontal, "NAME( 甲/n )NAME {½ 乙 }½ #½ $½ @½ &½ <½ >½"},
      {"＠甲＃≤乙≥▲▼", kHorizontal, "＠ 甲 ＃ ≤ 乙 ≥ ▲ ▼"},
      // The cell columns honour nothing.
      {"T[甲]\r\n", Marks(), "T½ [½ 甲 ]½ CR½ LF½"},
  };
  for (const ReaderCase& c : cases) Check(c);
}

TEST(MarkupReader, FullWidthNumberSignEndsTheRedRunWhereRedRunsAreHonoured) {
  const ReaderCase cases[] = {
      {"＠甲＃乙", Mark::RedRun | Mark::BlockEnd, "RED( 甲/r )RED 乙"},
      {"甲＃乙", Mark::RedRun | Mark::BlockEnd, "甲 )RED 乙"},
      {"甲＃乙#丙", Mark::BlockEnd, "甲 END 乙 END 丙"},
      {"甲＃乙#丙", Mark::RedRun, "甲 )RED 乙 #½ 丙"},
  };
  for (const ReaderCase& c : cases) Check(c);
}

// The chart's box texts: a name, the female mark, the spouses in parentheses.
TEST(MarkupReader, SpouseRunIsReadOnlyWhenAskedFor) {
  const Marks box = Mark::NameRun | Mark::EmphasisRun | Mark::SpouseRun | Mark::BreakLetter;
  const ReaderCase cases[] = {
      {"张三(李氏)", box, "张 三 SPOUSE( 李/p 氏/p )SPOUSE"},
      {"[张三]{女}(李氏)T1950", box,
       "NAME( 张/n 三/n )NAME EMPH( 女/e )EMPH SPOUSE( 李/p 氏/p )SPOUSE BREAK 1½ 9½ 5½ 0½"},
      {"(李氏)张三", box, "SPOUSE( 李/p 氏/p )SPOUSE 张 三"},
      {"()张三", box, "SPOUSE( )SPOUSE 张 三"},
      {"(李氏", box, "SPOUSE( 李/p 氏/p"},
      {")张三(", box, ")SPOUSE 张 三 SPOUSE("},
      // The spouse run and the name run end independently.
      {"(张[三)李]", box, "SPOUSE( 张/p NAME( 三/np )SPOUSE 李/n )NAME"},
      // Full-width parentheses are glyphs, as is every other mark not asked for.
      {"（李氏）{女}", Mark::SpouseRun, "（ 李 氏 ） {½ 女 }½"},
      // Every other reader, kEveryMark included, sees parentheses as glyphs.
      {"张三(李氏)", kEveryMark, "张 三 (½ 李 氏 )½"},
      {"甲(乙)", kHorizontal, "甲 (½ 乙 )½"},
  };
  for (const ReaderCase& c : cases) Check(c);
  // A flow that stops inside a spouse run hands the rest back as it is.
  const QString text = QString::fromUtf8("张(李氏)");
  EXPECT_EQ(MarkupRemainder(text, ReadMarkup(text, box), 3), QString::fromUtf8("氏)"));
}

TEST(MarkupReader, UnclosedRunsLastToTheEnd) {
  const ReaderCase cases[] = {
      {"[甲乙", kEveryMark, "NAME( 甲/n 乙/n"},
      {"{甲T乙", kEveryMark, "EMPH( 甲/e BREAK 乙/e"},
      {"＠甲", kEveryMark, "RED( 甲/r"},
      {"@甲", kEveryMark, "REV( 甲/v"},
      {"<甲", kEveryMark, "SMALL( 甲/s"},
      {"]甲", kEveryMark, ")NAME 甲"},
  };
  for (const ReaderCase& c : cases) Check(c);
}

TEST(MarkupReader, ACharacterOutsideTheBmpIsOneGlyph) {
  const QString rare = QString::fromUtf8("𠀀");
  const QList<MarkupToken> tokens = ReadMarkup("[" + rare + "]T", kEveryMark);
  ASSERT_EQ(tokens.size(), 4);
  EXPECT_EQ(tokens[1].text, rare);
  EXPECT_EQ(tokens[1].index, 1);
  EXPECT_EQ(tokens[1].length, 2);
  EXPECT_TRUE(tokens[1].fullWidth);
  EXPECT_EQ(tokens[1].runs, Runs(Run::Name));
  EXPECT_EQ(tokens[2].index, 3);
  EXPECT_EQ(tokens[3].kind, MarkupKind::BreakLetter);
  EXPECT_EQ(tokens[3].index, 4);
}

TEST(MarkupReader, TokensCoverTheTextUnitByUnit) {
  const QString text = QString::fromUtf8("甲\r\n[𠀀]＠乙＃") + EscapeMarkupData("T#");
  qsizetype next = 0;
  for (const MarkupToken& t : ReadMarkup(text, kEveryMark)) {
    EXPECT_EQ(t.index, next);
    next = t.index + t.length;
  }
  EXPECT_EQ(next, text.size());
}

TEST(MarkupReader, RemainderReopensTheNameOrSmallRunItStoppedIn) {
  const QString text = QString::fromUtf8("甲[苏轼]乙<丙丁>");
  const QList<MarkupToken> tokens = ReadMarkup(text, kEveryMark);
  ASSERT_EQ(tokens.size(), 10);
  struct ReaderCase {
    qsizetype next;
    const char* rest;
  } cases[] = {
      {0, "甲[苏轼]乙<丙丁>"}, {1, "[苏轼]乙<丙丁>"}, {2, "[苏轼]乙<丙丁>"},
      {3, "[轼]乙<丙丁>"},      {4, "[]乙<丙丁>"},    {5, "乙<丙丁>"},
      {7, "<丙丁>"},            {8, "<丁>"},          {9, "<>"},
      {10, ""},
  };
  for (const ReaderCase& c : cases)
    EXPECT_EQ(MarkupRemainder(text, tokens, c.next), QString::fromUtf8(c.rest)) << c.next;
  // A flow that does not honour name runs hands the rest back as it is.
  const QList<MarkupToken> plain = ReadMarkup(text, Mark::BreakLetter);
  EXPECT_EQ(MarkupRemainder(text, plain, 3), QString::fromUtf8("轼]乙<丙丁>"));
}

// The tokens read one at a time are ReadMarkup's, and the last run mark
// found from a token on is the last token there that is neither a glyph, a
// break letter nor a line end: a flow that reads only what it looks at
// sees the same text.
TEST(MarkupReader, ReadingOneTokenAtATimeReadsTheSameTokens) {
  const QString texts[] = {
      QString::fromUtf8("[苏轼]T字子瞻，1037年生。{承7页}T娶王氏\r\n𠀀乙"),
      QString::fromUtf8("甲<丙丁>≤旁≥＠红＃@反&#$▲▼(配)T"),
      QString::fromUtf8("[林德𠀋]T") + EscapeMarkupData("T[#]") + QString::fromUtf8("生于1968年"),
      QString::fromUtf8("\r甲\n\r\n"),
      QString(),
  };
  for (const Marks marks : {kEveryMark, kEveryMark | Mark::SpouseRun, kHorizontal | Mark::EmphasisRun}) {
    for (const QString& text : texts) {
      SCOPED_TRACE(text.toStdString());
      const QList<MarkupToken> all = ReadMarkup(text, marks);
      MarkupTokenReader reader(text, marks);
      QList<MarkupToken> one;
      while (!reader.AtEnd()) one.append(reader.Next());
      EXPECT_EQ(Describe(one), Describe(all));
      ASSERT_EQ(one.size(), all.size());
      for (qsizetype k = 0; k < all.size(); ++k) {
        EXPECT_EQ(one[k].index, all[k].index);
        qsizetype last = -1;
        for (qsizetype m = k; m < all.size(); ++m) {
          const MarkupKind kind = all[m].kind;
          if (kind != MarkupKind::Glyph && kind != MarkupKind::BreakLetter && kind != MarkupKind::LineEnd)
            last = all[m].index;
        }
        EXPECT_EQ(LastRunMark(text, all[k].index, marks), last) << k;
      }
    }
  }
}

}  // namespace

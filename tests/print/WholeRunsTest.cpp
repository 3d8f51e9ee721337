// The runs a flow keeps whole in a column or on a line: numbers with the
// signs inside them and Latin words, read the same way by every flow.
#include <gtest/gtest.h>

#include "print/WholeRuns.h"

namespace {

// The runs of a text, in order, as the rule finds them at their first glyph.
QStringList Runs(const QString& text) {
  QStringList runs;
  for (qsizetype k = 0; k < text.size(); ++k) {
    const qsizetype end = RunEndInText(text, k);
    if (end > k) runs << text.mid(k, end - k);
  }
  return runs;
}

struct RunCase {
  const char* what;
  const char16_t* text;
  QStringList runs;
};

TEST(WholeRuns, NumbersAndLatinWordsAreOneRunEach) {
  const RunCase cases[] = {
      {"a short decimal", u"村道3.5公里", {"3.5"}},
      {"a telephone number with its hyphen", u"电话0594-2681357。", {"0594-2681357"}},
      {"an eleven-digit mobile number", u"手机13906001234", {"13906001234"}},
      {"a time and a date", u"10:30至2024/3/5", {"10:30", "2024/3/5"}},
      {"a time after the full-width pre-pass", u"10：30", {"10：30"}},
      {"a thousands separator", u"1,000元、1，250元", {"1,000", "1，250"}},
      {"a comma that lists numbers separates them", u"1,2,3", {"1", "2", "3"}},
      {"a Latin word with its apostrophe", u"John's书", {"John's"}},
      {"an e-mail address", u"chen@example.com。", {"chen@example.com"}},
      {"words apart at a space", u"Xiamen University", {"Xiamen", "University"}},
      {"a sign at a run's end is not in it", u"Amoy.）3-", {"Amoy", "3"}},
      {"a lone sign makes no run", u"甲-乙", {}},
      {"a T is the column-break mark, not a letter", u"ABT12", {"AB", "12"}},
  };
  for (const RunCase& c : cases) EXPECT_EQ(Runs(QString::fromUtf16(c.text)), c.runs) << c.what;
}

// A glyph inside a run (a sign that joins it too) goes on the run before
// it: the flows weigh a run once, at its first glyph.
TEST(WholeRuns, GlyphsInsideARunContinueIt) {
  const QString text = QStringLiteral("道3.5里");
  const bool expected[] = {false, false, true, true, false};
  for (qsizetype k = 0; k < text.size(); ++k) EXPECT_EQ(ContinuesRunInText(text, k), expected[k]) << k;
}

// A run longer than a column is cut after a sign inside it: its pieces
// end with their signs.
TEST(WholeRuns, ARunIsCutIntoPiecesAfterItsSigns) {
  const auto pieces = [](const QString& text) {
    const auto at = [&](qsizetype k) { return k < 0 || k >= text.size() ? QStringView() : QStringView(text).mid(k, 1); };
    QStringList out;
    for (qsizetype k = 0; k < text.size(); ++k)
      if (const qsizetype end = PieceEnd(at, k); end > k) out << text.mid(k, end - k);
    return out;
  };
  EXPECT_EQ(pieces(QStringLiteral("电话0594-2681357。")), QStringList({"0594-", "2681357"}));
  EXPECT_EQ(pieces(QStringLiteral("chen@example.com")), QStringList({"chen@", "example.", "com"}));
  EXPECT_EQ(pieces(QStringLiteral("甲Amoy乙")), QStringList({"Amoy"}));
}

struct BreakCase {
  const char* what;
  double used;
  qsizetype glyphs;
  double length;
  double room;
  bool breaks;
};

TEST(WholeRuns, AColumnBreaksBeforeARunThatFitsOnlyAColumnOfItsOwn) {
  const BreakCase cases[] = {
      {"fits what is left", 2, 3, 3, 5, false},
      {"passes the end, fits a column", 3, 3, 3, 5, true},
      {"at a column's head it stays", 0, 3, 3, 5, false},
      {"longer than a column: set where it falls", 1, 8, 8, 5, false},
      {"longer than a column, filling the columns it reaches as well", 3, 11, 11, 7, false},
      {"longer than a column, reaching one column more than it fills", 4, 11, 11, 7, true},
      {"a single glyph is no run", 4.5, 1, 1, 5, false},
  };
  for (const BreakCase& c : cases) EXPECT_EQ(BreaksBeforeRun(c.used, c.glyphs, c.length, c.room), c.breaks) << c.what;
}

}  // namespace

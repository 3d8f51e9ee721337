// Labelled texts built from a table of pieces.
#include <gtest/gtest.h>

#include "booktext/TextPieces.h"
#include "store/MemberRecord.h"

namespace {

// A description in the three-generation documents' manner: the name line,
// the father always, the others only when filled, the contact label read at
// run time.
LabelledPieces Description(const QString& contactLabel) {
  // Each row gives label, field, ending and an optional always flag; rows without the flag vanish
  // when their value is empty. The last row names no field, so the flag is what keeps the closing
  // blank line.
  return {{{}, QStringLiteral("name"), QStringLiteral("\r\n"), true},
          {QStringLiteral("  父亲 "), QStringLiteral("father"), {}, true},
          {QStringLiteral(",母亲 "), QStringLiteral("mother"), {}},
          {QStringLiteral(",生辰 "), QStringLiteral("bdate"), {}},
          {QStringLiteral("~"), QStringLiteral("date2"), {}},
          {QStringLiteral(",排行 "), QStringLiteral("listnum"), {}},
          {u',' + contactLabel + u' ', QStringLiteral("live"), {}},
          {QStringLiteral(" 描述["), QStringLiteral("memo"), QStringLiteral("]")},
          {QStringLiteral("\r\n\r\n"), {}, {}, true}};
}

TEST(LabelledPieces, EmptyValuesDropTheirPieceUnlessAlwaysWritten) {
  struInfo r;
  r.name = QStringLiteral("陈甲");
  r.date2 = QStringLiteral("1960");
  r.listnum = 2;
  // Mother, bdate, live and memo are empty and take their labels and endings with them, while
  // father keeps its bare label. Each piece is judged by its own value alone, so "~1960" stays
  // without a bdate before it.
  EXPECT_EQ(BuildLabelledText(Description(QStringLiteral("通讯方式")), RecordFields(r)),
            QStringLiteral("陈甲\r\n  父亲 ~1960,排行 2\r\n\r\n"));
  r.father = QStringLiteral("陈父");
  r.bdate = QStringLiteral("1900");
  r.live = QStringLiteral("电话1");
  r.memo = QStringLiteral("务农");
  // Nine rows give eight strings: the still empty mother leaves no placeholder, so list positions
  // don't match table rows.
  EXPECT_EQ(LabelledPieceTexts(Description(QStringLiteral("电话")), RecordFields(r)),
            (QStringList{"陈甲\r\n", "  父亲 陈父", ",生辰 1900", "~1960", ",排行 2", ",电话 电话1", " 描述[务农]",
                         "\r\n\r\n"}));
}

TEST(LabelledPieces, OtherSourcesAndUnknownFields) {
  // A query row's columns, spouse columns with their ending.
  const LabelledPieces spouse = {{QStringLiteral("配偶 "), QStringLiteral("name_f"), {}},
                                 {QStringLiteral(",嫁娶顺序 "), QStringLiteral("marrylist"), {}}};
  const LabelledValueOf row = [](const QString& field) {
    // An empty string for other columns is what drops the marrylist piece.
    return field == u"name_f" ? QStringLiteral("李氏") : QString();
  };
  EXPECT_EQ(BuildLabelledText(spouse, row), QStringLiteral("配偶 李氏"));
  struInfo r;
  r.marrylist = QStringLiteral("1");
  EXPECT_EQ(RecordFieldValue(r, QStringLiteral("marrylist")), QStringLiteral("1"));
  // QString equality treats null and empty alike, so this only pins that an unknown field reads as
  // empty.
  EXPECT_EQ(RecordFieldValue(r, QStringLiteral("no_such")), QString());
  // Separators belong to the labels, so with no name_f value the text starts with the comma.
  EXPECT_EQ(BuildLabelledText(spouse, RecordFields(r)), QStringLiteral(",嫁娶顺序 1"));
}

}  // namespace

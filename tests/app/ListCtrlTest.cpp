// The coloured list: columns, rows and header settings.
#include <QHeaderView>
#include <gtest/gtest.h>

#include "app/ListCtrlCl.h"
#include "platform/FontSetup.h"

namespace {

TEST(ColouredList, ColumnsRowsAndHeaderSettings) {
  CListCtrlCl list;
  list.resize(400, 200);
  EXPECT_EQ(list.InsertColumn(0, QStringLiteral("世代"), LVCFMT_CENTER, 60), 0);
  EXPECT_EQ(list.InsertColumn(1, QStringLiteral("姓名"), LVCFMT_RIGHT, 80), 1);
  EXPECT_EQ(list.Header()->AlignmentCodes(), QStringLiteral("12"));
  EXPECT_EQ(list.Header()->Titles(), (QStringList{QStringLiteral("世代"), QStringLiteral("姓名")}));
  const int plainHeader = list.Header()->DefaultHeight();
  list.SetHeaderHeight(1.1f);
  EXPECT_EQ(list.Header()->sizeHint().height(), static_cast<int>(plainHeader * 1.1f));
  list.SetHeaderBkColor(246, 246, 246, 0);
  EXPECT_EQ(list.Header()->BaseColour(), QColor(246, 246, 246));
  EXPECT_EQ(list.Header()->Step(), 0);

  const int systemRow = list.verticalHeader()->defaultSectionSize();
  list.SetFontHW(8, 0);  // a face whose line fits in 13 pixels
  list.SetRowHeight(13);
  EXPECT_EQ(list.InsertItem(0, QStringLiteral("1")), 0);
  EXPECT_TRUE(list.SetItemText(0, 1, QStringLiteral("张三")));
  EXPECT_FALSE(list.SetItemText(5, 1, QStringLiteral("x")));
  EXPECT_EQ(list.rowHeight(0), 13);
  EXPECT_EQ(list.GetItemText(0, 1), QStringLiteral("张三"));
  EXPECT_EQ(list.GetItemCount(), 1);
  list.SetRowHeight(0);
  EXPECT_EQ(list.verticalHeader()->defaultSectionSize(), systemRow);
  list.DeleteAllItems();
  EXPECT_EQ(list.GetItemCount(), 0);
}

// The pages ask for 13-pixel rows and a 13-pixel face; the face that stands
// in for 宋体 needs a taller line, and a row as low as 13 would cut its text.
TEST(ColouredList, RowsAreAtLeastAsTallAsTheItemFace) {
  ASSERT_TRUE(LoadFontAliases());
  struct Case {
    int rowHeight;
    int fontHeight;
  } cases[] = {{13, 13}, {13, 12}, {13, 20}, {40, 13}};
  for (const Case& c : cases) {
    CListCtrlCl list;
    list.InsertColumn(0, QStringLiteral("姓名"), LVCFMT_CENTER, 80);
    list.InsertItem(0, QStringLiteral("张三"));
    list.SetRowHeight(c.rowHeight);
    list.SetFontHW(c.fontHeight, 0);  // the pages set the face after the height
    list.InsertItem(1, QStringLiteral("李四"));
    const int line = QFontMetrics(list.ItemFont()).height();
    const int expected = std::max(c.rowHeight, line);
    for (int row : {0, 1}) EXPECT_EQ(list.rowHeight(row), expected) << c.rowHeight << "/" << c.fontHeight;
  }
}

}  // namespace

// The coloured list: columns, rows and header settings.
#include <QHeaderView>
#include <gtest/gtest.h>

#include "app/ListCtrlCl.h"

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

}  // namespace

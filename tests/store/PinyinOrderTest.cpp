// Lists of names in pinyin order, with the Chinese collation and with the
// store's own pinyin keys.
#include <gtest/gtest.h>

#include "store/PinyinOrder.h"

namespace {

TEST(PinyinOrder, NamesSortAsAChineseReaderLooksThemUp) {
  struct Case {
    QStringList names;
    QStringList sorted;
  } cases[] = {
      {{"张", "李", "王", "陈"}, {"陈", "李", "王", "张"}},
      {{"张氏宗谱", "欧阳氏", "安氏", "赵氏"}, {"安氏", "欧阳氏", "张氏宗谱", "赵氏"}},
      {{"李氏三房", "李氏", "李氏二房"}, {"李氏", "李氏二房", "李氏三房"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortedByPinyin(c.names), c.sorted) << c.names.join(u',').toStdString();
    EXPECT_EQ(SortedByPinyinKeys(c.names), c.sorted) << c.names.join(u',').toStdString();
  }
}

}  // namespace

// clanbook-driver ou-book in 现代版式 (style 2) and 世系版式 (style 5) over a
// small genealogy: the walk from the selected member (the genealogy's root
// when none is), the blocks down the page at the side's margin, the lineage
// columns 60 points apart with names 25 points a generation, eight columns
// a page, into the PDF and onto the printer face.
#include <gtest/gtest.h>

#include "DriverOuBook.h"
#include "PrintTestSupport.h"

namespace {

class DriverOuTreeLayouts : public DriverOuBook {
 protected:
  // The x and y of each at= line.
  static std::vector<std::pair<int, int>> Places(const ProcessOutput& out) {
    std::vector<std::pair<int, int>> places;
    for (const QString& line : Starting(out, "at="))
      places.emplace_back(line.section(u'|', 2, 2).toInt(), line.section(u'|', 3, 3).toInt());
    return places;
  }
};

TEST_F(DriverOuTreeLayouts, TheModernBookWalksTheTreeInOrder) {
  const struct {
    const char* what;
    QStringList options;
    QStringList pages;
  } cases[] = {
      {"nothing selected: from the root", {"--style", "2"}, {"page=1|文华|德昌|永安|失考|德明"}},
      {"a selected member", {"--style", "2", "--select", "德昌"}, {"page=1|德昌|永安"}},
      {"the printer face", {"--style", "2", "--printer"}, {"page=1|文华|德昌|永安|失考|德明"}},
  };
  for (const auto& c : cases) {
    const ProcessOutput out = Book(c.options);
    ASSERT_EQ(out.exitCode, 0) << c.what << "\n" << out.out.toStdString();
    EXPECT_EQ(Starting(out, "page="), c.pages) << c.what;
    // Blocks one below the other at the front page's left x.
    const auto at = Places(out);
    ASSERT_EQ(at.size(), size_t(c.pages.first().count(u'|'))) << c.what;
    for (size_t k = 1; k < at.size(); ++k) {
      EXPECT_EQ(at[k].first, at[0].first) << c.what;
      EXPECT_GT(at[k].second, at[k - 1].second) << c.what;
    }
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).contains(QStringLiteral("Pages:"))) << c.what;
  }
  // The PDF carries the printer pages' texts.
  Book({"--style", "2"});
  const QString text = RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
  for (const char* name : {"文华", "德昌", "永安", "德明"}) EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
}

// Under 反面 the first page is a back page: its left x is the back margin's,
// and the page records carry the stamped number (counter + 起始页码 - 1).
TEST_F(DriverOuTreeLayouts, TheModernBookFollowsTheSideAndRecordsStampedPages) {
  const ProcessOutput front = Book({"--style", "2", "起始页码=5", "CONTENT.PRINT_PAGE=1"});
  const ProcessOutput back = Book({"--style", "2", "打印方式选择=反面", "起始页码=5", "CONTENT.PRINT_PAGE=1"});
  ASSERT_EQ(front.exitCode, 0) << front.out.toStdString();
  ASSERT_EQ(back.exitCode, 0) << back.out.toStdString();
  EXPECT_NE(Places(front).at(0).first, Places(back).at(0).first);
  EXPECT_TRUE(Starting(front, "record=").contains(QStringLiteral("record=永安|5")));
  EXPECT_TRUE(Starting(back, "record=").contains(QStringLiteral("record=永安|6")));
}

TEST_F(DriverOuTreeLayouts, TheLineageBookSetsEightColumnsAPage) {
  const ProcessOutput out = Book({"--style", "5", "CONTENT.PRINT_PAGE=1"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  // Only the members without children get a column and a page record.
  EXPECT_EQ(Starting(out, "page="), QStringList{"page=1|永安|失考|德明"});
  EXPECT_EQ(Starting(out, "record=").size(), 3);
  const auto at = Places(out);
  ASSERT_EQ(at.size(), 3u);
  // 永安 of generation 3 one ruler line below 失考 of generation 2.
  EXPECT_EQ(at[1].first - at[0].first, 60);
  EXPECT_EQ(at[0].second - at[1].second, 25);

  // Eight columns fill one page (永安, 失考 and 德明's six sons); the ninth
  // starts the next.
  for (int i = 0; i < 6; ++i) ASSERT_EQ(Driver({"add-member", "陈氏", "德明", QStringLiteral("孙%1").arg(i), "男"}).exitCode, 0);
  const ProcessOutput eight = Book({"--style", "5"});
  ASSERT_EQ(eight.exitCode, 0) << eight.out.toStdString();
  EXPECT_EQ(Starting(eight, "pages="), QStringList{"pages=1"});
  ASSERT_EQ(Driver({"add-member", "陈氏", "德明", "孙6", "男"}).exitCode, 0);
  const ProcessOutput nine = Book({"--style", "5"});
  EXPECT_EQ(Starting(nine, "pages="), QStringList{"pages=2"});
  EXPECT_EQ(Starting(nine, "page=2|"), QStringList{"page=2|孙6"});
}

}  // namespace

// The page checker reads a pause mark's ink as the quarter of its cell the
// mark takes, as wide as the face sets it: 打印概况's 黑体 at a horizontal
// scale of 0.89 sets a comma in the right half of a column that ends a
// point and a half short of the frame's right inner rule, clear of it
// (read at its em's width, it stood on the rule); the same comma set at
// full width stands on it.
#include <gtest/gtest.h>

#include "PageLayout.h"

namespace {

LaidPage ColumnBesideTheRule(const char* scale, const char* markRight) {
  const QString layout = QStringLiteral(
                             "page 1 1190.00x842.00\n"
                             "rule 1035.00,36.00 1035.00,799.00 2.00 #000000\n"
                             "text 1011.96,519.96 1033.56,544.20 #000000 \"黑体\" 24.24 0.89 100 0.00 \"建\"\n"
                             "text 1022.76,544.20 %2,568.44 #000000 \"黑体\" 24.24 %1 100 0.00 \"，\"\n"
                             "text 1011.96,568.44 1033.56,592.68 #000000 \"黑体\" 24.24 0.89 100 0.00 \"田\"\n")
                             .arg(QString::fromUtf8(scale), QString::fromUtf8(markRight));
  const std::vector<LaidPage> pages = ReadLayoutText(layout);
  return pages.empty() ? LaidPage{} : pages.front();
}

TEST(NarrowMarksBesideRules, AMarkInksAsWideAsItsFaceSetsIt) {
  EXPECT_EQ(LayoutFaults(ColumnBesideTheRule("0.89", "1044.36")).join(u'\n').toStdString(), "");
  EXPECT_TRUE(LayoutFaults(ColumnBesideTheRule("1.00", "1047.00")).join(u'\n').contains(QStringLiteral("on a rule")));
}

}  // namespace

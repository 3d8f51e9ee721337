// 横排齿录 (styles 11 and 12): the front date over the frame stands clear of
// the outer top rule on both faces, where the PDF face set it on the rule;
// no line of the register begins with the ">" of a child's page link or the
// mark after it.
#include <QFile>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "DriverOuBook.h"
#include "PageLayout.h"

namespace {

TEST_F(DriverOuBook, TheRegisterDateStandsClearOfTheOuterRuleOnBothFaces) {
  for (const char* style : {"11", "12"}) {
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string("style ") + style + (printer ? ", printer" : ", PDF"));
      QFile::remove(Pdf() + QStringLiteral(".layout"));
      QStringList args{"ou-book", "陈氏", Pdf(), "--style", style, "--preset", "普通设置", "续修日期=公元2024年续修"};
      if (printer) args << QStringLiteral("--printer");
      const ProcessOutput out = RunDriverWithLayoutIn(dir.path(), args);
      ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
      QFile file(Pdf() + QStringLiteral(".layout"));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
      ASSERT_FALSE(pages.empty());
      for (const LaidPage& page : pages) {
        // The date's glyphs: the first "公" on the page and the six after it.
        auto at = std::find_if(page.texts.begin(), page.texts.end(), [](const LaidText& t) { return t.text == u"公"; });
        ASSERT_NE(at, page.texts.end());
        ASSERT_GE(page.texts.end() - at, 7);
        const LaidText& gong = *at;
        // The highest rule across the page under the date: the frame's outer top rule.
        double ruleTop = 1e9;
        for (const LaidRule& r : page.rules)
          if (std::abs(r.line.dy()) < 0.5 && r.line.y1() > gong.box.top() && r.line.length() > 200)
            ruleTop = std::min(ruleTop, r.line.y1() - r.width / 2);
        for (auto g = at; g != at + 7; ++g)
          EXPECT_LT(g->box.bottom(), ruleTop) << g->text.toStdString() << " on the rule at " << ruleTop;
      }
      EXPECT_TRUE(LineHeadFaults(pages).isEmpty()) << LineHeadFaults(pages).join(u'\n').toStdString();
    }
  }
}

}  // namespace

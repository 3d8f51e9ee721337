// Headings typed with square brackets ("[颍川]堂") in the fold strips of the
// A4 Ou and Gua books, on either face: a column sets each bracket in its
// vertical form, clear of the glyphs above and below it; upright, its
// stroke ran past its cell onto the next glyph, and onto the fish tail
// under the heading's last bracket.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"

namespace {

TEST(BracketedHeadings, StandApartFromTheGlyphsAroundThemInTheFoldStrip) {
  const QStringList headings{QStringLiteral("家谱名称=[颍川]陈氏"), QStringLiteral("卷号=卷一"),
                             QStringLiteral("堂号=[颍川]堂"), QStringLiteral("续修日期=甲子年续修"),
                             QStringLiteral("反面日期=甲子年续修")};
  const QStringList guaPlain{"字体字号=10",   "配偶字体字号=8", "族人间距=9",      "地址字号=18",   "正面页边距=11",
                             "反面页边距=17", "页面顶边距=35",  "页面宽度=178",    "页面高度=273",  "顶部文本字号=12",
                             "家谱名称位置=-8", "地址位置=28",  "底部间距=35",     "鱼尾位置=58",   "堂号位置=235"};
  const struct {
    const char* what;
    QStringList args;
  } books[] = {{"A4 Ou", {"ou-book", "陈氏", "PDF", "--preset", "普通设置", "--style", "0"}},
               {"Gua", QStringList{"gua-book", "陈氏", "PDF", "--select", "陈氏"} + guaPlain}};
  for (const auto& book : books)
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string(book.what) + (printer ? ", printer" : ", PDF"));
      QTemporaryDir dir;
      ASSERT_TRUE(SuBookFixture::Create(dir.path()));
      ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
      const QString pdf = QDir(dir.path()).filePath(QStringLiteral("book.pdf"));
      QStringList args = book.args;
      args.replace(2, pdf);
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args + headings);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty());
      for (size_t k = 0; k < pages.size(); ++k) {
        EXPECT_TRUE(DrawnPageText(pages[k]).contains(QStringLiteral("[颍川]堂"))) << "page " << k + 1;
        QStringList faults;
        for (const QString& fault : LayoutFaults(pages[k]))
          if (fault.contains(u'[') || fault.contains(u']') || fault.contains(u'﹇') || fault.contains(u'﹈'))
            faults << fault;
        EXPECT_TRUE(faults.isEmpty()) << "page " << k + 1 << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
      }
    }
}

}  // namespace

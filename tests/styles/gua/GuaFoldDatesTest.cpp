// The Gua book's PDF fold strip prints its dates whole or not at all: a
// date the strip cannot hold below the volume, even with the fish tail
// raised as far as the book name lets it, is left out whole and the run
// names its field, as the paper face says what it cuts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"

namespace {

// The strip's glyphs of a page in drawing order: left of the front page's
// fold line, right of the back page's.
QString StripText(const LaidPage& page, bool front) {
  double fold = front ? page.paper.width() : 0, foot = 0;
  for (const LaidRule& r : page.rules) {
    foot = std::max({foot, r.line.y1(), r.line.y2()});
    if (std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) > page.paper.height() / 2)
      fold = front ? std::min(fold, r.line.x1()) : std::max(fold, r.line.x1());
  }
  std::vector<const LaidText*> glyphs;
  for (const LaidText& t : page.texts) {
    const double x = t.box.center().x();
    if ((front ? x < fold : x > fold) && t.box.top() < foot) glyphs.push_back(&t);
  }
  std::sort(glyphs.begin(), glyphs.end(), [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
  QString text;
  for (const LaidText* t : glyphs) text += t->text;
  return text;
}

struct DateCase {
  const char* what;
  QStringList headings;
  QString frontDate;
  const char* cutField;  // the field named for a heading left out; nullptr: whole, nothing said
  QString leftOut = {};  // a volume left out (the date then whole in its room); empty: the date left out
};

const QString kLongDate = QStringLiteral("公元二〇二四年甲辰岁冬月吉日重修").repeated(3);

TEST(GuaFoldDates, APdfDateStandsWholeOrIsLeftOutAndNamed) {
  const QString book = QStringLiteral("林氏西河世德族谱");
  const DateCase cases[] = {
      {"a short date", {"堂号=西河堂", "续修日期=甲辰年续修"}, QStringLiteral("甲辰年续修"), nullptr},
      {"a long date under an eight-glyph book name", {"堂号=西河堂", "续修日期=二〇二四年冬续修"},
       QStringLiteral("二〇二四年冬续修"), nullptr},
      {"a nine-glyph hall name", {"堂号=东岩九牧西河世泽堂", "续修日期=二〇二四年冬续修"},
       QStringLiteral("二〇二四年冬续修"), nullptr},
      {"a date longer than the strip", {"堂号=西河堂", "续修日期=" + kLongDate}, kLongDate, "续修日期"},
      {"a volume longer than the strip",
       {"堂号=西河堂", "续修日期=二〇二四年冬续修", "卷号=" + QStringLiteral("卷帙之上").repeated(40)},
       QStringLiteral("二〇二四年冬续修"), "卷号", QStringLiteral("卷帙")},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(SuBookFixture::Create(dir.path()));
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("gua.pdf"));
    const QStringList plain{"字体字号=10",   "配偶字体字号=8",  "族人间距=9",      "地址字号=18",
                            "正面页边距=11", "反面页边距=17",   "页面顶边距=35",   "页面宽度=178",
                            "页面高度=273",  "顶部文本字号=12", "家谱名称位置=-8", "地址位置=28",
                            "底部间距=35",   "鱼尾位置=58",     "堂号位置=235",    "PRINT.PRINT_PDF=1"};
    const ProcessOutput run = RunDriverWithLayoutIn(
        dir.path(), QStringList{"gua-book", "陈氏", pdf, "--select", "陈始一", "家谱名称=" + book, "卷号=第十二卷",
                                "反面日期=甲辰年"} +
                        plain + c.headings);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QStringList said = run.Lines().filter(QStringLiteral("设置不正确"));
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_FALSE(pages.empty());
    const QString strip = StripText(pages.front(), true);
    if (c.cutField) {
      EXPECT_EQ(said, QStringList{QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(QString::fromUtf8(c.cutField))});
      // Nothing of it is left, not even its first glyphs.
      EXPECT_FALSE(strip.contains(c.leftOut.isEmpty() ? c.frontDate.left(2) : c.leftOut)) << strip.toStdString();
      if (!c.leftOut.isEmpty()) {
        EXPECT_TRUE(strip.contains(c.frontDate)) << strip.toStdString();
      }
    } else {
      EXPECT_TRUE(said.isEmpty()) << run.out.toStdString();
      EXPECT_TRUE(strip.contains(c.frontDate)) << strip.toStdString();
    }
    EXPECT_TRUE(strip.startsWith(book)) << strip.toStdString();
  }
}

// On the printer face the strip's pieces move and its texts are set smaller
// until every heading stands whole; a volume or date still too long is left
// out whole, never cut to its first glyphs where the hall name begins, and
// the run names that heading's field, not the hall name's place it has
// already moved as far as it goes.
struct PrinterCase {
  const char* what;
  QString volume;
  QString hallName;
  QString frontDate;
  const char* cutField;  // nullptr: every heading whole, nothing said
};

TEST(GuaFoldDates, APrinterVolumeOrDateStandsWholeOrIsLeftOutAndNamed) {
  const QString book = QStringLiteral("林氏西河世德族谱");
  const QString longVolume = QStringLiteral("第十二卷上").repeated(60);
  const PrinterCase cases[] = {
      {"an eight-glyph hall name", QStringLiteral("第十二卷"), QStringLiteral("东岩九牧西河世泽"),
       QStringLiteral("公元2024年续修"), nullptr},
      {"a volume longer than the strip", longVolume, QStringLiteral("西河堂"), QStringLiteral("甲辰年续修"), "卷号"},
      {"a date longer than the strip", QStringLiteral("第十二卷"), QStringLiteral("西河堂"), kLongDate.repeated(8),
       "续修日期"},
  };
  for (const PrinterCase& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(SuBookFixture::Create(dir.path()));
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("gua.pdf"));
    const QStringList plain{"字体字号=10",   "配偶字体字号=8", "族人间距=9",      "地址字号=18",
                            "正面页边距=11", "反面页边距=17",  "页面顶边距=35",   "页面宽度=178",
                            "页面高度=273",  "顶部文本字号=12", "家谱名称位置=-8", "地址位置=28",
                            "底部间距=35",   "鱼尾位置=58",    "堂号位置=235",    "--printer"};
    const ProcessOutput run = RunDriverWithLayoutIn(
        dir.path(), QStringList{"gua-book", "陈氏", pdf, "--select", "陈始一", "家谱名称=" + book,
                                "卷号=" + c.volume, "堂号=" + c.hallName, "续修日期=" + c.frontDate,
                                "反面日期=甲辰年"} +
                        plain);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QStringList said = run.Lines().filter(QStringLiteral("设置不正确"));
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_GE(pages.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
      const bool front = k == 0;
      const QString strip = StripText(pages[k], front);
      const QString date = front ? c.frontDate : QStringLiteral("甲辰年");
      EXPECT_TRUE(strip.startsWith(book)) << "page " << k + 1 << ": " << strip.toStdString();
      EXPECT_TRUE(strip.contains(c.hallName)) << "page " << k + 1 << ": " << strip.toStdString();
      for (const QString& text : {c.volume, date}) {
        const bool leftOut = c.cutField && (text == c.volume ? QString::fromUtf8(c.cutField) == u"卷号"
                                                              : front && QString::fromUtf8(c.cutField) == u"续修日期");
        if (leftOut)
          EXPECT_FALSE(strip.contains(text.left(2))) << "page " << k + 1 << ": " << strip.toStdString();
        else
          EXPECT_TRUE(strip.contains(text)) << "page " << k + 1 << ": " << strip.toStdString();
      }
    }
    if (c.cutField)
      EXPECT_EQ(said, QStringList{QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(QString::fromUtf8(c.cutField))});
    else
      EXPECT_TRUE(said.isEmpty()) << run.out.toStdString();
  }
}

}  // namespace

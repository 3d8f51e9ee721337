// The A4 Ou form moves 鱼尾位置 and 堂号位置 as long headings are typed, and
// moves them back as the headings are shortened again: the form typed long
// and then short prints, and keeps, what the short headings typed alone
// give, its dates whole in the fold strip.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"
#include "platform/IniFile.h"

namespace {

struct Printed {
  QString fishTail;  // 鱼尾位置 as the form wrote it
  QString hallName;  // 堂号位置
  QString strip;     // the first page's fold-strip glyphs, in drawing order
};

// The glyphs left of the first page's fold line (the leftmost upright rule
// running most of the page), the page number under the frame left out.
QString FrontStrip(const LaidPage& page) {
  double fold = page.paper.width(), foot = 0;
  for (const LaidRule& r : page.rules) {
    foot = std::max({foot, r.line.y1(), r.line.y2()});
    if (std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) > page.paper.height() / 2) fold = std::min(fold, r.line.x1());
  }
  std::vector<const LaidText*> glyphs;
  for (const LaidText& t : page.texts)
    if (t.box.center().x() < fold && t.box.top() < foot) glyphs.push_back(&t);
  std::sort(glyphs.begin(), glyphs.end(), [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
  QString text;
  for (const LaidText* t : glyphs) text += t->text;
  return text;
}

// 普通欧式 printed from the window with the headings typed in this order.
Printed PrintTyped(const QStringList& typed) {
  QTemporaryDir dir;
  EXPECT_TRUE(SuBookFixture::Create(dir.path()));
  EXPECT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
  const QString ini = QDir(dir.path()).filePath(QStringLiteral("key.ini"));
  IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), "0", ini);
  EXPECT_EQ(RunDriverIn(dir.path(), {"dialog-preset", "ep", "陈氏", "apply", "普通设置"}).exitCode, 0);
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("book.pdf"));
  const ProcessOutput run = RunDriverWithLayoutIn(
      dir.path(), QStringList{"window-print", "欧式家谱输出(a4纸张)/普通欧式", "陈氏", "--select", "陈始一", "--file", pdf} + typed);
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
  Printed printed;
  printed.fishTail = IniFile::GetString(QStringLiteral("EPRINT"), QStringLiteral("GENE_HIGHT"), QString(), ini);
  printed.hallName = IniFile::GetString(QStringLiteral("EPRINT"), QStringLiteral("TANGHIGHT"), QString(), ini);
  QFile dump(pdf + QStringLiteral(".drawn.pdf.layout"));
  if (dump.open(QIODevice::ReadOnly)) {
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    if (!pages.empty()) printed.strip = FrontStrip(pages.front());
  }
  return printed;
}

TEST(OuFormFoldPlaces, PlacesMovedForLongHeadingsFollowThemBack) {
  const QStringList shortHeadings{"家谱名称=林氏族谱", "堂号=堂", "续修日期=甲辰年续修", "反面日期=甲辰年续修"};
  const Printed alone = PrintTyped(shortHeadings);
  ASSERT_FALSE(alone.fishTail.isEmpty());
  ASSERT_TRUE(alone.strip.contains(QStringLiteral("甲辰年续修"))) << alone.strip.toStdString();
  const struct {
    const char* what;
    QStringList first;  // typed before the short headings
  } cases[] = {
      {"a long book name and hall name", {"家谱名称=林氏西河堂福建莆田东岩支派族谱", "堂号=东岩九牧西河世泽堂"}},
      {"a long hall name", {"堂号=东岩九牧西河世泽堂"}},
      {"a long book name", {"家谱名称=林氏西河堂福建莆田东岩支派族谱"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Printed after = PrintTyped(c.first + shortHeadings);
    EXPECT_EQ(after.fishTail, alone.fishTail);
    EXPECT_EQ(after.hallName, alone.hallName);
    EXPECT_TRUE(after.strip.contains(QStringLiteral("甲辰年续修"))) << after.strip.toStdString();
  }
}

}  // namespace

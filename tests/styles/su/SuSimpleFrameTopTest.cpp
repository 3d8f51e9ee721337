// The simple-frame book (简单外框) at the lowest top margins its form takes:
// the book name in the fold column, which a PDF column hangs above its
// place by a glyph's ascent, stands on the sheet with the wave row, on
// either face; a margin that leaves the wave row no room is refused. On a
// low page the fold column's texts keep clear of one another and of the
// page number. The first page's address stays inside its column.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"

namespace {

// The texts of a page whose glyphs reach above the sheet's top edge.
QStringList TextsAboveTheSheet(const LaidPage& page) {
  QStringList above;
  for (const LaidText& t : page.texts)
    if (!t.text.trimmed().isEmpty() && t.box.top() < 0)
      above << QStringLiteral("\"%1\" at %2,%3").arg(t.text).arg(t.box.x()).arg(t.box.y());
  return above;
}

TEST(SuSimpleFrameTop, TheBookNameStaysOnTheSheetAtTheLowestTopMargin) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const QString keys = QDir(dir.path()).filePath(QStringLiteral("key.ini"));
  QFile::copy(keys, keys + QStringLiteral(".new"));
  const struct {
    const char* top;  // 页面顶边距, mm
    bool refused;
  } cases[] = {{"28.6", true}, {"29", false}, {"29.1", false}, {"35", false}};
  for (const auto& c : cases) {
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string("TOP=") + c.top + (printer ? ", printer" : ", PDF"));
      QFile::remove(keys);
      ASSERT_TRUE(QFile::copy(keys + QStringLiteral(".new"), keys));
      const QString pdf = QDir(dir.path()).filePath(QStringLiteral("simple.pdf"));
      QFile::remove(pdf);
      QFile::remove(pdf + QStringLiteral(".layout"));
      QStringList args{"su-book", "陈氏", pdf, "--layout", "8", "家谱名称=陈氏族谱", "TOP=" + QString::fromUtf8(c.top)};
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
      if (c.refused) {
        EXPECT_TRUE(run.out.contains(QStringLiteral("页面顶边距设置不正确，请修改！"))) << run.out.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
        continue;
      }
      ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
      EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张或外框"))) << run.out.toStdString();
      QFile layout(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
      ASSERT_GE(pages.size(), 2u);
      for (size_t k = 0; k < pages.size(); ++k) {
        const QStringList above = TextsAboveTheSheet(pages[k]);
        EXPECT_TRUE(above.isEmpty()) << "page " << k + 1 << ": " << above.join(QStringLiteral(", ")).toStdString();
        if (!above.isEmpty()) break;
      }
    }
  }
}

// The fold column of a frame too short for its book name, date, hall name
// and page number at their sizes: they are set smaller, on no one another.
TEST(SuSimpleFrameTop, TheFoldColumnTextsKeepApartOnALowPage) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const char* const heights[] = {"137", "180", "273"};  // 页面高度, mm
  for (const char* hight : heights) {
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string("HIGHT=") + hight + (printer ? ", printer" : ", PDF"));
      const QString pdf = QDir(dir.path()).filePath(QStringLiteral("low.pdf"));
      QFile::remove(pdf);
      QFile::remove(pdf + QStringLiteral(".layout"));
      QStringList args{"su-book", "陈氏",      pdf,          "--layout",
                       "8",       "家谱名称=西河林氏大宗族", "续修日期=24年续修", "反面日期=冬月吉日重修",
                       "堂号=西河", "HIGHT=" + QString::fromUtf8(hight)};
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
      QFile layout(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
      ASSERT_GE(pages.size(), 2u);
      QStringList overlaps;
      for (const QString& fault : DocumentFaults(pages))
        if (fault.contains(QStringLiteral("overlapping"))) overlaps << fault;
      EXPECT_TRUE(overlaps.isEmpty()) << overlaps.mid(0, 6).join(QStringLiteral("\n")).toStdString();
    }
  }
}

// The first page's address column, between the label column's rule and
// the frame line, 43 points wide: with a key.ini that holds only the
// frame's line widths (an older folder's) the address took the book name's
// fallback size, 80 points, its glyphs 66 points wide across both lines.
// On either face they stand inside the column, clear of both lines.
TEST(SuSimpleFrameTop, TheFirstPageAddressStaysInsideItsColumn) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  for (const bool printer : {false, true}) {
    SCOPED_TRACE(printer ? "printer" : "PDF");
    QFile ini(QDir(dir.path()).filePath(QStringLiteral("key.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[PRINT]\nLINE_OUT=4\nLINE_INTER=2\n");
    ini.close();
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("simple.pdf"));
    // Margins that leave the fold column's fallback sizes on the sheet.
    QStringList args = QStringList{"su-book", "陈氏", pdf, "--layout", "8"} + SuBookFixture::A4Book() +
                       QStringList{"LEFT=30", "RIGHT=30", "WIDTH=130"};
    if (printer) args << "--printer";
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    QFile layout(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
    ASSERT_FALSE(pages.empty());
    const LaidPage& page = pages.front();
    // The two rightmost long upright rules: the frame line and the address
    // column's rule left of it.
    std::vector<const LaidRule*> upright;
    for (const LaidRule& r : page.rules)
      if (std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) > page.paper.height() / 2) upright.push_back(&r);
    ASSERT_GE(upright.size(), 2u);
    std::sort(upright.begin(), upright.end(),
              [](const LaidRule* a, const LaidRule* b) { return a->line.x1() > b->line.x1(); });
    const double left = upright[1]->line.x1() + upright[1]->width / 2;
    const double right = upright[0]->line.x1() - upright[0]->width / 2;
    int glyphs = 0;
    for (const LaidText& t : page.texts) {
      if (!QStringLiteral("福建莆田").contains(t.text) || t.box.center().x() < left) continue;
      ++glyphs;
      EXPECT_TRUE(t.box.left() >= left && t.box.right() <= right)
          << "\"" << t.text.toStdString() << "\" " << t.box.left() << ".." << t.box.right() << ", the column "
          << left << ".." << right;
    }
    EXPECT_EQ(glyphs, 4);
  }
}

}  // namespace

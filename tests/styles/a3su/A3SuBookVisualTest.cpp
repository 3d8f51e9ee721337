// The A3 Su-style book end to end: the 60-member genealogy of the Su book's
// page tests printed by the driver's a3su-book with the form as it opens (the
// values 普通设置 puts in) into a PDF, its text read back with poppler, its
// sheets compared with blessed pictures, and the commands' rules.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PrintTestSupport.h"
#include "SuBookFixture.h"
#include "A3SuBookKeys.h"
#include "VisualCompare.h"

namespace {

class A3SuBookVisual : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SuBookFixture::Create(dir.path())); }

  // The book with the fold's headings typed where 普通设置 places them, and
  // the A3 frame's print settings as 普通设置 writes them.
  ProcessOutput Book(const QStringList& options) {
    EXPECT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    return RunDriverWithLayoutIn(dir.path(), QStringList{"a3su-book", "陈氏", Pdf()} + A3SuFramePrintKeys() +
                                                 SuBookFixture::Headings() + A3SuHeadingPlaces() + options);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }
  static QStringList Starting(const ProcessOutput& out, const char* prefix) {
    return out.Lines().filter(QRegularExpression(QStringLiteral("^") + QString::fromUtf8(prefix)));
  }
  static int Pages(const ProcessOutput& out) {
    const QStringList counted = Starting(out, "pages=");
    return counted.size() == 1 ? counted.first().mid(6).toInt() : -1;
  }
  QString Text() const {
    QString text = RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
  }

  QTemporaryDir dir;
};

// Both styles print on spreads framed with the fold's headings; the
// biography style prints every member; the sheets look as blessed.
TEST_F(A3SuBookVisual, BothStylesPrintSpreadsThatLookBlessed) {
  struct Style {
    const char* what;
    QStringList options;
    const char* blessed;
  };
  const Style styles[] = {{"biography", {"--mode", "biography"}, "a3su-pdf-biography-sheet-%1"},
                          {"small five", {"--mode", "five", "typeset", "reopen", "print"}, "a3su-pdf-five-sheet-%1"}};
  for (const Style& style : styles) {
    const ProcessOutput run = Book(style.options);
    ASSERT_EQ(run.exitCode, 0) << style.what << "\n" << run.out.toStdString();
    const int pages = Pages(run);
    ASSERT_GE(pages, 2) << style.what << "\n" << run.out.toStdString();
    const QStringList frames = Starting(run, "frame=");
    ASSERT_EQ(frames.size(), pages) << style.what;
    EXPECT_TRUE(frames.first().startsWith(QStringLiteral("frame=1|DrawBiographyFramePdf|1|"))) << frames.first().toStdString();
    // The biography style prints every member, each once.
    if (QString::fromUtf8(style.what) == u"biography") {
      QStringList placed;
      for (const QString& page : Starting(run, "page=")) placed += page.split(u'|').mid(1);
      QStringList members = SuBookFixture::Members();
      placed.sort();
      members.sort();
      EXPECT_EQ(placed, members) << style.what;
    }
    for (int page = 1; page <= 2; ++page)
      EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(Pdf(), page, kVisualPageDpi),
                                        QString::fromUtf8(style.blessed).arg(page)))
          << style.what << " sheet " << page;
  }
}

// A member without room on the sheet's right half goes on at its left half
// (its first column at 70 + 498 - 42 = 526, the text 10 points left of it), and the two halves are two book pages: 1 and 2
// on the first sheet with 页码正反面显示, the sheet's one number without.
TEST_F(A3SuBookVisual, TheLeftHalfOfASheetIsTheNextBookPage) {
  const ProcessOutput both = Book({});
  ASSERT_EQ(both.exitCode, 0) << both.out.toStdString();
  bool leftHalf = false;
  for (const QString& at : Starting(both, "at=")) leftHalf = leftHalf || at.split(u'|').value(2) == u"516";
  EXPECT_TRUE(leftHalf) << both.out.toStdString();
  const QStringList records = Starting(both, "record=");
  ASSERT_FALSE(records.isEmpty());
  QSet<int> pages;
  for (const QString& r : records) pages.insert(r.split(u'|').value(1).toInt());
  EXPECT_TRUE(pages.contains(1) && pages.contains(2));
  EXPECT_LE(*std::max_element(pages.begin(), pages.end()), 2 * Pages(both));

  const ProcessOutput one = Book({"页码正反面显示=0"});
  ASSERT_EQ(one.exitCode, 0) << one.out.toStdString();
  QSet<int> sheets;
  for (const QString& r : Starting(one, "record=")) sheets.insert(r.split(u'|').value(1).toInt());
  EXPECT_LE(*std::max_element(sheets.begin(), sheets.end()), Pages(one));
  EXPECT_TRUE(sheets.contains(1) && sheets.contains(2));
}

// 苏式小五代: refused before a typeset pass; afterwards (the form opened
// again) a fifth-band member with children names the page his family goes
// on with 提 and heads the next block with 承.
TEST_F(A3SuBookVisual, TheSmallFiveStyleReadsThePagesOfTheTypesetPass) {
  const ProcessOutput refused = Book({"--mode", "five"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.Lines().contains(QStringLiteral("box: 族谱编印|请排版再打印！"))) << refused.out.toStdString();
  const ProcessOutput printed = Book({"--mode", "five", "typeset", "reopen", "print"});
  ASSERT_EQ(printed.exitCode, 0) << printed.out.toStdString();
  EXPECT_TRUE(printed.Lines().contains(QStringLiteral("box: 族谱编印|排版成功，请重新打开打印窗口 ！ ")));
  const QString text = Text();
  EXPECT_TRUE(text.contains(QStringLiteral("提"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("承"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("-1")));
}

// Every command writes a whole PDF; refusals come before anything is
// written.
TEST_F(A3SuBookVisual, CommandsRepeatAndRefusals) {
  const ProcessOutput twice = Book({"print", "print"});
  ASSERT_EQ(twice.exitCode, 0) << twice.out.toStdString();
  EXPECT_FALSE(twice.out.contains(QStringLiteral("关闭打印窗口")));
  EXPECT_GE(Pages(twice), 2);
  // The printer face: the frame's printer operation on every sheet.
  const ProcessOutput printer = Book({"--printer"});
  ASSERT_EQ(printer.exitCode, 0) << printer.out.toStdString();
  const QStringList frames = Starting(printer, "frame=");
  EXPECT_EQ(frames.size(), Pages(printer));
  for (const QString& frame : frames) EXPECT_EQ(frame.split(u'|').value(1), QStringLiteral("DrawBiographyFrame"));
  const ProcessOutput step = Book({"竖行文字间距=0"});
  EXPECT_EQ(step.exitCode, 1);
  EXPECT_TRUE(step.Lines().contains(QStringLiteral("box: 族谱编印| 竖行文字间距不能为0！ "))) << step.out.toStdString();
  const ProcessOutput branch = Book({"branch"});
  EXPECT_EQ(branch.exitCode, 1);
  EXPECT_TRUE(branch.Lines().contains(QStringLiteral("box: 族谱编印|请在左边窗口树选择族人！"))) << branch.out.toStdString();
}

}  // namespace

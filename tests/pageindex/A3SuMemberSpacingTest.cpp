// A3 Su sheets with a wider member spacing (族人间距) than the preset's 13 mm.
// 世系苏式 sets a block's first member's top text and page reference two and
// three spacings right of his column: joining a left book page two
// spacings left of its first column, a spacing wider than the room to the
// fold (19.5 mm and 22 mm) set the "上見…頁" reference on the fold's rule.
// Its header columns (native place, generation names, label boxes) are a
// spacing wide each: at 39 mm the first column fell past the fold onto the
// left book page, members' texts over the next members' names. The run
// prints sound pages (every member inside the frame, nothing on a rule or
// on anything else) or refuses 族人间距 before anything is written, where
// the widest header leaves no column right of the fold; the other two
// styles' sheets hold any spacing the form takes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StartedGenealogy.h"
#include "StressGenealogy.h"

namespace {

// The A3 frame's print settings as 普通设置 writes them, and where it places
// the fish tail and the hall name.
QStringList A3SuSpacingFrame() {
  return {"PRINT.BENAME_WIDTH=28",    "PRINT.DATE_WIDTH=18",         "PRINT.TANG_WIDTH=28",
          "PRINT.GENE_FONT_WIDTH=14", "PRINT.BENAME_WORD_DIFFER=62", "PRINT.BENAME_HEIGHT=46",
          "PRINT.LINE_CONTENT=1.6",   "PRINT.FISH=0",                "PRINT.ELLIPSE=1",
          "PRINT.TEXT_POS=0",         "CONTENT.PRINT_PAGE=1",        "鱼尾位置=79",
          "堂号位置=222"};
}

TEST(A3SuMemberSpacing, PrintsSoundPagesOrRefusesTheSpacing) {
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStartedGenealogy(QStringLiteral("a3su-member-spacing"), folder.path(), &StressGenealogy::Create));
  const struct Case {
    const char* mode;
    bool printer;
    const char* spacing;  // 族人间距, mm
    bool refused;
  } cases[] = {
      {"lineage", false, "13", false},    {"lineage", false, "19.5", false}, {"lineage", true, "19.5", false},
      {"lineage", false, "22", false},    {"lineage", true, "25", false},    {"lineage", false, "26", true},
      {"lineage", true, "39", true},      {"lineage", false, "39", true},    {"biography", false, "39", false},
      {"five", true, "39", false},
  };
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("spacing.pdf"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.printer ? " printer" : " PDF") + ", 族人间距=" + c.spacing);
    RestoreNewFolderKeys(folder.path());
    QFile::remove(pdf);
    QFile::remove(pdf + QStringLiteral(".layout"));
    QStringList args{"a3su-book", StressGenealogy::Name(), pdf, "--mode", c.mode};
    if (c.printer) args << QStringLiteral("--printer");
    args += A3SuSpacingFrame();
    args << QStringLiteral("族人间距=") + QString::fromUtf8(c.spacing);
    if (QString::fromUtf8(c.mode) != u"biography") args << "typeset" << "reopen" << "print";
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    EXPECT_EQ(run.out.contains(QStringLiteral("族人间距设置不正确，请修改！")), c.refused) << run.out.right(600).toStdString();
    if (c.refused) {
      EXPECT_FALSE(QFile::exists(pdf));
      continue;
    }
    ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张或外框"))) << run.out.right(600).toStdString();
    const QStringList faults = PdfLayoutFaults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
  }
}

}  // namespace

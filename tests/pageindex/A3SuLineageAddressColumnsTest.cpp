// 世系苏式 sets a younger brother's home address in columns right of his own,
// a member spacing apart, in the room the walk leaves beside him. The room
// and the address's place were reckoned as one column for every 竖行显示字数
// glyphs; at 4 a column the flow's own breaks take more: a number kept
// whole (…镇 | 2018 | 号) begins a column of its own, and the glyph before it
// one more. The address's last column then stood on the member's name. The
// columns are counted as the flow sets them: the address keeps clear of the
// name on either face, at the preset's count and below it.
// At the form's highest count (21) a column of the longest address ran
// down past its band's floor, over the next band's bar and the frame's
// foot: the address's columns keep to the band's floor as his own do.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StartedGenealogy.h"
#include "StressGenealogy.h"

namespace {

QStringList A3SuAddressFrame() {
  return {"PRINT.BENAME_WIDTH=28",    "PRINT.DATE_WIDTH=18",         "PRINT.TANG_WIDTH=28",
          "PRINT.GENE_FONT_WIDTH=14", "PRINT.BENAME_WORD_DIFFER=62", "PRINT.BENAME_HEIGHT=46",
          "PRINT.LINE_CONTENT=1.6",   "PRINT.FISH=0",                "PRINT.ELLIPSE=1",
          "PRINT.TEXT_POS=0",         "CONTENT.PRINT_PAGE=1",        "鱼尾位置=79",
          "堂号位置=222"};
}

TEST(A3SuLineageAddressColumns, AnAddressTheFlowBreaksIntoMoreColumnsKeepsOffTheName) {
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStartedGenealogy(QStringLiteral("a3su-address-columns"), folder.path(), &StressGenealogy::Create));
  // A younger brother's address: with pause marks and a number kept
  // whole, or 21 glyphs, taller at 21 a column than his band.
  const char* const marked = "泉州、晋江、安海镇2018号";
  const char* const tall = "广东省广州市越秀区中山五路218号1968室";
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("address.pdf"));
  const struct Case {
    bool printer;
    const char* count;  // 竖行显示字数
    const char* address;
  } cases[] = {{false, "4", marked}, {true, "4", marked}, {false, "5", marked},
               {false, "7", marked}, {true, "21", tall},  {false, "21", tall}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.printer ? "printer" : "PDF") + ", 竖行显示字数=" + c.count + ", 地址 " + c.address);
    ASSERT_EQ(RunDriverIn(folder.path(), {"save-member", StressGenealogy::Name(), QStringLiteral("林声𣎴"),
                                          QStringLiteral("ad=") + QString::fromUtf8(c.address)})
                  .exitCode,
              0);
    RestoreNewFolderKeys(folder.path());
    QFile::remove(pdf);
    QFile::remove(pdf + QStringLiteral(".layout"));
    QStringList args{"a3su-book", StressGenealogy::Name(), pdf, "--mode", "lineage"};
    if (c.printer) args << QStringLiteral("--printer");
    args += A3SuAddressFrame();
    args << QStringLiteral("竖行显示字数=") + QString::fromUtf8(c.count) << "typeset" << "reopen" << "print";
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("设置不正确"))) << run.out.right(600).toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张或外框"))) << run.out.right(600).toStdString();
    const QStringList faults = PdfLayoutFaults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
    // Set whole, not left out (its glyphs read in the order drawn; its pause
    // marks, which the PDF face sets in their vertical forms, left aside).
    QFile layout(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
    const auto glyphs = [](QString text) { return text.remove(u'、').remove(u'︑'); };
    const QString address = glyphs(QString::fromUtf8(c.address));
    EXPECT_TRUE(std::any_of(pages.begin(), pages.end(),
                            [&](const LaidPage& page) { return glyphs(DrawnPageText(page)).contains(address); }));
  }
}

}  // namespace

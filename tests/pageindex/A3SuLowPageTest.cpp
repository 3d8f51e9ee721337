// A3 Su sheets on a page lower than the preset's (页面高度 under 235 mm), in
// each of the form's modes and on either face: the run prints sound pages
// (every member's texts inside the frame, nothing over a band's rule or the
// frame's top rule, nothing on anything else) or refuses 页面高度 before
// anything is written. On the lower bands 世系苏式's printer face set the
// last glyph of three-glyph names (taken to fit by the glyph, not the name
// font's taller cell) in a further column over the band's rule, and at
// 200 mm set a younger brother, moved left by his address room after the
// fold rule had let him stay, with his name on the fold's rule.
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
QStringList A3SuPresetFrame() {
  return {"PRINT.BENAME_WIDTH=28",    "PRINT.DATE_WIDTH=18",         "PRINT.TANG_WIDTH=28",
          "PRINT.GENE_FONT_WIDTH=14", "PRINT.BENAME_WORD_DIFFER=62", "PRINT.BENAME_HEIGHT=46",
          "PRINT.LINE_CONTENT=1.6",   "PRINT.FISH=0",                "PRINT.ELLIPSE=1",
          "PRINT.TEXT_POS=0",         "CONTENT.PRINT_PAGE=1",        "鱼尾位置=79",
          "堂号位置=222"};
}

TEST(A3SuLowPage, PrintsSoundPagesOrRefusesThePageHeight) {
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStartedGenealogy(QStringLiteral("a3su-low-page"), folder.path(), &StressGenealogy::Create));
  const struct {
    const char* mode;
    QStringList actions;
  } modes[] = {{"biography", {}}, {"five", {"typeset", "reopen", "print"}}, {"lineage", {"typeset", "reopen", "print"}}};
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("low.pdf"));
  for (const auto& m : modes)
    for (const bool printer : {false, true})
      for (const char* height : {"150", "170", "190", "200", "215", "230"}) {
        const std::string what = std::string(m.mode) + (printer ? " printer" : " PDF") + ", 页面高度=" + height;
        SCOPED_TRACE(what);
        RestoreNewFolderKeys(folder.path());
        QFile::remove(pdf);
        QFile::remove(pdf + QStringLiteral(".layout"));
        QStringList args{"a3su-book", StressGenealogy::Name(), pdf, "--mode", m.mode};
        if (printer) args << QStringLiteral("--printer");
        args += A3SuPresetFrame();
        args << QStringLiteral("页面高度=") + QString::fromUtf8(height);
        args += m.actions;
        const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
        if (run.out.contains(QStringLiteral("设置不正确，请修改！"))) {
          EXPECT_TRUE(run.out.contains(QStringLiteral("页面高度设置不正确，请修改！"))) << run.out.toStdString();
          EXPECT_FALSE(QFile::exists(pdf));
          continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张或外框"))) << run.out.toStdString();
        const QStringList faults = PdfLayoutFaults(pdf);
        EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
      }
}

}  // namespace

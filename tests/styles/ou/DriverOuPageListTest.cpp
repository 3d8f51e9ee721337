// clanbook-driver ou-page-list and the stamp and table-frame kinds of
// `draw OuPageFrame`: the page-number list of table `page` into a PDF, the
// frames each kind logs, and the pages against blessed pictures.
#include <QDir>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PrintTestSupport.h"
#include "VisualCompare.h"

namespace {

class DriverOuPageList : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  // Each case prints on 普通设置 unless it names its own preset: a run
  // refuses the fresh form's frame (480 by 750 mm), larger than the sheet.
  ProcessOutput List(const QStringList& options) {
    QFile::remove(dir.filePath(QStringLiteral("key.ini")));
    const QStringList preset =
        options.contains(QStringLiteral("--preset")) ? QStringList{} : QStringList{"--preset", "普通设置"};
    return Driver(QStringList{"ou-page-list", "陈氏", Pdf()} + preset + options);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("list.pdf")); }
  // The lines of a kind, each cut to its first `fields` fields.
  static QStringList Lines(const ProcessOutput& out, const char* prefix, int fields = 99) {
    QStringList lines;
    for (const QString& line : out.Lines())
      if (line.startsWith(QString::fromUtf8(prefix))) lines << line.section(u'|', 0, fields - 1);
    return lines;
  }
  QTemporaryDir dir;
};

TEST_F(DriverOuPageList, PrintsTheGenerationsOfThePageTableIntoThePdf) {
  const ProcessOutput out = List(
      {"--preset", "普通设置", "--row", "6|德昌|4", "--row", "5|文华|3", "--row", "6|德明|4", "--row", "5|李氏'|9"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  EXPECT_EQ(Lines(out, "pages="), QStringList{"pages=1"});
  EXPECT_EQ(Lines(out, "heading=", 2), (QStringList{"heading=1|5世", "heading=1|6世"}));
  EXPECT_EQ(Lines(out, "entry=", 2),
            (QStringList{"entry=1|文华3", "entry=1|李氏'9", "entry=1|德昌4", "entry=1|德明4"}));
  EXPECT_EQ(Lines(out, "frame="), QStringList{"frame=1|DrawPageListFrontFrame|1"});
  // The message names the file the run wrote, in the working folder.
  EXPECT_TRUE(out.Lines().contains(QStringLiteral("message=输出文件 list.pdf， 文件保存到%1目录！ ")
                                       .arg(QDir::toNativeSeparators(dir.path()))))
      << out.out.toStdString();
  // One generation's entries share their row; the next generation's
  // heading stands lower.
  const QStringList entries = Lines(out, "entry=");
  EXPECT_EQ(entries[0].section(u'|', 3), entries[1].section(u'|', 3));
  EXPECT_LT(entries[1].section(u'|', 3).toInt(), entries[2].section(u'|', 3).toInt());
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).simplified().contains(QStringLiteral("Pages: 1 ")));
  EXPECT_TRUE(RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")}).contains(QStringLiteral("文华3")));
}

TEST_F(DriverOuPageList, AnEmptyTableGivesOneFramedPageOnTheFirstSide) {
  const struct {
    QStringList options;
    const char* frame;
  } cases[] = {
      {{}, "frame=1|DrawPageListFrontFrame|1"},
      {{"打印方式选择=反面", "起始页码=5"}, "frame=1|DrawPageListBackFrame|5"},
  };
  for (const auto& c : cases) {
    const ProcessOutput out = List(c.options);
    ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
    EXPECT_EQ(Lines(out, "pages="), QStringList{"pages=1"});
    EXPECT_EQ(Lines(out, "frame="), QStringList{QString::fromUtf8(c.frame)});
    EXPECT_TRUE(Lines(out, "entry=").isEmpty());
  }
}

TEST_F(DriverOuPageList, AnUnreadableTableIsReportedWithItsPageFinished) {
  const ProcessOutput out = List({"--drop-table"});
  EXPECT_EQ(out.exitCode, 1) << out.out.toStdString();
  EXPECT_TRUE(out.Lines().contains(QStringLiteral("message=数据库文件已损坏，无法打开：SystemInfo.db")))
      << out.out.toStdString();
  EXPECT_EQ(Lines(out, "frame="), QStringList{"frame=1|DrawPageListFrontFrame|1"});
}

// The stamps print counter + 起始页码 - 1 on either side, logged as drawn
// ("-3-" on the modern and lineage stamps); the register
// frame's page number is in decimal digits.
TEST(DriverOuStampFrames, EachKindLogsItsRoutineAndPageNumber) {
  QTemporaryDir dir;
  const struct {
    const char* kind;
    const char* side;
    const char* line;
  } cases[] = {
      {"StampModern", "1", "frame=3|StampModernPageFront|-3-"},
      {"StampModern", "0", "frame=4|StampModernPageBack|-4-"},
      {"StampTable", "1", "frame=3|StampTablePageFront|3"},
      {"StampTable2", "0", "frame=4|StampTablePage2Back|4"},
      {"StampLineage", "1", "frame=3|StampLineagePageFront|-3-"},
      {"Table", "0", "frame=4|DrawTableFrameBack|4"},
      {"HorizontalRegister", "1", "frame=1|DrawHorizontalRegisterFrame|1"},
      {"PageList", "0", "frame=4|DrawPageListBackFrame|4"},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = RunDriverIn(dir.path(), {"draw", "OuPageFrame", c.kind, c.side});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(c.line))) << c.line << "\n" << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("error=")) << c.kind;
  }
}

TEST(OuStampsVisual, StampsAndTableFramesLookAsBlessed) {
  const struct {
    const char* kind;
    const char* side;
    const char* picture;
  } cases[] = {
      {"StampModern", "1", "ou-stamp-modern-front"},
      {"StampTable", "1", "ou-stamp-table-front"},
      {"StampTable2", "0", "ou-stamp-table2-back"},
      {"StampLineage", "1", "ou-stamp-lineage-front"},
      {"Table", "1", "ou-frame-table-front"},
      {"Table", "0", "ou-frame-table-back"},
      {"HorizontalRegister", "1", "ou-frame-register-first"},
      {"PageList", "0", "ou-frame-page-list-back"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString pdf = dir.filePath(QString::fromUtf8(c.picture) + QStringLiteral(".pdf"));
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), {"draw", "--out", pdf, "OuPageFrame", c.kind, c.side});
    ASSERT_EQ(run.exitCode, 0) << c.picture << run.out.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QString::fromUtf8(c.picture)));
  }
}

}  // namespace

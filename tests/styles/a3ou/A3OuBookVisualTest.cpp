// The A3 Ou-style book end to end: the 60-member genealogy of the Su book's
// page tests printed by the driver's a3ou-book in each style with the values
// 普通设置 puts in, into a PDF, its first sheets compared with blessed
// pictures (a missing name fails them) and every member's block logged.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PrintTestSupport.h"
#include "SuBookFixture.h"
#include "VisualCompare.h"

namespace {

class A3OuBookVisual : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SuBookFixture::Create(dir.path())); }

  ProcessOutput Book(const QStringList& options) {
    return RunDriverWithLayoutIn(dir.path(), QStringList{"a3ou-book", "陈氏", Pdf(), "--preset", "普通设置"} +
                                                 SuBookFixture::Headings() + options);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }
  static QStringList Starting(const ProcessOutput& out, const char* prefix) {
    return out.Lines().filter(QRegularExpression(QStringLiteral("^") + QString::fromUtf8(prefix)));
  }

  QTemporaryDir dir;
};

// Every style prints every member on framed spreads, numbered two pages a
// side, and its first sheet looks as blessed.
TEST_F(A3OuBookVisual, EveryStylePrintsEveryMemberOnSpreadsThatLookBlessed) {
  struct Style {
    const char* what;
    QStringList options;
    const char* firstFrame;
    const char* blessed;
    int pages;
  };
  const Style styles[] = {
      {"普通欧式", {}, "frame=1|DrawSpreadFrameShortLine|1|2", "a3ou-normal-page-%1", 2},
      {"家族版式", {"--style", "1"}, "frame=1|DrawSpreadFrameShortLine|1|2", "a3ou-family-page-%1", 1},
      {"世代版式", {"--style", "2"}, "frame=1|DrawSpreadFrameShortLine|1|2", "a3ou-generation-page-%1", 2},
      {"分栏版式", {"--branch", "陈氏", "分栏版式=1"}, "frame=1|DrawColumnSpreadFrame|一", "a3ou-column-page-%1", 1},
  };
  for (const Style& style : styles) {
    const ProcessOutput run = Book(style.options);
    ASSERT_EQ(run.exitCode, 0) << style.what << "\n" << run.out.toStdString();
    const QStringList frames = Starting(run, "frame=");
    ASSERT_FALSE(frames.isEmpty()) << style.what;
    EXPECT_EQ(frames.first(), QString::fromUtf8(style.firstFrame)) << style.what;
    EXPECT_EQ(QStringLiteral("pages=%1").arg(frames.size()), Starting(run, "pages=").value(0)) << style.what;
    // Every member's block starts on some side, once.
    QStringList started;
    for (const QString& page : Starting(run, "page=")) started += page.split(u'|').mid(1);
    for (const QString& member : SuBookFixture::Members())
      EXPECT_EQ(started.count(member), 1) << style.what << " " << member.toStdString();
    for (int page = 1; page <= style.pages; ++page)
      EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(Pdf(), page, kVisualPageDpi),
                                        QString::fromUtf8(style.blessed).arg(page)))
          << style.what << " page " << page;
  }
}

// A printer run puts its sides on the A3 sheet, one print document for the
// book under the Adobe flag, the side's blocks logged and recorded.
TEST_F(A3OuBookVisual, ThePrinterFaceCountsItsDocuments) {
  const ProcessOutput run = Book({"--printer", "起始世代=1", "结束世代=2", "CONTENT.PRINT_PAGE=1"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_TRUE(run.Lines().contains(QStringLiteral("jobs=1"))) << run.out.toStdString();
  EXPECT_TRUE(run.Lines().contains(QStringLiteral("page=1|") + SuBookFixture::Members().first()));
  EXPECT_FALSE(Starting(run, "record=").isEmpty());
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).contains(QStringLiteral("1190 x 842")));
}

}  // namespace

namespace {

// A layout value that cannot be laid out is refused with a message naming
// the field, before anything is opened: no file, exit 1.
TEST_F(A3OuBookVisual, ARefusedFormWritesNothing) {
  const ProcessOutput run = Book({"竖行显示字数=0"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.Lines().contains(QStringLiteral("box: 族谱编印|竖行显示字数设置不正确，请修改！"))) << run.out.toStdString();
  EXPECT_FALSE(QFile::exists(Pdf()));
}

}  // namespace

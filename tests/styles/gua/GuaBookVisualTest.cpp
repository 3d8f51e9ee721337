// The Gua-style book end to end: the 60-member genealogy of the Su book's
// page tests printed by the driver's gua-book with the values 普通设置 puts
// in, into a PDF, its text read back with poppler and its pages compared
// with blessed pictures.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <QFile>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"
#include "VisualCompare.h"

namespace {

class GuaBookVisual : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SuBookFixture::Create(dir.path())); }

  // The book from the top of the tree, the form as 普通设置 fills it
  // (without the Adobe flag) and the fold strip's headings typed.
  ProcessOutput Book(const QStringList& options) {
    EXPECT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    const QStringList plain{"字体字号=10",      "配偶字体字号=8", "族人间距=9",      "地址字号=18",
                            "正面页边距=11",    "反面页边距=17",  "页面顶边距=35",   "页面宽度=178",
                            "页面高度=273",     "顶部文本字号=12", "家谱名称位置=-8", "地址位置=28",
                            "底部间距=35",      "鱼尾位置=58",    "堂号位置=235"};
    return RunDriverWithLayoutIn(dir.path(), QStringList{"gua-book", "陈氏", Pdf(), "--select", "陈氏"} + plain +
                                                 SuBookFixture::Headings() + options);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }

  static QStringList Starting(const ProcessOutput& out, const char* prefix) {
    return out.Lines().filter(QRegularExpression(QStringLiteral("^") + QString::fromUtf8(prefix)));
  }
  // The whole document's text without white space.
  QString Text() const {
    QString text = RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
  }

  QTemporaryDir dir;
};

// Both layouts of the form print every member, each page framed with the
// fold strip's headings and numbered on; the pages look as blessed.
TEST_F(GuaBookVisual, EveryMemberPrintsOnFramedPagesThatLookBlessed) {
  struct Layout {
    const char* what;
    QStringList options;
    const char* blessed;
  };
  const Layout layouts[] = {{"mode 0", {}, "gua-pdf-mode-0-page-%1"},
                            {"mode 1", {"--mode", "1"}, "gua-pdf-mode-1-page-%1"}};
  for (const Layout& layout : layouts) {
    const ProcessOutput run = Book(layout.options);
    ASSERT_EQ(run.exitCode, 0) << layout.what << "\n" << run.out.toStdString();
    const QStringList counted = Starting(run, "pages=");
    ASSERT_EQ(counted.size(), 1) << layout.what;
    const int pages = counted.first().mid(6).toInt();
    ASSERT_GE(pages, 2) << layout.what;
    const QStringList frames = Starting(run, "frame=");
    ASSERT_EQ(frames.size(), pages) << layout.what;
    EXPECT_EQ(frames.first(), QStringLiteral("frame=1|DrawFrontPageFramePdf|1")) << layout.what;
    EXPECT_EQ(frames.at(1), QStringLiteral("frame=2|DrawBackPageFramePdf|2")) << layout.what;
    const QString text = Text();
    for (const QString& member : SuBookFixture::Members())
      EXPECT_TRUE(text.contains(member)) << layout.what << " " << member.toStdString();
    for (const char* heading : {"陈氏宗谱", "卷一", "颍川堂"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << layout.what << " " << heading;
    for (int page = 1; page <= 2; ++page)
      EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(Pdf(), page, kVisualPageDpi),
                                        QString::fromUtf8(layout.blessed).arg(page)))
          << layout.what << " page " << page;
  }
}

// The large genealogy: members with three-character names and up to three
// wives. Each spouse stands under the member's name and the spouse before
// her, not over them, in both layouts.
TEST(GuaStressBook, SpousesStandUnderTheNameAndEachOther) {
  QTemporaryDir dir;
  ASSERT_TRUE(StressGenealogy::Create(dir.path()));
  ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  const QStringList plain{"字体字号=10",   "配偶字体字号=8",  "族人间距=9",      "地址字号=18",
                          "正面页边距=11", "反面页边距=17",   "页面顶边距=35",   "页面宽度=178",
                          "页面高度=273",  "顶部文本字号=12", "家谱名称位置=-8", "地址位置=28",
                          "底部间距=35",   "鱼尾位置=58",     "堂号位置=235"};
  for (const QStringList& mode : {QStringList{}, QStringList{"--mode", "1"}}) {
    const ProcessOutput run = RunDriverWithLayoutIn(
        dir.path(), QStringList{"gua-book", StressGenealogy::Name(), pdf, "--select", StressGenealogy::Name()} +
                        mode + plain + StressGenealogy::Headings());
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QStringList found = DocumentFaults(ReadLayoutText(QString::fromUtf8(dump.readAll())));
    EXPECT_TRUE(found.isEmpty()) << found.size() << " faults:\n  " << found.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    if (mode.isEmpty()) {
      EXPECT_TRUE(
          MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QStringLiteral("gua-stress-pdf-mode-0-page-1")));
    }
  }
}

}  // namespace

// The five-generation pages as printed and as previewed, checked over every
// text they draw: no glyph on another, none on a frame rule or off the paper,
// and every generation label inside its black box.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"
#include "flows/MemberFlowServices.h"
#include "pageindex/FiveGenerationFrames.h"
#include "print/PrintRX.h"
#include "print/RecordingDevice.h"

namespace {

// The white texts of a page that stick out of every filled box.
QStringList LabelsOutOfTheirBoxes(const LaidPage& page) {
  QStringList out;
  for (const LaidText& t : page.texts) {
    if (t.colour != QColor(Qt::white) || t.text.trimmed().isEmpty()) continue;
    const double inset = t.em / 10;
    const QRectF ink = t.box.adjusted(inset, inset, -inset, -inset);
    bool inside = false;
    for (const LaidFill& f : page.fills) inside = inside || f.shape.boundingRect().contains(ink);
    if (!inside)
      out << QStringLiteral("%1 at %2,%3").arg(t.text).arg(t.box.left()).arg(t.box.top());
  }
  return out;
}

QString Faults(const std::vector<LaidPage>& pages) {
  QStringList found;
  for (size_t n = 0; n < pages.size(); ++n)
    for (const QString& f : LayoutFaults(pages[n]) + LabelsOutOfTheirBoxes(pages[n]))
      found << QStringLiteral("page %1: %2").arg(n + 1).arg(f);
  return found.mid(0, 12).join(u'\n');
}

// The Su pages' genealogy with what makes columns long: wives with dates,
// a member with long dates, a daughter, and the headings filled in.
class FiveGenerationLayout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    made = SuBookFixture::Create(folder->path());
    const QStringList more[] = {
        {"add-spouse", "陈氏", "陈德一", "林秀英", "bdate=1905年", "date2=1980年"},
        {"add-spouse", "陈氏", "陈德一", "黄玉兰", "bdate=1910年", "date2=1990年"},
        {"add-spouse", "陈氏", "陈昌二", "郑氏"},
        {"save-member", "陈氏", "陈昌二", "bdate=1925年12月30日", "date2=1999年11月11日"},
        {"add-member", "陈氏", "陈昌二", "陈淑贞", "女"},
    };
    for (const QStringList& args : more) made = made && RunDriverIn(folder->path(), args).exitCode == 0;
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  static std::vector<LaidPage> Printed(const QStringList& options) {
    const QString pdf = folder->filePath(QStringLiteral("five.pdf"));
    const ProcessOutput run = RunDriverWithLayoutIn(
        folder->path(), QStringList{"five-gen", "陈氏", pdf, "堂号=颍川堂", "地址=福建莆田", "日期=甲子年续修"} + options);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile layout(pdf + QStringLiteral(".layout"));
    if (!layout.open(QIODevice::ReadOnly)) return {};
    return ReadLayoutText(QString::fromUtf8(layout.readAll()));
  }
  static QTemporaryDir* folder;
  static bool made;
};

QTemporaryDir* FiveGenerationLayout::folder = nullptr;
bool FiveGenerationLayout::made = false;

TEST_F(FiveGenerationLayout, EveryPrintedPageKeepsItsGlyphsApartAndItsLabelsInTheirBoxes) {
  ASSERT_TRUE(made);
  // Family pages to the last generation, in both frame forms, at the
  // dialog's sizes and at larger ones; then the block pages.
  const QStringList runs[] = {{"--continuous"},
                              {"--continuous", "标题大小=40", "正文大小=40"},
                              {"--layout", "1", "--print", "2"}};
  for (const QStringList& options : runs) {
    const std::vector<LaidPage> pages = Printed(options);
    EXPECT_GE(pages.size(), 5u) << options.join(' ').toStdString();
    EXPECT_EQ(Faults(pages), QString()) << options.join(' ').toStdString();
  }
}

// A frame drawn alone on an A4 page of a printer surface, as laid out.
std::vector<LaidPage> FrameAlone(const PageFrame& frame) {
  RecordingDevice device;
  CPrintRX rx;
  rx.AttachDC(&device);
  rx.dpi = rx.dpiY = CPrintRX::kPrinterResolution;  // as an open printer has it
  device.BeginDocument({});
  device.BeginPage(QSizeF(595, 842));
  DrawPageFrame(rx, frame, MemberFlowServices());
  device.EndPage();
  return LaidPages(device.log());
}

// Every frame at blocks whose labels carry numerals of one, two and three
// glyphs, the preview at two window resolutions, at the body sizes the form
// takes (the lineage strip's name is set in the body's size: at 90 its
// glyphs stood on the strip's rule).
TEST(FiveGenerationFrameLayout, EveryFrameKeepsItsLabelsInTheirBoxesAndApart) {
  FiveGenerationHeadings h;
  h.genealogy = QStringLiteral("陈氏");
  h.hallName = QStringLiteral("颍川堂");
  h.address = QStringLiteral("福建莆田");
  h.date = QStringLiteral("甲子年续修");
  for (const int body : {0, 60, 90}) {
    h.bodySize = body;
    for (const int first : {1, 11, 96, 212}) {
      const std::pair<const char*, PageFrame> frames[] = {
          {"odd", FiveGenerationPrintedFrame(true, first, h)},
          {"even", FiveGenerationPrintedFrame(false, first, h)},
          {"block", FiveGenerationLineageFrame(first, h)},
          {"preview", FiveGenerationPreviewFrame(first, h, 96)},
          {"preview 144", FiveGenerationPreviewFrame(first, h, 144)},
      };
      for (const auto& [what, frame] : frames)
        EXPECT_EQ(Faults(FrameAlone(frame)), QString()) << what << " frame from " << first << " body " << body;
    }
  }
}

// The fold strip's headings at the largest title sizes, long as users
// type them: each keeps to its place (the name above the fish tail, the date
// above the fold lines, the hall name above the foot), set smaller where its
// glyphs would run past it.
TEST(FiveGenerationFrameLayout, TheStripsHeadingsKeepToTheirPlacesAtAnyTitleSize) {
  FiveGenerationHeadings h;
  h.genealogy = QStringLiteral("西河林氏大宗");
  h.hallName = QStringLiteral("西河敦本颍川世德");
  h.address = QStringLiteral("福建晋江安海镇西垵村");
  h.date = QStringLiteral("公元2024年甲辰续修");
  for (const int title : {0, 40, 90}) {
    h.titleSize = title;
    for (const bool odd : {true, false}) {
      const std::vector<LaidPage> pages = FrameAlone(FiveGenerationPrintedFrame(odd, 1, h));
      EXPECT_EQ(Faults(pages), QString()) << title << (odd ? " odd" : " even");
      QString drawn;
      for (const LaidText& t : pages.front().texts) drawn += t.text;
      for (const QString& heading : {h.genealogy, h.hallName, h.date})
        for (const QString& glyph : heading.split(QString(), Qt::SkipEmptyParts))
          EXPECT_TRUE(drawn.contains(glyph)) << title << ": " << glyph.toStdString();
    }
  }
}

// The block print's fold column holds the genealogy's name at any body
// size: set smaller where its glyphs would reach the fold edge (at 正文大小
// 90 they stood across it) or its column the fold lines.
TEST(FiveGenerationFrameLayout, TheBlockFramesNameKeepsToItsFoldColumnAtAnyBodySize) {
  FiveGenerationHeadings h;
  h.hallName = QStringLiteral("颍川堂");
  for (const char* name : {"王氏", "西河林氏大宗族谱"}) {
    h.genealogy = QString::fromUtf8(name);
    for (const int body : {30, 60, 90}) {
      h.bodySize = body;
      const std::vector<LaidPage> pages = FrameAlone(FiveGenerationLineageFrame(1, h));
      EXPECT_EQ(Faults(pages), QString()) << name << " at " << body;
      QString drawn;
      for (const LaidText& t : pages.front().texts) drawn += t.text;
      EXPECT_TRUE(drawn.contains(h.genealogy.left(1)) && drawn.contains(h.genealogy.right(1))) << name << " at " << body;
    }
  }
}

}  // namespace

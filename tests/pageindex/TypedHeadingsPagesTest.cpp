// Pages printed as a new user prints them: a new folder's settings, the
// headings of a real book (a six-character book name, a long date, an
// address), the styles' own frames on both faces, the chart in its frames
// and on its sheet, the five-generation pages of a large family and the
// overview text. Each page is checked as a printed page (PageFaults) and
// for what the checker cannot see alone: a frame's place on its paper, a
// label's glyph in its box, a number's digits in their column.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StartedGenealogy.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"

namespace {

const QStringList kHeadings{"家谱名称=西河林氏族谱", "卷号=卷一",   "堂号=西河堂",
                            "续修日期=公元2024年续修", "反面日期=甲辰年", "地址=福建晋江安海"};

QString Heading(const char* key) {
  for (const QString& h : kHeadings)
    if (h.startsWith(QString::fromUtf8(key) + u'=')) return h.mid(h.indexOf(u'=') + 1);
  return {};
}

class TypedHeadingsPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { started = new StartedGenealogies; }
  static void TearDownTestSuite() {
    delete started;
    started = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(started->made); }

  // Prints on the folder from its new key.ini, the PDF in place of "OUT"
  // (after the genealogy when there is none); the pages laid out, empty
  // (with a failure) when the print failed.
  static std::vector<LaidPage> Print(const QString& folder, const QStringList& args, QString* out = nullptr,
                                     const std::function<void()>& afterKeys = {}) {
    RestoreNewFolderKeys(folder);
    if (afterKeys) afterKeys();
    const QString pdf = QDir(folder).filePath(QStringLiteral("typed.pdf"));
    QFile::remove(pdf + QStringLiteral(".layout"));
    QStringList withPdf = args;
    if (const qsizetype at = withPdf.indexOf(QStringLiteral("OUT")); at >= 0) withPdf[at] = pdf;
    else withPdf.insert(2, pdf);
    const ProcessOutput run = RunDriverWithLayoutIn(folder, withPdf);
    if (out) *out = run.out;
    EXPECT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    QFile file(pdf + QStringLiteral(".layout"));
    if (!file.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "no layout written";
      return {};
    }
    std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    EXPECT_FALSE(pages.empty());
    return pages;
  }

  static QStringList Faults(const std::vector<LaidPage>& pages) {
    return DocumentFaults(pages, 0, {Heading("地址")},
                          {Heading("堂号"), Heading("续修日期"), Heading("反面日期")});
  }

  static StartedGenealogies* started;
};

StartedGenealogies* TypedHeadingsPages::started = nullptr;

// The first glyph that stands less than `margin` points from the paper's
// edges, empty when none does.
QString OffArea(const std::vector<LaidPage>& pages, double margin) {
  for (size_t i = 0; i < pages.size(); ++i)
    for (const LaidText& t : pages[i].texts)
      if (!QRectF(QPointF(margin, margin), pages[i].paper - QSizeF(2 * margin, 2 * margin)).contains(t.box))
        return QStringLiteral("page %1: \"%2\" at %3,%4").arg(i + 1).arg(t.text).arg(t.box.x()).arg(t.box.y());
  return {};
}

std::string Shown(const QStringList& faults) {
  return QString::number(faults.size()).toStdString() + " faults:\n  " +
         faults.mid(0, 12).join(QStringLiteral("\n  ")).toStdString();
}

// The simple-frame (mode 4) and horizontal (mode 3) Su books on a new
// folder: the fold column holds the book name, the date, the hall name's
// box and the page number one under the other, whatever the stored fish
// tail and hall name places; the horizontal page's title starts under the
// top border on both faces.
TEST_F(TypedHeadingsPages, SimpleFrameAndHorizontalSuPagesKeepTheirColumnsApart) {
  for (const char* mode : {"4", "3"}) {
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string("mode ") + mode + (printer ? ", printer" : ", PDF"));
      QStringList args{"su-book", StressGenealogy::Name(), "--mode", mode};
      if (printer) args << "--printer";
      const std::vector<LaidPage> pages = Print(started->stress.path(), args + kHeadings);
      const QStringList faults = Faults(pages);
      EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
      EXPECT_EQ(OffArea(pages, 0), QString());
    }
  }
}

// 欧式资料 (layout 5) on a new folder, the fish tail and hall name where
// the headings leave them room: a generation label box that would reach
// the frame's inner left rule, or pass it, starts the next page.
TEST_F(TypedHeadingsPages, OuDataLabelsStandInsideTheFrame) {
  for (const bool stressBook : {true, false}) {
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string(stressBook ? "stress" : "small") + (printer ? ", printer" : ", PDF"));
      QStringList args{"su-book", stressBook ? StressGenealogy::Name() : QStringLiteral("陈氏"), "--layout", "5",
                       "GENE_HIGHT=90", "TANGHIGHT=215"};
      if (printer) args << "--printer";
      const std::vector<LaidPage> pages = Print(stressBook ? started->stress.path() : started->small.path(), args + kHeadings);
      const QStringList faults = Faults(pages);
      EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
      EXPECT_EQ(OffArea(pages, 0), QString());
    }
  }
}

// A [PRINT] GENE_FONT_WIDTH of 20 (as older copies' page-number form wrote
// on 双面(a4纸张)): the Su book's generation labels are set smaller until
// their glyphs fit their boxes, on both faces.
TEST_F(TypedHeadingsPages, GenerationLabelsFitTheirBoxesAtTheWiderGlyphSize) {
  for (const bool printer : {false, true}) {
    SCOPED_TRACE(printer ? "printer" : "PDF");
    QStringList args{"su-book", StressGenealogy::Name(), "--layout", "0", "GENE_HIGHT=90", "TANGHIGHT=215"};
    if (printer) args << "--printer";
    // The wider glyph size in the print configuration.
    const auto wider = [] {
      QFile ini(QDir(started->stress.path()).filePath(QStringLiteral("key.ini")));
      ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
      QByteArray keys = ini.readAll();
      ini.close();
      ASSERT_TRUE(keys.contains("GENE_FONT_WIDTH=14"));
      keys.replace("GENE_FONT_WIDTH=14", "GENE_FONT_WIDTH=20");
      ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate) && ini.write(keys) == keys.size());
    };
    const std::vector<LaidPage> pages = Print(started->stress.path(), args + kHeadings, nullptr, wider);
    ASSERT_FALSE(pages.empty());
    // The labels are the white glyphs; each stands inside a black box.
    int labels = 0;
    for (const LaidPage& page : pages) {
      for (const LaidText& t : page.texts) {
        if (t.colour != QColor(Qt::white) || t.text.trimmed().isEmpty()) continue;
        bool inBox = false;
        for (const LaidFill& fill : page.fills) {
          const QRectF box = fill.shape.boundingRect();
          // Inside its box, and not made so small that it no longer reads.
          if (fill.colour == QColor(Qt::black) && box.adjusted(-1, -1, 1, 1).contains(t.box) &&
              t.box.width() >= box.width() * 0.5)
            inBox = true;
        }
        ++labels;
        EXPECT_TRUE(inBox) << t.text.toStdString() << " at " << t.box.x() << "," << t.box.y();
        if (!inBox) return;
      }
    }
    EXPECT_GT(labels, 10);
    const QStringList faults = Faults(pages);
    EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
  }
}

// The five-generation family pages of a father with many sons: a son whose
// columns would pass the frame's inner side begins the next page, under
// his father again.
TEST_F(TypedHeadingsPages, FiveGenerationSonsThatPassTheFrameBeginTheNextPage) {
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStartedGenealogy(QStringLiteral("every-page-small"), folder.path(), &SuBookFixture::Create));
  const QString father = QStringLiteral("陈始一");
  for (int i = 1; i <= 9; ++i)
    ASSERT_EQ(RunDriverIn(folder.path(), {"add-child", "陈氏", father, QStringLiteral("陈新%1").arg(QChar(u'甲' + i)), "男"})
                  .exitCode,
              0);
  QString out;
  const std::vector<LaidPage> pages =
      Print(folder.path(), {"five-gen", "陈氏", "堂号=西河堂", "地址=福建晋江安海", "日期=公元2024年续修", "--continuous"},
            &out);
  const QStringList faults = Faults(pages);
  EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
  // Every son is printed.
  int sons = 0;
  for (int i = 1; i <= 9; ++i) {
    const QString name = QStringLiteral("陈新%1").arg(QChar(u'甲' + i));
    bool found = false;
    for (const LaidPage& page : pages) {
      QString all;
      for (const LaidText& t : page.texts) all += t.text;
      if (all.contains(name)) found = true;
    }
    sons += found ? 1 : 0;
  }
  EXPECT_EQ(sons, 9);
}

// The page index's address stands beside the frame from no higher than its
// top border, however high its stored place; the overview's "—" is turned
// along its column, and a number's turned digits follow each other closely.
TEST_F(TypedHeadingsPages, PageIndexAddressAndOverviewGlyphsStandInTheirPlaces) {
  const QStringList plain{"双面(a4纸张)=1", "地址字号=18",  "正文字号=18", "正面页边距=11", "反面页边距=17",
                          "页面顶边距=35",  "页面宽度=178", "页面高度=273", "地址位置=3",     "卷号高度=46",
                          "家谱名称位置=-8", "鱼尾位置=58", "堂号位置=235", "页码行数=20"};
  for (const bool printer : {false, true}) {
    SCOPED_TRACE(printer ? "printer" : "PDF");
    const QString face = printer ? "PRINT.PRINT_PDF=0" : "PRINT.PRINT_PDF=1";
    const std::vector<LaidPage> pages =
        Print(started->stress.path(), QStringList{"page-index", StressGenealogy::Name(), "--number-all", face} + plain + kHeadings);
    ASSERT_FALSE(pages.empty());
    for (const LaidPage& page : pages) {
      double border = 1e9;
      for (const LaidRule& r : page.rules)
        if (r.line.dy() == 0 && r.line.length() > page.paper.width() / 2) border = std::min(border, r.line.y1());
      for (const LaidText& t : page.texts)
        if (t.text == Heading("地址").left(1)) {
          EXPECT_GE(t.box.top(), border - 0.5) << "address above the border";
        }
    }
  }
  const QString text = QStringLiteral("乾隆年间（1736—1795年）始迁祖文远公自莆田迁居晋江安海，至今已传25世。");
  for (const bool printer : {false, true}) {
    SCOPED_TRACE(printer ? "overview, printer" : "overview, PDF");
    const QString face = printer ? "PRINT.PRINT_PDF=0" : "PRINT.PRINT_PDF=1";
    const std::vector<LaidPage> pages = Print(
        started->stress.path(), QStringList{"page-index", StressGenealogy::Name(), "--overview", "--text", text, "竖行显示字数=36",
                                    face, "地址位置=28"} +
                            plain + kHeadings);
    ASSERT_FALSE(pages.empty());
    const QStringList faults = Faults(pages);
    EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
    const std::vector<LaidText>& texts = pages.front().texts;
    // The glyphs of the text's first column: those of "乾"'s column.
    const auto first = std::find_if(texts.begin(), texts.end(), [](const LaidText& t) { return t.text == u"乾"; });
    ASSERT_NE(first, texts.end());
    const double left = first->box.left() - 2, right = first->box.right() + 2;
    std::vector<QRectF> digits;
    bool dashSeen = false;
    for (const LaidText& t : texts) {
      if (t.box.center().x() < left || t.box.center().x() > right) continue;
      if (t.text == u"—") {
        dashSeen = true;
        EXPECT_GE(t.box.left(), left) << "the dash left its column";
        EXPECT_LE(t.box.right(), right) << "the dash left its column";
        EXPECT_NE(t.rotation, 0) << "the dash lies across its column";
      }
      if (t.text.size() == 1 && t.text.at(0).isDigit()) digits.push_back(t.box);
    }
    EXPECT_TRUE(dashSeen);
    ASSERT_GE(digits.size(), 4u);
    // 1736: each digit a few points under the one before, none touching.
    for (size_t i = 1; i < 4; ++i) {
      const double gap = digits[i].top() - digits[i - 1].bottom();
      EXPECT_GT(gap, 0.5) << i;
      EXPECT_LT(gap, 6) << i;
    }
  }
}

// The overview on A3 sheets with every fold heading one, five and eight
// glyphs long, on both faces, with one or two fish tails and the page
// numbers at the foot or up the fold: the fold
// places its fish tails and the hall name for the headings it prints, and
// sets the names smaller where even then they would not fit, so that no
// glyph leaves the sheet or the frame, none stands on another or on a rule,
// and the book name, volume and hall name print whole.
TEST_F(TypedHeadingsPages, SheetFoldHoldsHeadingsOfAnyLength) {
  const QString book = QStringLiteral("西河林氏大宗族谱"), volume = QStringLiteral("卷一之上二三四五"),
                hall = QStringLiteral("敦本堂颍川西河"), front = QStringLiteral("公元二零二四年续"),
                back = QStringLiteral("甲辰年冬月吉日修"), address = QStringLiteral("福建晋江安海镇西");
  const QStringList sheet{"单面(a3纸张)=1", "页面宽度=350",   "页面高度=250",  "正面页边距=11", "反面页边距=17",
                          "页面顶边距=35",  "家谱名称位置=-8", "鱼尾位置=58",   "堂号位置=235",  "卷号高度=46",
                          "地址位置=28",    "正文字号=18",    "地址字号=18"};
  for (const int length : {1, 5, 8}) {
    for (const bool printer : {false, true}) {
      // Fold lines and one fish tail with the numbers at the foot; two fish
      // tails, or one without fold lines, with Chinese numbers up the fold.
      for (const auto& [fish, page] : {std::pair{"0", "0"}, std::pair{"1", "1"}, std::pair{"2", "1"}}) {
        SCOPED_TRACE(QStringLiteral("length %1, %2, FISH %3, PAGE %4")
                         .arg(length)
                         .arg(printer ? "printer" : "PDF")
                         .arg(QString::fromUtf8(fish), QString::fromUtf8(page))
                         .toStdString());
        const QStringList headings{"家谱名称=" + book.left(length), "卷号=" + volume.left(length),
                                   "堂号=" + hall.left(length),     "续修日期=" + front.left(length),
                                   "反面日期=" + back.left(length),  "地址=" + address.left(length)};
        const std::vector<LaidPage> pages = Print(
            started->stress.path(),
            QStringList{"page-index", StressGenealogy::Name(), "--overview", "--text", QStringLiteral("林氏源出殷商比干之后。"),
                        printer ? "PRINT.PRINT_PDF=0" : "PRINT.PRINT_PDF=1", QStringLiteral("PRINT.FISH=%1").arg(fish),
                        QStringLiteral("PRINT.PAGE=%1").arg(page)} +
                sheet + headings);
        ASSERT_FALSE(pages.empty());
        const QStringList faults = DocumentFaults(pages, 0, {address.left(length)},
                                                  {hall.left(length), front.left(length), back.left(length)});
        EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
        // The names and the volume print whole.
        QString shown;
        for (const LaidText& t : pages.front().texts) shown += t.text;
        for (const QString& whole : {book.left(length), volume.left(length), hall.left(length)})
          for (const QChar glyph : whole) EXPECT_TRUE(shown.contains(glyph)) << QString(glyph).toStdString();
      }
    }
  }
}

// The member index on A4 pages with every fold heading one or eight glyphs
// long, on both faces and with one or two fish tails: the fold strip
// places its fish tails and hall name for the headings, and what it still
// cannot hold is cut at the piece below it, never set over that piece or
// past the frame.
TEST_F(TypedHeadingsPages, IndexPageFoldHoldsHeadingsOfAnyLength) {
  const QString book = QStringLiteral("西河林氏大宗族谱"), volume = QStringLiteral("卷一之上二三四五"),
                hall = QStringLiteral("西河敦本颍川世德"), front = QStringLiteral("元2024年续修"),
                back = QStringLiteral("甲辰年冬月吉日重"), address = QStringLiteral("福建晋江安海镇西");
  const QStringList plain{"双面(a4纸张)=1", "地址字号=18",  "正文字号=18", "正面页边距=11", "反面页边距=17",
                          "页面顶边距=35",  "页面宽度=178", "页面高度=273", "地址位置=28",   "卷号高度=46",
                          "家谱名称位置=-8", "鱼尾位置=58", "堂号位置=235", "页码行数=12"};
  for (const int length : {1, 8}) {
    for (const bool printer : {false, true}) {
      for (const char* fish : {"0", "1"}) {
        SCOPED_TRACE(QStringLiteral("length %1, %2, FISH %3")
                         .arg(length)
                         .arg(printer ? "printer" : "PDF")
                         .arg(QString::fromUtf8(fish))
                         .toStdString());
        const QStringList headings{"家谱名称=" + book.left(length), "卷号=" + volume.left(length),
                                   "堂号=" + hall.left(length),     "续修日期=" + front.left(length),
                                   "反面日期=" + back.left(length),  "地址=" + address.left(length)};
        const std::vector<LaidPage> pages =
            Print(started->stress.path(),
                  QStringList{"page-index", StressGenealogy::Name(), "--number-all",
                              printer ? "PRINT.PRINT_PDF=0" : "PRINT.PRINT_PDF=1", QStringLiteral("PRINT.FISH=%1").arg(fish)} +
                      plain + headings);
        ASSERT_FALSE(pages.empty());
        const QStringList faults = DocumentFaults(pages, 0, {address.left(length)},
                                                  {hall.left(length), front.left(length), back.left(length)});
        EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
      }
    }
  }
}

// The chart printed in the book page's frame, one page, on its A3 sheet,
// right to left and turned: every member inside the frame and clear of its
// rules, the rows spread down the frame, the turned frame on A4 landscape
// with every member, a chart without a frame inside the printable area.
TEST_F(TypedHeadingsPages, ChartPagesStandInsideTheirFrames) {
  for (const QString& h : kHeadings) {
    const qsizetype equals = h.indexOf(u'=');
    ASSERT_EQ(RunDriverIn(started->stress.path(), {"set-heading", StressGenealogy::Name(), h.left(equals), h.mid(equals + 1)})
                  .exitCode,
              0);
  }
  const QStringList defaults{"CHECK_WIFE=0", "CHECK_LISTNUM=0", "CHECK_DIFFER=0", "CHECK_HOR=0", "CHINESE=1",
                             "XWIDTH=65",    "WIDTH_TOP=250",   "DOUBLE=正面",    "PRINT.FISH=0", "PRINT.PAGE=0",
                             "打印多页=0",   "打印边框=0",      "横向边框=0",     "A3版面=0", "从右到左=0"};
  struct Case {
    const char* what;
    QStringList settings;
  };
  const Case cases[] = {
      {"one framed page", {"打印边框=1"}},
      {"framed pages right to left", {"打印多页=1", "打印边框=1", "从右到左=1"}},
      {"framed pages, turned text", {"打印多页=1", "打印边框=1", "CHECK_HOR=1"}},
      {"one A3 sheet", {"A3版面=1"}},
      {"A3 sheets", {"A3版面=1", "打印多页=1"}},
      {"A3 sheets right to left", {"A3版面=1", "打印多页=1", "从右到左=1"}},
      {"one page", {}},
      // 文字方向 turns the names and the labels on every path of the chart.
      {"one framed page, turned text", {"打印边框=1", "CHECK_HOR=1"}},
      {"framed pages right to left, turned text", {"打印多页=1", "打印边框=1", "从右到左=1", "CHECK_HOR=1"}},
      {"unframed pages, turned text", {"打印多页=1", "CHECK_HOR=1"}},
      {"unframed pages right to left, turned text", {"打印多页=1", "从右到左=1", "CHECK_HOR=1"}},
      {"one A3 sheet, turned text", {"A3版面=1", "CHECK_HOR=1"}},
      {"A3 sheets, turned text", {"A3版面=1", "打印多页=1", "CHECK_HOR=1"}},
      {"A3 sheets right to left, turned text", {"A3版面=1", "打印多页=1", "从右到左=1", "CHECK_HOR=1"}},
      {"one page, turned text", {"CHECK_HOR=1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString out;
    const std::vector<LaidPage> pages =
        Print(started->stress.path(), QStringList{"chart-pdf", StressGenealogy::Name(), StressGenealogy::Founder(), "OUT"} + defaults +
                                  c.settings,
              &out);
    ASSERT_FALSE(pages.empty());
    const QStringList faults = Faults(pages);
    EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
    EXPECT_EQ(OffArea(pages, 10), QString());
  }
  // A one-page chart in the frame fills the frame's height, not its top.
  {
    const std::vector<LaidPage> pages = Print(
        started->stress.path(), QStringList{"chart-pdf", StressGenealogy::Name(), StressGenealogy::Founder(), "OUT"} + defaults +
                            QStringList{"打印边框=1"});
    ASSERT_EQ(pages.size(), 1u);
    double lowest = 0;
    for (const LaidText& t : pages.front().texts)
      if (t.colour == QColor(Qt::black) && t.box.left() > 80 && t.box.right() < 480) lowest = std::max(lowest, t.box.bottom());
    EXPECT_GT(lowest, pages.front().paper.height() * 0.6);
  }
  // 横向边框: the page the print dialog opens on lies landscape.
  {
    QString out;
    const std::vector<LaidPage> pages = Print(
        started->stress.path(), QStringList{"chart-pdf", StressGenealogy::Name(), StressGenealogy::Founder(), "OUT"} + defaults +
                            QStringList{"打印边框=1", "横向边框=1"},
        &out);
    ASSERT_FALSE(pages.empty());
    EXPECT_GT(pages.front().paper.width(), pages.front().paper.height());
    const QStringList faults = Faults(pages);
    EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
  }
}

// The printing-house book printed straight away on a new folder, with no
// preset chosen in its form: every style and mode, both faces, holds its
// sheets clean. Its form's section is seeded, and the book-wide print
// values its preset writes are taken with it.
TEST_F(TypedHeadingsPages, HouseBookOnANewFolderHoldsEverySheetClean) {
  const struct {
    const char* what;
    QStringList options;
  } kModes[] = {
      {"苏式带资料", {"CHECK_RADIO=0"}},
      {"苏式带世系", {"CHECK_RADIO=1"}},
      {"苏式普通", {"CHECK_RADIO=2"}},
      {"欧式分栏", {"CHECK_RADIO=3"}},
      {"欧式资料", {"CHECK_RADIO=4"}},
      {"小五代", {"--mode", "1", "--layout-pass"}},
      {"直系", {"--mode", "2", "--branch", StressGenealogy::Founder()}},
  };
  const QStringList headings{"家谱名称=" + Heading("家谱名称"), "卷号=" + Heading("卷号"), "堂号=" + Heading("堂号"),
                             "中缝=" + Heading("续修日期"), "世系=" + Heading("反面日期")};
  for (const auto& m : kModes) {
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string(m.what) + (printer ? ", printer" : ", PDF"));
      QStringList args{"house-book", StressGenealogy::Name()};
      args << m.options;
      if (printer) args << "--printer";
      const std::vector<LaidPage> pages = Print(started->stress.path(), args + headings);
      const QStringList faults = Faults(pages);
      EXPECT_TRUE(faults.isEmpty()) << pages.size() << " sheets, " << Shown(faults);
      EXPECT_EQ(OffArea(pages, 0), QString());
    }
  }
}

}  // namespace

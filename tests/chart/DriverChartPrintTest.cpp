// clanbook-driver chart-pdf: 打印世系图 of a branch into a PDF file, with
// the pages, print jobs, boxes, labels and frames the run produced.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "DriverChartFixture.h"
#include "DriverProcess.h"
#include "PageLayout.h"
#include "VisualCompare.h"

namespace {

// The fixture's genealogy with 陈戊 below 陈乙 and the book's headings.
class DriverChartPrint : public DriverChartFixture {
 protected:
  void SetUp() override {
    DriverChartFixture::SetUp();
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈乙", "陈戊", "男"}), 0);
    const char* headings[][2] = {{"家谱名称", "陈氏宗谱"}, {"卷号", "卷一"},          {"堂号", "颍川堂"},
                                 {"续修日期", "二〇二六年"}, {"反面日期", "丙午年"}, {"地址", "福建"}};
    for (const auto& [name, value] : headings) ASSERT_EQ(Driver({"set-heading", "陈氏", name, value}), 0);
  }
  // chart-pdf of 陈父's branch into out.pdf with the settings given.
  QStringList Print(const QStringList& settings, int exitCode = 0) {
    const ProcessOutput run =
        RunDriverWithLayoutIn(dir.path(), QStringList{"chart-pdf", "陈氏", "陈父", pdf()} + settings);
    EXPECT_EQ(run.exitCode, exitCode) << run.out.toStdString();
    return run.Lines();
  }
  static QStringList With(const QStringList& lines, const QString& prefix) {
    QStringList found;
    for (const QString& line : lines)
      if (line.startsWith(prefix)) found << line;
    return found;
  }
  QString pdf() const { return dir.filePath("out.pdf"); }
  // A run refused before anything is printed: its box names the field.
  static void ExpectRefusedNaming(const QStringList& lines, const char* field) {
    EXPECT_TRUE(lines.contains(QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(QString::fromUtf8(field))))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(With(lines, "pages=").isEmpty()) << lines.join('\n').toStdString();
  }
  // A run stores its keyed settings: each case starts from the defaults.
  static QStringList Defaults() {
    return {"CHECK_WIFE=0", "CHECK_LISTNUM=0", "CHECK_DIFFER=0", "CHECK_HOR=0",  "CHINESE=1",
            "XWIDTH=65",    "WIDTH_TOP=250",   "DOUBLE=正面",    "PRINT.FISH=0", "PRINT.PAGE=0"};
  }
};

TEST_F(DriverChartPrint, OnePagePrintShowsTheWholeBranch) {
  const QStringList lines = Print({});
  EXPECT_EQ(With(lines, "pages="), QStringList{"pages=1"});
  EXPECT_EQ(With(lines, "jobs="), QStringList{"jobs=1"});
  EXPECT_EQ(With(lines, "page="), QStringList{"page=1|陈丙|陈丁|陈甲|陈戊|陈乙|陈父"});
  EXPECT_EQ(With(lines, "unplaced="), QStringList{"unplaced="});
  EXPECT_TRUE(lines.contains("label=1|一世|100|450")) << lines.join('\n').toStdString();
  EXPECT_TRUE(With(lines, "frame=").isEmpty());
  EXPECT_TRUE(QFile::exists(pdf()));
}

TEST_F(DriverChartPrint, SingleJobFlagSplitsPrintJobsNotTheFile) {
  struct Case {
    QStringList settings;
    QString jobs;
  };
  const QStringList paged{"打印多页=1", "PAGE_WIDTH=800", "CONTENT.PRINT_SINGLE=MULTI"};
  const Case cases[] = {
      {paged + QStringList{"CONTENT.PRINT_ADOBE=1"}, "jobs=1"},
      {paged + QStringList{"CONTENT.PRINT_ADOBE=0"}, "jobs=2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.join(' ').toStdString());
    const QStringList lines = Print(c.settings);
    EXPECT_EQ(With(lines, "pages="), QStringList{"pages=2"}) << lines.join('\n').toStdString();
    EXPECT_EQ(With(lines, "jobs="), QStringList{c.jobs});
    const ProcessOutput info = RunProgram("pdfinfo", {pdf()});
    EXPECT_TRUE(info.out.contains(QRegularExpression("Pages:\\s+2"))) << info.out.toStdString();
  }
}

TEST_F(DriverChartPrint, PagedPrintRepeatsTheContinuingAncestors) {
  // 陈丁 does not fit beside 陈丙: 陈甲's branch ends the page, 陈父 goes on
  // on the next one over 陈乙's.
  const QStringList lines = Print({"打印多页=1", "PAGE_WIDTH=800"});
  EXPECT_EQ(With(lines, "page="), QStringList({"page=1|陈丙|陈丁|陈甲|陈父", "page=2|陈戊|陈乙|陈父"}))
      << lines.join('\n').toStdString();
  EXPECT_EQ(With(lines, "unplaced="), QStringList{"unplaced="});
}

TEST_F(DriverChartPrint, FramesNumberTheirPages) {
  struct Case {
    QStringList settings;
    QStringList frames;
  };
  // A frame 47 mm wide holds one box on a front page, and a column step
  // on the one that fills it, left of the labels at the size 50.
  // Every case sets what the others change: key.ini keeps what a run wrote.
  const QStringList framed{"打印多页=1",        "打印边框=1",         "SPRINT.WIDTH=47", "WIDTH=50",
                           "PRINT.PAGE=0",      "PRINT.PRINT_DELETE_PAGE=0", "DOUBLE=正面",
                           "SPRINT.PRINT_PAGE=1"};
  const Case cases[] = {
      {framed, {"frame=1|PaintFrontFrame|1", "frame=2|PaintBackFrame|2"}},
      {framed + QStringList{"PRINT.PAGE=1"}, {"frame=1|PaintFrontFrame|一", "frame=2|PaintBackFrame|二"}},
      {framed + QStringList{"PRINT.PRINT_DELETE_PAGE=1"}, {"frame=1|PaintFrontFrame|", "frame=2|PaintBackFrame|"}},
      {framed + QStringList{"横向边框=1"},
       {"frame=1|PaintFrontHorizontalFrame|", "frame=2|PaintBackHorizontalFrame|"}},
      {framed + QStringList{"DOUBLE=反面", "SPRINT.PRINT_PAGE=7"},
       {"frame=1|PaintBackFrame|7", "frame=2|PaintFrontFrame|8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.join(' ').toStdString());
    const QStringList lines = Print(c.settings);
    EXPECT_EQ(With(lines, "frame="), c.frames) << lines.join('\n').toStdString();
  }
}

// A paged print whose fresh page cannot take a pass's first box would stop
// with pages printed and members left out: the run refuses it before a page
// is printed, naming the field to change (页面宽度 where no left margin
// keeping the labels on the paper leaves room, 左边距 where one does; on the
// narrow frame 世代边距, or 横向间距 where a closer step gets through); values
// that leave room print every member.
TEST_F(DriverChartPrint, PagesTooNarrowForAPassAreRefusedNamingTheField) {
  const struct {
    QStringList settings;
    const char* field;  // nullptr: printed
  } cases[] = {{{"PAGE_WIDTH=10"}, "页面宽度"},
               {{"PAGE_WIDTH=800", "左边距=301"}, "左边距"},
               {{"PAGE_WIDTH=800", "左边距=301", "从右到左=1"}, "左边距"},
               {{"PAGE_WIDTH=800", "左边距=300"}, nullptr},
               {{"PAGE_WIDTH=800", "左边距=300", "从右到左=1"}, nullptr},
               {{"打印边框=1", "SPRINT.WIDTH=47", "世代边距=100"}, "世代边距"},
               {{"打印边框=1", "SPRINT.WIDTH=47", "CHINESE=0"}, "横向间距"},
               {{"打印边框=1", "SPRINT.WIDTH=47", "CHECK_HOR=1", "XWIDTH=20"}, "横向间距"},
               {{"打印边框=1", "SPRINT.WIDTH=47"}, nullptr},
               {{"打印边框=1", "SPRINT.WIDTH=47", "DOUBLE=反面"}, nullptr}};
  const QStringList base{"打印多页=1", "打印边框=0",      "PAGE_WIDTH=4000", "左边距=250", "世代边距=0", "从右到左=0",
                         "字体大小=50", "SPRINT.WIDTH=178", "SPRINT.PRINT_PAGE=1"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.join(' ').toStdString());
    QFile::remove(pdf());
    const QStringList lines = Print(Defaults() + base + c.settings, c.field ? 1 : 0);
    EXPECT_TRUE(With(lines, "box: ").filter("内容无法排入页面").isEmpty()) << lines.join('\n').toStdString();
    if (c.field) {
      ExpectRefusedNaming(lines, c.field);
      EXPECT_FALSE(QFile::exists(pdf()));
      continue;
    }
    EXPECT_EQ(With(lines, "unplaced="), QStringList{"unplaced="}) << lines.join('\n').toStdString();
  }
}

// Unframed pages (打印多页) set their generation labels 150 units and 世代边距
// left of 左边距: a left margin or label margin that leaves them off the
// paper is refused, naming the field, before a page is printed; one that
// leaves them room prints them on the paper.
TEST_F(DriverChartPrint, PagedLabelsOffThePaperAreRefusedNamingTheField) {
  const struct {
    QStringList settings;
    const char* field;  // nullptr: printed
  } cases[] = {{{"左边距=0"}, "左边距"},
               {{"左边距=149"}, "左边距"},
               {{"左边距=250", "世代边距=101"}, "世代边距"},
               {{"左边距=150"}, nullptr},
               {{"左边距=250", "世代边距=100"}, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.join(' ').toStdString());
    QFile::remove(pdf());
    const QStringList lines = Print(Defaults() + QStringList{"打印多页=1", "PAGE_WIDTH=800", "世代边距=0"} + c.settings,
                                    c.field ? 1 : 0);
    if (c.field) {
      ExpectRefusedNaming(lines, c.field);
      continue;
    }
    const QStringList labels = With(lines, "label=");
    ASSERT_FALSE(labels.isEmpty()) << lines.join('\n').toStdString();
    for (const QString& label : labels) EXPECT_GE(label.section(u'|', 2, 2).toInt(), 0) << label.toStdString();
  }
}

// A framed page (47 mm wide) takes its first box and, a column step on, the
// box that fills it, left of the generation labels set upright inside its
// inner right rule: a text size or column spacing at which that second
// column would reach the labels is refused, naming the field, before a page
// is printed; one that leaves room prints every box clear of the labels.
// So are the connectors, which 名称横向间距 moves right of the columns.
TEST_F(DriverChartPrint, FramedColumnsOverTheLabelsAreRefusedNamingTheField) {
  const struct {
    QStringList settings;
    const char* field;  // nullptr: printed
  } cases[] = {{{"WIDTH=97"}, "字体大小"},
               {{"WIDTH=65"}, "横向间距"},
               {{"WIDTH=50", "XWIDTH=195"}, "横向间距"},
               {{"WIDTH=50", "DOUBLE=反面"}, nullptr},
               {{"WIDTH=58"}, nullptr},
               {{"WIDTH=40", "WIDTH_NAME_3=-100"}, nullptr},
               {{"WIDTH=45", "WIDTH_NAME_3=-100"}, "名称横向间距"}};
  const QStringList framed{"打印多页=1", "打印边框=1",  "SPRINT.WIDTH=47", "PRINT.PRINT_DELETE_PAGE=0", "SPRINT.PRINT_PAGE=1",
                           "XWIDTH=65",  "DOUBLE=正面", "WIDTH_NAME_3=0"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.join(' ').toStdString());
    const QStringList lines = Print(Defaults() + framed + c.settings, c.field ? 1 : 0);
    if (c.field) {
      ExpectRefusedNaming(lines, c.field);
      continue;
    }
    // box=page|name|x|y|columns and label=page|text|x|y: a box of one
    // column is twice the text size wide.
    const int size = c.settings.first().section(u'=', 1).toInt();
    // The connector through a box's first column stands 名称横向间距 left of
    // the column's middle.
    int shift = 0;
    for (const QString& setting : c.settings)
      if (setting.startsWith(QStringLiteral("WIDTH_NAME_3="))) shift = setting.section(u'=', 1).toInt();
    std::map<int, int> labelX;
    for (const QString& label : With(lines, "label="))
      labelX[label.section(u'|', 0, 0).section(u'=', 1).toInt()] = label.section(u'|', 2, 2).toInt();
    const QStringList boxes = With(lines, "box=");
    ASSERT_FALSE(boxes.isEmpty()) << lines.join('\n').toStdString();
    for (const QString& box : boxes) {
      const int page = box.section(u'|', 0, 0).section(u'=', 1).toInt();
      ASSERT_TRUE(labelX.count(page)) << box.toStdString();
      EXPECT_LE(box.section(u'|', 2, 2).toInt() + std::max(2 * size, size - shift), labelX[page])
          << box.toStdString();
    }
  }
}

// The fixture with 陈大有才, a four-glyph name, under 陈父, and his son 陈小.
class DriverLongNameChart : public DriverChartPrint {
 protected:
  void SetUp() override {
    DriverChartPrint::SetUp();
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈大有才", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈大有才", "陈小", "男"}), 0);
  }
};

// A parent's line to its children starts below where its text ends: the
// fixed start under the row clears three glyphs at the preset size, not
// 陈大有才's four, nor three at a larger size. It ends above where the
// child's text begins, however far 名称底部间距 moves it down, and in the
// compact rows (紧凑排列) crosses below the parent's neighbours' texts too. A text reaching past that
// point, where the line ends above the children's boxes (a name too large
// for its row, or a spouse column too long), is refused, naming the field,
// before a page is printed.
TEST_F(DriverLongNameChart, ParentsLinesStartBelowTheirTextOrTheSizeIsRefused) {
  const struct {
    QStringList settings;
    const char* field;  // nullptr: printed
  } cases[] = {{{}, nullptr},
               {{"WIDTH=75", "YWIDTH=250"}, nullptr},
               {{"CHECK_LISTNUM=1"}, nullptr},
               {{"打印多页=1"}, nullptr},
               {{"WIDTH_NAME_2=100"}, nullptr},
               {{"CHECK_DIFFER=1", "WIDTH_NAME_2=-100"}, "名称底部间距"},
               {{"CHECK_DIFFER=1", "CHECK_WIFE=1"}, nullptr},
               {{"WIDTH=75"}, "字体大小"},
               {{"打印多页=1", "WIDTH=130"}, "字体大小"},
               {{"CHECK_WIFE=1", "WIDTH_WIFE=195"}, "配偶字体大小"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.join(' ').toStdString());
    // Every case sets what the others change: key.ini keeps what a run wrote.
    const QStringList settings =
        Defaults() +
        QStringList{"打印多页=0",  "WIDTH=65",       "WIDTH_WIFE=65", "WIDTH_LISTNUM=65",
                    "YWIDTH=197", "WIDTH_NAME_2=0", "WIDTH_NAME=0"} +
        c.settings;
    const QStringList lines = Print(settings, c.field ? 1 : 0);
    if (c.field) {
      ExpectRefusedNaming(lines, c.field);
      continue;
    }
    QFile file(pdf() + ".layout");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(pages.empty());
    for (const LaidPage& page : pages) {
      const QStringList faults = LayoutFaults(page, 0);
      EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
  }
}

// A text size below the smallest legible one sets a name's glyphs on one
// another and on its connectors: the run refuses it, naming the field,
// before a page is printed; a spouse's or rank's size only where they are
// printed.
TEST_F(DriverChartPrint, IllegibleTextSizesAreRefusedNamingTheField) {
  const struct {
    QStringList settings;
    const char* field;  // nullptr: printed
  } cases[] = {{{"字体大小=1"}, "字体大小"},
               {{"字体大小=1", "打印多页=1", "PAGE_WIDTH=800"}, "字体大小"},
               {{"配偶字体大小=2", "CHECK_WIFE=1"}, "配偶字体大小"},
               {{"排行字体大小=3", "CHECK_LISTNUM=1"}, "排行字体大小"},
               {{"配偶字体大小=2", "排行字体大小=3"}, nullptr},
               {{"字体大小=40"}, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.join(' ').toStdString());
    const QStringList base{"字体大小=65", "配偶字体大小=65", "排行字体大小=65", "打印多页=0"};
    const QStringList lines = Print(Defaults() + base + c.settings, c.field ? 1 : 0);
    if (c.field) {
      EXPECT_TRUE(lines.contains(QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(QString::fromUtf8(c.field))))
          << lines.join('\n').toStdString();
    }
    EXPECT_EQ(With(lines, "pages=").isEmpty(), c.field != nullptr) << lines.join('\n').toStdString();
  }
}

// A framed paged print spreads its rows down the frame but never sets them
// closer than 竖向间距, and unframed pages set them as they are: rows that at
// that spacing (from 顶边距) reach past the frame's foot or the paper's
// printable foot would leave the deepest generations off the page, and are
// refused before a page is printed, naming 竖向间距 (or 顶边距 where the
// rows fit started under the top rules or the paper's top); rows that fit
// print inside the frame and on the paper, and a one-page chart is drawn
// smaller instead.
TEST_F(DriverChartPrint, RowsPastTheFootAreRefusedNamingTheField) {
  const struct {
    QStringList settings;
    const char* field;  // nullptr: printed
  } cases[] = {{{"YWIDTH=1000"}, "竖向间距"},
               {{"YWIDTH=1000", "A3版面=1"}, "竖向间距"},
               {{"WIDTH_TOP=5000"}, "顶边距"},
               {{"YWIDTH=900"}, nullptr},
               {{"YWIDTH=1000", "打印多页=0"}, nullptr},
               {{"打印边框=0", "PAGE_WIDTH=800", "YWIDTH=1200"}, "竖向间距"},
               {{"打印边框=0", "PAGE_WIDTH=800", "WIDTH_TOP=8000"}, "顶边距"},
               {{"打印边框=0", "PAGE_WIDTH=800", "YWIDTH=1000"}, nullptr}};
  const QStringList base{"打印多页=1", "打印边框=1",    "A3版面=0",   "PAGE_WIDTH=4000", "字体大小=50",
                         "YWIDTH=197", "SPRINT.WIDTH=178", "SPRINT.PRINT_PAGE=1"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.join(' ').toStdString());
    QFile::remove(pdf());
    QFile::remove(pdf() + ".layout");
    const QStringList lines = Print(Defaults() + base + c.settings, c.field ? 1 : 0);
    if (c.field) {
      ExpectRefusedNaming(lines, c.field);
      EXPECT_FALSE(QFile::exists(pdf()));
      continue;
    }
    EXPECT_EQ(With(lines, "unplaced="), QStringList{"unplaced="}) << lines.join('\n').toStdString();
    const QStringList faults = PdfLayoutFaults(pdf());
    EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
  }
}

TEST_F(DriverChartPrint, RefusesWithoutTheMemberInTheTree) {
  const ProcessOutput run = RunDriverIn(dir.path(), {"chart-pdf", "陈氏", "无此人", pdf()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.contains("请在左边窗口树选择族人！")) << run.out.toStdString();
}


// The chart's routines through the print surface's draw command.
TEST(DriverChartDraw, ChartRoutinesDrawInDeviceUnits) {
  struct Case {
    QStringList args;
    QStringList expected;  // lines that must be among the output
  };
  const Case cases[] = {
      {{"PrintLabelColumns", "100", "200", "65", "12", "一世", "20", "20"},
       {"result=100"}},
      {{"FillQuad", "100", "200", "100", "260", "125", "260", "155", "200"}, {}},
      {{"PrintColumns", "100", "200", "10", "10", "张三李四王五赵六孙七周八", "10", "10"},
       {"result=97", "columns=1"}},
      {{"PrintTurnedColumns", "100", "200", "10", "10", "张三李四王1950", "10", "10"},
       {"columns=1", "endX=110"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.first().toStdString());
    const ProcessOutput run = RunDriver(QStringList{"draw"} + c.args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    for (const QString& line : c.expected) EXPECT_TRUE(run.Lines().contains(line)) << run.out.toStdString();
    if (c.args.first() == u"FillQuad") {
      EXPECT_TRUE(run.out.contains("polygon @600 833,1666 833,2166 1041,2166 1291,1666")) << run.out.toStdString();
    }
    if (c.args.first() == u"PrintLabelColumns") {
      EXPECT_TRUE(run.out.contains("833,1666")) << run.out.toStdString();
      EXPECT_TRUE(run.out.contains("833,1726")) << run.out.toStdString();
    }
  }
}

// The printed pages of the fixture compared with their blessed pictures, and
// the text of a page in drawing order.
TEST_F(DriverChartPrint, PagesLookLikeTheirBlessedPictures) {
  struct Case {
    const char* name;
    QStringList settings;
    int page;
  };
  // Framed pages on the large sheets their frames are laid out for, the
  // chart's rows moved down into the frame.
  const QStringList su{"打印边框=1", "打印多页=1", "PAPER=1500x2250", "WIDTH_TOP=1300", "PRINT.FISH=1"};
  const Case cases[] = {
      {"chart-print-one-page", {"CHECK_WIFE=1", "CHECK_LISTNUM=1", "XWIDTH=130"}, 1},
      {"chart-print-framed-front", su + QStringList{"DOUBLE=正面"}, 1},
      {"chart-print-framed-back", su + QStringList{"DOUBLE=反面", "PRINT.PAGE=1"}, 1},
      {"chart-print-horizontal-frame",
       {"打印边框=1", "横向边框=1", "PAPER=2250x1500", "WIDTH_TOP=1300", "DOUBLE=正面"}, 1},
      {"chart-print-compact", {"CHECK_DIFFER=1", "CHINESE=0", "XWIDTH=130"}, 1},
      {"chart-print-text-direction", {"CHECK_HOR=1", "CHECK_WIFE=1", "XWIDTH=300"}, 1},
      // Paged with turned text: the labels from the left margin, on the paper.
      {"chart-print-paged-turned-labels", {"打印多页=1", "PAGE_WIDTH=800", "CHECK_HOR=1", "XWIDTH=300"}, 1},
      // The A3 sheet of a new folder's printing-house form (普通设置).
      {"chart-print-a3", {"打印多页=1", "A3版面=1", "PAPER=1190x842"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Print(Defaults() + c.settings);
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf(), c.page, kVisualPageDpi), QString::fromUtf8(c.name)));
  }
}

// The A3 sheet with a new folder's printing-house values: the fish tail
// below the book name, the hall name ending above the frame's foot, the
// chart's generations inside the frame and down it; a hall name that
// crowds the fold is set smaller with its other texts.
TEST_F(DriverChartPrint, TheA3SheetPlacesItsHeadingsAndChartInsideItsFrame) {
  const QStringList lines = Print(Defaults() + QStringList{"打印多页=1", "A3版面=1", "PAPER=1190x842"});
  EXPECT_TRUE(With(lines, "box: ").isEmpty()) << lines.join('\n').toStdString();
  QFile dump(pdf() + QStringLiteral(".layout"));
  ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
  const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
  ASSERT_EQ(pages.size(), 1u);
  const LaidPage& page = pages.front();
  double top = page.paper.height(), bottom = 0;
  for (const LaidRule& r : page.rules)
    if (r.line.dy() == 0 && r.line.length() > page.paper.width() / 2) {
      top = std::min(top, r.line.y1());
      bottom = std::max(bottom, r.line.y1());
    }
  ASSERT_LT(top, bottom);
  double titleEnd = 0, tailTop = page.paper.height(), deepestName = 0;
  for (const LaidFill& f : page.fills)
    if (f.colour == QColor(Qt::black)) tailTop = std::min(tailTop, f.shape.boundingRect().top());
  for (const LaidText& t : page.texts) {
    if (t.text == QStringLiteral("谱")) titleEnd = t.box.bottom();
    if (t.text == QStringLiteral("川") || t.text == QStringLiteral("堂")) {
      EXPECT_LT(t.box.bottom(), bottom) << "the hall name below the frame";
    }
    if (t.text.size() == 1 && QStringLiteral("父甲乙丙丁戊").contains(t.text)) {
      EXPECT_GT(t.box.top(), top) << "a name above the frame";
      deepestName = std::max(deepestName, t.box.bottom());
    }
  }
  EXPECT_LT(titleEnd, tailTop) << "the book name runs into the fish tail";
  EXPECT_GT(deepestName, top + (bottom - top) * 2 / 3);

  // A hall name of eighteen glyphs: the fold sets its texts smaller rather
  // than cut them, and has nothing to report.
  ASSERT_EQ(Driver({"set-heading", "陈氏", "堂号", "颍川堂颍川堂颍川堂颍川堂颍川堂颍川堂"}), 0);
  const QStringList crowded = Print(Defaults() + QStringList{"打印多页=1", "A3版面=1", "PAPER=1190x842"});
  EXPECT_TRUE(With(crowded, "box: ").isEmpty()) << crowded.join('\n').toStdString();
  QFile crowdedDump(pdf() + QStringLiteral(".layout"));
  ASSERT_TRUE(crowdedDump.open(QIODevice::ReadOnly));
  const std::vector<LaidPage> crowdedPages = ReadLayoutText(QString::fromUtf8(crowdedDump.readAll()));
  ASSERT_EQ(crowdedPages.size(), 1u);
  EXPECT_EQ(std::count_if(crowdedPages.front().texts.begin(), crowdedPages.front().texts.end(),
                          [](const LaidText& t) { return t.text == QStringLiteral("颍"); }),
            6);
}

// The A3 sheet under long headings: the fish tail and hall name move, else
// the fold's texts are set smaller, so both dates stand whole in the fold
// rather than cut with room left free, and nothing is reported.
TEST_F(DriverChartPrint, TheA3SheetsDatesStandWholeUnderLongHeadings) {
  const char* headings[][2] = {{"家谱名称", "林氏西河世德族谱"}, {"卷号", "第十二卷"}, {"堂号", "东岩九牧西河世泽"},
                               {"续修日期", "甲辰年冬月续修"},  {"反面日期", "二〇二四年冬续修"}};
  for (const auto& [name, value] : headings) ASSERT_EQ(Driver({"set-heading", "陈氏", name, value}), 0);
  const QStringList lines = Print(Defaults() + QStringList{"打印多页=1", "A3版面=1", "PAPER=1190x842"});
  EXPECT_TRUE(With(lines, "box: ").isEmpty()) << lines.join('\n').toStdString();
  QFile dump(pdf() + QStringLiteral(".layout"));
  ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
  const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
  ASSERT_EQ(pages.size(), 1u);
  // The fold's glyphs, in the order drawn: between the uprights nearest the
  // sheet's middle.
  const LaidPage& page = pages.front();
  std::vector<double> uprights;
  for (const LaidRule& r : page.rules)
    if (std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) > page.paper.height() / 2 &&
        std::abs(r.line.x1() - page.paper.width() / 2) < page.paper.width() / 6)
      uprights.push_back(r.line.x1());
  ASSERT_GE(uprights.size(), 2u);
  const auto [left, right] = std::minmax_element(uprights.begin(), uprights.end());
  std::vector<const LaidText*> fold;
  for (const LaidText& t : page.texts)
    if (t.box.center().x() > *left && t.box.center().x() < *right) fold.push_back(&t);
  std::sort(fold.begin(), fold.end(), [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
  QString text;
  for (const LaidText* t : fold) text += t->text;
  for (const char* date : {"甲辰年冬月续修", "二〇二四年冬续修"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(date))) << date << " not whole in " << text.toStdString();
}

// A turned frame's band is fitted for the headings as the upright pages'
// strip is: a volume and date that together run past the hall name at
// their size are set smaller and stand whole, nothing said; a date or
// volume the band cannot hold even at the smallest size is left out whole,
// none of its glyphs printed, and the run names its own field rather than
// the hall name's place, which the run has already moved.
TEST_F(DriverChartPrint, ATurnedFramesHeadingsStandWholeOrAreLeftOutAndNamed) {
  const QString longDate = QStringLiteral("甲辰岁冬月吉日重修").repeated(30);
  const QString longVolume = QStringLiteral("之上卷帙").repeated(60);
  struct Case {
    const char* what;
    QString volume;
    QString date;
    const char* named;  // the field the run names; nullptr: nothing said
    QString leftOut;    // a glyph of the heading left out
  };
  const Case cases[] = {
      {"a volume and date past the hall name", QStringLiteral("之上二三"), QStringLiteral("2024年"), nullptr, {}},
      {"a date longer than the band", QStringLiteral("之上二三"), longDate, "续修日期", QStringLiteral("吉")},
      {"a volume longer than the band", longVolume, QStringLiteral("2024年"), "卷号", QStringLiteral("帙")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList headings{"家谱名称=西河林氏大宗族谱", "卷号=" + c.volume, "堂号=敦本颍川世德",
                               "续修日期=" + c.date};
    for (const QString& h : headings)
      ASSERT_EQ(Driver({"set-heading", "陈氏", h.section(u'=', 0, 0), h.section(u'=', 1)}), 0);
    const QStringList lines = Print(Defaults() + QStringList{"打印边框=1", "横向边框=1", "PAPER=2250x1500",
                                                             "WIDTH_TOP=1300", "DOUBLE=正面"});
    const QStringList boxes = With(lines, "box: ");
    if (c.named)
      EXPECT_TRUE(boxes.contains(QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(QString::fromUtf8(c.named))))
          << lines.join('\n').toStdString();
    else
      EXPECT_TRUE(boxes.isEmpty()) << lines.join('\n').toStdString();
    EXPECT_FALSE(boxes.contains(QStringLiteral("box: 族谱编印|堂号位置设置不正确，请修改！")));
    QFile dump(pdf() + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_EQ(pages.size(), 1u);
    const QStringList faults = LayoutFaults(pages.front());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
    QString drawn;
    for (const LaidText& t : pages.front().texts) drawn += t.text;
    for (const QString& whole : {QStringLiteral("西河林氏大宗族谱"), QStringLiteral("敦本颍川世德"), c.volume, c.date})
      if (c.leftOut.isEmpty() || !whole.contains(c.leftOut)) {
        EXPECT_TRUE(drawn.contains(whole)) << whole.toStdString() << " not whole in " << drawn.toStdString();
      }
    if (!c.leftOut.isEmpty()) {
      EXPECT_FALSE(drawn.contains(c.leftOut)) << drawn.toStdString();
    }
  }
}

// A paged print in the book's frame on the A4 page a new folder's form
// lays out, front and back: the fold's headings stand one after another
// (the fish tail below the book name), the hall name ends inside the frame,
// no glyph lies on another or on a frame rule, the labels stay inside the
// frame, and the generations spread down the frame rather than crowding
// its top.
TEST_F(DriverChartPrint, AFramedPagedPrintFillsItsFrameOnAnA4Page) {
  for (const char* side : {"正面", "反面"}) {
    SCOPED_TRACE(side);
    const QStringList lines =
        Print(Defaults() + QStringList{"打印多页=1", "打印边框=1", QStringLiteral("DOUBLE=%1").arg(QString::fromUtf8(side))});
    EXPECT_TRUE(With(lines, "box: ").isEmpty()) << lines.join('\n').toStdString();
    QFile dump(pdf() + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_EQ(pages.size(), 1u);
    const LaidPage& page = pages.front();
    EXPECT_LT(page.paper.width(), 600);  // A4
    const QStringList faults = LayoutFaults(page);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
    // The frame's outer rules: the longest horizontal ones.
    double top = page.paper.height(), bottom = 0;
    for (const LaidRule& r : page.rules)
      if (r.line.dy() == 0 && r.line.length() > page.paper.width() / 2) {
        top = std::min(top, r.line.y1());
        bottom = std::max(bottom, r.line.y1());
      }
    ASSERT_LT(top, bottom);
    double deepestName = 0;
    for (const LaidText& t : page.texts) {
      if (t.text == QStringLiteral("颍") || t.text == QStringLiteral("川") || t.text == QStringLiteral("堂")) {
        EXPECT_LT(t.box.bottom(), bottom) << "the hall name below the frame";
      }
      if (t.text == QStringLiteral("戊")) deepestName = t.box.bottom();
    }
    // 陈戊 is of the last generation printed: it stands in the lower part of the frame.
    EXPECT_GT(deepestName, top + (bottom - top) * 2 / 3);
  }
}

// The rank words over the boxes keep clear of the lines that join parents
// and children, and of the names, at the rank size of the dialog's defaults
// and of its preset, with the boxes spread and close together.
TEST_F(DriverChartPrint, RankWordsStandClearOfTheConnectorsAndTheNames) {
  const QStringList cases[] = {
      {"XWIDTH=130"},
      {"WIDTH_LISTNUM=30"},
      {"WIDTH_LISTNUM=90", "YWIDTH=150"},
      {"CHECK_WIFE=1"},
      {"CHECK_DIFFER=1"},
      {"打印多页=1"},
      {"CHECK_HOR=1", "XWIDTH=300"},
  };
  for (const QStringList& settings : cases) {
    SCOPED_TRACE(settings.join(' ').toStdString());
    Print(Defaults() + QStringList{"CHECK_LISTNUM=1", "WIDTH_LISTNUM=65", "YWIDTH=197"} + settings);
    QFile file(pdf() + ".layout");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(pages.empty());
    int ranks = 0;
    for (const LaidPage& page : pages) {
      for (const LaidText& t : page.texts) ranks += QStringLiteral("长次子女").contains(t.text);
      const QStringList faults = LayoutFaults(page, 0);
      EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
    EXPECT_GE(ranks, 7) << "长子 and 次子 under 陈甲, 子 under 陈乙, 子 and 女 under 陈父";
  }
}

// A one-page chart with its text turned sets its generation labels right
// of the boxes, clear of the line through the last column as well, which
// 名称横向间距 moves right of its text.
TEST_F(DriverChartPrint, TurnedLabelsStandClearOfTheLastColumnsConnector) {
  // At 字体大小 50 the line from 陈乙 down to 陈戊 starts beside the second
  // glyph of her row's label.
  const QStringList cases[] = {{"XWIDTH=300"},
                               {"XWIDTH=300", "WIDTH=50", "WIDTH_NAME_3=-100"},
                               {"WIDTH=50", "WIDTH_NAME_3=-100"},
                               {"XWIDTH=300", "WIDTH_NAME_3=-100"},
                               {"XWIDTH=300", "WIDTH=50", "WIDTH_NAME_3=100"}};
  for (const QStringList& settings : cases) {
    SCOPED_TRACE(settings.join(' ').toStdString());
    // A page width the chart reaches past: the labels stand right of its last box.
    const QStringList lines =
        Print(Defaults() + QStringList{"CHECK_HOR=1", "PAGE_WIDTH=800", "WIDTH=65", "WIDTH_NAME_3=0"} + settings);
    EXPECT_EQ(With(lines, "pages="), QStringList{"pages=1"}) << lines.join('\n').toStdString();
    QFile file(pdf() + ".layout");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const LaidPage& page : ReadLayoutText(QString::fromUtf8(file.readAll()))) {
      const QStringList faults = LayoutFaults(page, 0);
      EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
  }
}

// The fixture with 字辈 for its generations and forty children under 陈乙:
// a chart far wider than an A4 page, whose labels are longer than a row.
class DriverWideChart : public DriverChartPrint {
 protected:
  void SetUp() override {
    DriverChartPrint::SetUp();
    for (int i = 0; i < 40; ++i)
      ASSERT_EQ(Driver({"add-member", "陈氏", "陈乙", QStringLiteral("陈%1").arg(QChar(0x4E00 + 0x100 + i)), "男"}), 0);
    ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                                     "insert into bf (bname,gene,name) values ('陈氏',1,'德'),('陈氏',2,'文章'),"
                                     "('陈氏',3,'学')"}).exitCode,
              0);
  }
  // The words pdftotext finds on page 1, with their boxes in points.
  struct Word {
    QString text;
    QRectF box;
  };
  std::vector<Word> Words() const {
    const ProcessOutput run = RunProgram("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf(), "-"});
    static const QRegularExpression kWord(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    std::vector<Word> words;
    for (auto m = kWord.globalMatch(run.out); m.hasNext();) {
      const QRegularExpressionMatch w = m.next();
      words.push_back({w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                             QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
    }
    return words;
  }
};

TEST_F(DriverWideChart, AOnePageChartTooWideForThePageIsMadeSmaller) {
  const QStringList lines = Print({});
  EXPECT_EQ(With(lines, "pages="), QStringList{"pages=1"});
  ASSERT_EQ(With(lines, "scale=").size(), 1);
  const double scale = With(lines, "scale=").first().mid(6).toDouble();
  EXPECT_LT(scale, 1.0);
  EXPECT_GT(scale, 0.35);
  EXPECT_EQ(With(lines, "unplaced="), QStringList{"unplaced="});
  // Every glyph on the A4 page (595 x 842 points), every member's name there.
  int surnames = 0;
  for (const Word& word : Words()) {
    EXPECT_TRUE(QRectF(0, 0, 595, 842).contains(word.box)) << word.text.toStdString();
    surnames += int(word.text.count(u'陈'));
  }
  EXPECT_EQ(surnames, 6 + 40);
}

TEST_F(DriverWideChart, AChartThatWouldBecomeTooSmallToReadIsRefused) {
  const QStringList lines = Print({"PAPER=200x842"}, 1);
  EXPECT_TRUE(!With(lines, "box: ").filter("世系图太大，一页放不下，请选择打印多页或减少打印世代数！").isEmpty())
      << lines.join('\n').toStdString();
  EXPECT_TRUE(With(lines, "pages=").isEmpty()) << "nothing is printed";
}

TEST_F(DriverWideChart, PagesWithLabelsAndSiblingsLookLikeTheirBlessedPictures) {
  struct Case {
    const char* name;
    QStringList settings;
  };
  const Case cases[] = {
      {"chart-print-labels-one-page", {}},
      {"chart-print-labels-paged-framed",
       {"打印边框=1", "打印多页=1", "PAPER=1500x2250", "WIDTH_TOP=1300", "DOUBLE=正面"}},
      // Turned text on a chart wider than the page width: the labels right of the last box.
      {"chart-print-labels-turned-wide", {"CHECK_HOR=1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Print(c.settings);
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf(), 1, kVisualPageDpi), QString::fromUtf8(c.name)));
  }
}

// Turned generation labels stand at the page width + 500, where the boxes
// of a chart wider than the page width would be: they move right of the
// last box, and the page is fitted with them there.
TEST_F(DriverWideChart, TurnedLabelsStandRightOfTheWidestRow) {
  const QStringList lines = Print({"CHECK_HOR=1"});
  EXPECT_EQ(With(lines, "pages="), QStringList{"pages=1"}) << lines.join('\n').toStdString();
  double namesRight = 0, labelsLeft = 1e9, labelsRight = 0;
  int labels = 0;
  for (const Word& word : Words()) {
    if (word.text.contains(u'世')) {
      ++labels;
      labelsLeft = std::min(labelsLeft, word.box.left());
      labelsRight = std::max(labelsRight, word.box.right());
    } else if (word.text.contains(u'陈')) {
      namesRight = std::max(namesRight, word.box.right());
    }
  }
  EXPECT_GE(labels, 3);
  EXPECT_GT(labelsLeft, namesRight) << "a label among the boxes";
  EXPECT_LT(labelsRight, 595) << "a label off the paper";
}

TEST_F(DriverChartPrint, TextComesInDrawingOrder) {
  Print({});
  const ProcessOutput text = RunProgram("pdftotext", {"-raw", pdf(), "-"});
  const QString flat = QString(text.out).remove(QRegularExpression("\\s"));
  // Children before their parent; the label of a generation before its first box.
  EXPECT_LT(flat.indexOf("一世"), flat.indexOf("陈父"));
  EXPECT_LT(flat.indexOf("陈丙"), flat.indexOf("陈甲"));
  EXPECT_LT(flat.indexOf("陈甲"), flat.indexOf("陈父"));
}

// 打印世系图 of a branch deeper than the generations it prints: the members
// below them are named once the pages are out, as the books name the members
// they could not place, and a branch the pages hold whole says nothing.
class ChartMembersLeftOut : public DriverChartFixture {
 protected:
  QStringList Boxes(const QStringList& settings) {
    const ProcessOutput run =
        RunDriverIn(dir.path(), QStringList{"chart-pdf", "陈氏", "陈父", dir.filePath("out.pdf"), "打印世代数=5"} + settings);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    QStringList boxes;
    for (const QString& line : run.Lines())
      if (line.startsWith(u"box: ")) boxes << line;
    return boxes;
  }
};

TEST_F(ChartMembersLeftOut, TheMembersBelowThePrintedGenerationsAreNamed) {
  const struct {
    const char* what;
    int depth;  // generations of sons below 陈丙
    QStringList settings;
    QStringList boxes;
  } cases[] = {
      {"a branch of three generations", 0, {}, {}},
      {"a branch of five generations", 2, {}, {}},
      {"two generations below the five printed", 4, {},
       {QStringLiteral("box: 族谱编印|陈后3、陈后4未排入页面，请修改打印设置！")}},
      {"six below, the first five named", 8, {},
       {QStringLiteral("box: 族谱编印|陈后3、陈后4、陈后5、陈后6、陈后7等6人未排入页面，请修改打印设置！")}},
      {"six below, on several pages", 8, {"打印多页=1", "PAGE_WIDTH=800"},
       {QStringLiteral("box: 族谱编印|陈后3、陈后4、陈后5、陈后6、陈后7等6人未排入页面，请修改打印设置！")}},
  };
  int added = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A line of sons below 陈丙 (generation 3), grown from case to case.
    for (int g = added + 1; g <= c.depth; ++g) {
      const QString father = g == 1 ? QStringLiteral("陈丙") : QStringLiteral("陈后%1").arg(g - 1);
      ASSERT_EQ(Driver({"add-member", "陈氏", father, QStringLiteral("陈后%1").arg(g), "男"}), 0);
    }
    added = std::max(added, c.depth);
    EXPECT_EQ(Boxes(c.settings).join(u'\n').toStdString(), c.boxes.join(u'\n').toStdString());
  }
}

}  // namespace

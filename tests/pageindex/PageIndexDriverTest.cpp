// clanbook-driver page-index: 打印页码 end to end on the 60-member genealogy
// numbered at its tree places, on the printer face and into the PDF file,
// and its first pages against blessed pictures.
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "SuBookFixture.h"
#include "VisualCompare.h"

namespace {

class PageIndexDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SuBookFixture::Create(dir.path()));
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
  }
  // The form as 普通设置 fills it on A4 paper, the headings typed; with
  // `layout` the printed file's layout is written beside it.
  ProcessOutput Index(const QStringList& options, bool layout = false) {
    const QStringList plain{"双面(a4纸张)=1", "地址字号=18",   "正文字号=18",     "正面页边距=11", "反面页边距=17",
                            "页面顶边距=35", "页面宽度=178",  "页面高度=273",    "地址位置=28",   "卷号高度=46",
                            "页码竖向间距=36", "家谱名称位置=-8", "鱼尾位置=58",  "堂号位置=235",  "页码行数=20",
                            "PRINT.LINE_CONTENT=1.6"};
    const QStringList args = QStringList{"page-index", "陈氏", Pdf()} + plain + SuBookFixture::Headings() + options;
    return layout ? RunDriverWithLayoutIn(dir.path(), args) : RunDriverIn(dir.path(), args);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("index.pdf")); }
  static QStringList Starting(const ProcessOutput& out, const char* prefix) {
    return out.Lines().filter(QRegularExpression(QStringLiteral("^") + QString::fromUtf8(prefix)));
  }

  QTemporaryDir dir;
};

// On the printer face every member is listed once with its page, pages
// alternate front and back from 起始页码, and a printer that takes one
// document a page gets a job a page.
TEST_F(PageIndexDriver, ThePrinterGetsEveryMemberOnAlternatingPages) {
  const ProcessOutput run = Index({"--number-all", "PRINT.PRINT_PDF=0", "CONTENT.PRINT_ADOBE=0", "起始页码=3", "页码行数=6"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  const QStringList frames = Starting(run, "frame=");
  ASSERT_GE(frames.size(), 2) << run.out.toStdString();
  EXPECT_EQ(frames.at(0), "frame=1|front|3");
  EXPECT_EQ(frames.at(1), "frame=2|back|4");
  EXPECT_TRUE(run.Lines().contains(QStringLiteral("pages=%1").arg(frames.size())));
  EXPECT_TRUE(run.Lines().contains(QStringLiteral("jobs=%1").arg(frames.size())));
  EXPECT_EQ(Starting(run, "entry=").size(), SuBookFixture::Members().size());
  EXPECT_TRUE(run.Lines().contains("box: 清空族人索引页码|清空族人索引页码 ？")) << run.out.toStdString();
  // The last page holds entries: no page carries its frame alone.
  const QString lastPage = QStringLiteral("entry=%1|").arg(frames.size());
  EXPECT_FALSE(Starting(run, lastPage.toUtf8().constData()).isEmpty());
}

// With the hidden 横向页码 cleared the index goes into columns, closed by
// lines; the two-book modes print both books' pages; with --sheet-index
// the A3 sheets take it, in columns or in rows, every member once.
TEST_F(PageIndexDriver, TheColumnLayoutsListEveryMemberOnce) {
  const ProcessOutput columns = Index({"--number-all", "横向页码=0", "PRINT.PRINT_PDF=0", "页码行数=12", "页码竖向间距=30"});
  ASSERT_EQ(columns.exitCode, 0) << columns.out.toStdString();
  EXPECT_EQ(Starting(columns, "entry=").size(), SuBookFixture::Members().size());
  EXPECT_FALSE(Starting(columns, "line=").isEmpty()) << columns.out.toStdString();
  EXPECT_TRUE(columns.Lines().contains("frame=1|front|1")) << columns.out.toStdString();

  const ProcessOutput dual = Index({"--index", "陈始一=3", "--ou-page", "陈始一=9", "--mode", "1", "横向页码=0",
                                    "PRINT.PRINT_PDF=0"});
  ASSERT_EQ(dual.exitCode, 0) << dual.out.toStdString();
  const QStringList entries = Starting(dual, "entry=");
  ASSERT_EQ(entries.size(), 1) << dual.out.toStdString();
  EXPECT_TRUE(entries.first().contains(QStringLiteral("陈始一▲3※9"))) << entries.first().toStdString();

  for (const char* rows : {"横向页码=0", "横向页码=1"}) {
    const ProcessOutput sheets = Index({"--number-all", "--sheet-index", "单面(a3纸张)=1", "页面宽度=350",
                                        "页面高度=250", "正面页边距=25", rows, "页码行数=8", "页码竖向间距=30",
                                        "PRINT.PRINT_PDF=0", "PRINT.PAGE=0"});
    ASSERT_EQ(sheets.exitCode, 0) << rows << sheets.out.toStdString();
    EXPECT_EQ(Starting(sheets, "entry=").size(), SuBookFixture::Members().size()) << rows;
    EXPECT_TRUE(sheets.Lines().contains("frame=1|sheet|1/2")) << rows << sheets.out.toStdString();
  }
}

TEST_F(PageIndexDriver, TheModesChooseTheirFramesAndA3Refuses) {
  const ProcessOutput boxed = Index({"--page", "陈氏=1", "--mode", "1", "PRINT.PRINT_PDF=0"});
  ASSERT_EQ(boxed.exitCode, 0) << boxed.out.toStdString();
  EXPECT_TRUE(boxed.Lines().contains("frame=1|front-boxed|1"));
  const ProcessOutput horizontal = Index({"--page", "陈氏=1", "--mode", "2", "PRINT.PRINT_PDF=0", "打印方式选择=反面"});
  EXPECT_TRUE(horizontal.Lines().contains("frame=1|back-horizontal|2")) << horizontal.out.toStdString();
  // Under 不打印页码 the frames draw no page number, and the log names none.
  const ProcessOutput unnumbered = Index({"--page", "陈氏=1", "PRINT.PRINT_PDF=0", "打印方式选择=正面", "PRINT.PRINT_DELETE_PAGE=1"});
  EXPECT_TRUE(unnumbered.Lines().contains("frame=1|front|")) << unnumbered.out.toStdString();
  const ProcessOutput unnumberedSheets =
      Index({"--overview", "--text", "世居莆田", "单面(a3纸张)=1", "页面宽度=350", "页面高度=250", "正面页边距=25",
             "PRINT.PRINT_PDF=0", "PRINT.PAGE=0", "PRINT.PRINT_DELETE_PAGE=1"});
  EXPECT_TRUE(unnumberedSheets.Lines().contains("frame=1|sheet|")) << unnumberedSheets.out.toStdString();
  // An empty map prints the one frame page.
  const ProcessOutput empty = Index({"PRINT.PRINT_PDF=0"});
  EXPECT_TRUE(empty.Lines().contains("pages=1"));
  EXPECT_TRUE(Starting(empty, "entry=").isEmpty());

  const ProcessOutput a3 = Index({"--page", "陈氏=1", "单面(a3纸张)=1"});
  EXPECT_EQ(a3.exitCode, 1);
  EXPECT_TRUE(a3.Lines().contains("box: 族谱编印|请勾选双面打印！")) << a3.out.toStdString();
}

// The A3 sheet sets the book name where the A4 page's top margin and
// book-name position put it: long headings leave the fold little room for
// the dates below the volume. The fish tail and hall name move and the
// names are set smaller until the dates stand whole; a date no place can
// hold is left out whole, never cut to a part that reads as another date,
// and the run names its field, the one thing left to change (not the hall
// name's place, which the run has already moved as far as it goes).
TEST_F(PageIndexDriver, ASheetFoldHoldsItsDatesWholeOrNamesTheOneLeftOut) {
  const QStringList sheet{"--number-all", "--sheet-index", "单面(a3纸张)=1", "页面宽度=350", "页面高度=250",
                          "正面页边距=25",  "页码行数=8",    "页码竖向间距=30", "PRINT.PAGE=0", "PRINT.PRINT_PDF=1"};
  const QString longDate = QStringLiteral("公元二〇二四年甲辰岁冬月吉日重修").repeated(4);
  struct Case {
    const char* what;
    QStringList headings;
    QString date;           // the front date as typed
    const char* cutField;   // the field named for a date left out; nullptr: the date whole, nothing said
  };
  const Case cases[] = {
      {"the fixture's headings", {}, QStringLiteral("甲子年续修"), nullptr},
      {"a year in the date", {"家谱名称=西河林氏族谱", "堂号=西河堂", "续修日期=公元2024年续修"},
       QStringLiteral("公元2024年续修"), nullptr},
      {"an eight-glyph hall name", {"家谱名称=西河林氏族谱", "堂号=东岩九牧西河世泽", "续修日期=公元2024年续修"},
       QStringLiteral("公元2024年续修"), nullptr},
      {"a date longer than the fold", {QStringLiteral("续修日期=") + longDate}, longDate, "续修日期"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProcessOutput run = Index(sheet + c.headings);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QStringList said = run.Lines().filter(QStringLiteral("设置不正确"));
    QString shown = RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
    shown.remove(QRegularExpression(QStringLiteral("\\s")));
    if (c.cutField) {
      EXPECT_EQ(said, QStringList{QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(QString::fromUtf8(c.cutField))});
      // Nothing of it is left: not even its first glyphs.
      EXPECT_FALSE(shown.contains(c.date.left(2))) << shown.toStdString();
    } else {
      EXPECT_TRUE(said.isEmpty()) << run.out.toStdString();
      EXPECT_TRUE(shown.contains(c.date)) << shown.toStdString();
    }
  }
}

// The book frames' fold strip, on both faces, holds the headings a family
// types: the fish tail and hall name move and the strip's texts are set
// smaller until they stand whole; a volume or date no size can hold is left
// out whole, none of its glyphs printed (the date then takes the volume's
// room), and the run names that heading's field, not the hall name's place
// the run has already moved as far as it goes.
TEST_F(PageIndexDriver, TheBookFoldHoldsItsHeadingsWholeOrNamesTheOneLeftOut) {
  const QString longVolume = QStringLiteral("卷帙之上").repeated(200);
  const QString longDate = QStringLiteral("公元二〇二四年甲辰岁冬月吉日重修").repeated(30);
  struct Case {
    const char* what;
    QString volume;
    QString hallName;
    QString date;
    const char* cutField;  // nullptr: every heading whole, nothing said
    QString leftOut;       // a part of the heading left out
  };
  const Case cases[] = {
      {"an eight-glyph hall name", QStringLiteral("第十二卷"), QStringLiteral("东岩九牧西河世泽"),
       QStringLiteral("公元2024年续修"), nullptr, {}},
      {"a volume longer than the fold", longVolume, QStringLiteral("西河堂"), QStringLiteral("甲辰年续修"), "卷号",
       QStringLiteral("卷帙")},
      {"a date longer than the fold", QStringLiteral("第十二卷"), QStringLiteral("西河堂"), longDate, "续修日期",
       QStringLiteral("吉日")},
  };
  for (const bool pdf : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(pdf ? "PDF face, " : "printer face, ") + c.what);
      const QStringList headings{"家谱名称=林氏西河世德族谱", "卷号=" + c.volume, "堂号=" + c.hallName,
                                 "续修日期=" + c.date, "反面日期=" + c.date};
      const ProcessOutput run = Index(QStringList{"--number-all", pdf ? "PRINT.PRINT_PDF=1" : "PRINT.PRINT_PDF=0",
                                                  "PRINT.PAGE=0", "CONTENT.PRINT_ADOBE=1"} +
                                          headings,
                                      !pdf);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      const QStringList said = run.Lines().filter(QStringLiteral("设置不正确"));
      QString shown;
      if (pdf) {
        shown = RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
      } else {
        QFile dump(Pdf() + QStringLiteral(".layout"));
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
        for (const LaidPage& page : ReadLayoutText(QString::fromUtf8(dump.readAll())))
          for (const LaidText& t : page.texts) shown += t.text;
      }
      shown.remove(QRegularExpression(QStringLiteral("\\s")));
      if (c.cutField) {
        EXPECT_EQ(said, QStringList{QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(QString::fromUtf8(c.cutField))});
        EXPECT_FALSE(shown.contains(c.leftOut)) << shown.left(600).toStdString();
      } else {
        EXPECT_TRUE(said.isEmpty()) << run.out.toStdString();
      }
      for (const QString& whole : {QStringLiteral("林氏西河世德族谱"), c.volume, c.hallName, c.date})
        if (c.leftOut.isEmpty() || !whole.contains(c.leftOut)) {
          EXPECT_TRUE(shown.contains(whole)) << whole.toStdString() << " not whole in " << shown.left(600).toStdString();
        }
    }
  }
}

// Each PDF run of one opening writes file/app.pdf anew and says so; the
// PDF frame serves every mode.
TEST_F(PageIndexDriver, EveryPdfRunWritesItsFile) {
  const ProcessOutput run = Index({"--number-all", "--twice", "--mode", "1", "PRINT.PRINT_PDF=1"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_EQ(run.Lines().count("box: 族谱编印|输出文件 app.pdf， 文件保存到file目录！ "), 2) << run.out.toStdString();
  EXPECT_TRUE(run.Lines().contains("run=2"));
  EXPECT_TRUE(run.Lines().contains("frame=1|front-pdf|1"));
  EXPECT_TRUE(QFile::exists(Pdf()));
  // Vertical texts come out a glyph a line.
  QString text = RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  for (const char* shown : {"陈氏宗谱", "颍川堂", "福建莆田"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
}

// 打印概况: the handed-over text in columns, continued on a back page; in
// the PDF its text reads back whole. A3 sheets are refused.
TEST_F(PageIndexDriver, TheOverviewRunsOnOverPages) {
  QString text;
  for (int k = 0; k < 60; ++k) text += QStringLiteral("陈氏源出颍川世居福建莆田");
  const ProcessOutput run = Index({"--overview", "--text", text, "竖行显示字数=36", "PRINT.PRINT_PDF=0"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_TRUE(run.Lines().contains("pages=2")) << run.out.toStdString();
  EXPECT_TRUE(run.Lines().contains("frame=2|back|2"));
  EXPECT_FALSE(run.out.contains("清空族人索引页码"));

  const ProcessOutput pdf = Index({"--overview", "--text", "世居莆田", "PRINT.PRINT_PDF=1"});
  ASSERT_EQ(pdf.exitCode, 0) << pdf.out.toStdString();
  QString shown = RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
  shown.remove(QRegularExpression(QStringLiteral("\\s")));
  EXPECT_TRUE(shown.contains(QStringLiteral("世居莆田"))) << shown.toStdString();

  // On A3 the text fills sheets of two pages; a column spacing of 0 is refused.
  const ProcessOutput a3 = Index({"--overview", "--text", text, "单面(a3纸张)=1", "页面宽度=350", "页面高度=250",
                                  "正面页边距=25", "PRINT.PRINT_PDF=0", "PRINT.PAGE=0"});
  ASSERT_EQ(a3.exitCode, 0) << a3.out.toStdString();
  EXPECT_TRUE(a3.Lines().contains("frame=1|sheet|1/2")) << a3.out.toStdString();
  const ProcessOutput refused = Index({"--overview", "单面(a3纸张)=1", "页面宽度=350", "页面高度=250", "正面页边距=25",
                                       "竖行文字间距=0", "PRINT.PRINT_PDF=0"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.Lines().contains("box: 族谱编印|竖行文字间距设置不正确，请修改！")) << refused.out.toStdString();
}

// The overview's glyphs on the printer face, page by page, as the layout
// beside the PDF records them: the glyph and its box.
struct OverviewGlyph {
  int page = 0;
  QString glyph;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

std::vector<OverviewGlyph> LaidGlyphs(const QString& layoutPath) {
  QFile layout(layoutPath);
  if (!layout.open(QIODevice::ReadOnly)) return {};
  const QRegularExpression page(QStringLiteral("^page (\\d+) "));
  const QRegularExpression text(QStringLiteral("^text ([-0-9.]+),([-0-9.]+) ([-0-9.]+),([-0-9.]+) .* \"(.*)\"$"));
  std::vector<OverviewGlyph> out;
  int current = 0;
  for (const QString& line : QString::fromUtf8(layout.readAll()).split(u'\n')) {
    if (const QRegularExpressionMatch m = page.match(line); m.hasMatch()) current = m.captured(1).toInt();
    if (const QRegularExpressionMatch m = text.match(line); m.hasMatch())
      out.push_back({current, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return out;
}

// 打印概况 as 普通设置 sets it (body 18 points) with 39 glyphs a column: a
// paragraph, whatever break the text ends it with, begins the next column
// at its top; no column runs past the frame's inner foot rule; a year is
// never split between two columns.
TEST_F(PageIndexDriver, TheOverviewKeepsItsParagraphsColumnsAndYearsInTheFrame) {
  const QString breaks[] = {QStringLiteral("\n"), QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator)};
  QString text;
  for (int k = 0; k < 30; ++k)
    text += QStringLiteral("陈氏%1源出颍川世居福建莆田清雍正（1729年）迁居%2").arg(QString(k % 12, u'家'), breaks[k % 3]);
  // A long paragraph: its years fall wherever the columns end.
  for (int k = 0; k < 20; ++k) text += QStringLiteral("世居福建莆田清雍正（1729年）迁居");
  const ProcessOutput run = Index({"--overview", "--text", text, "竖行显示字数=39", "PRINT.PRINT_PDF=0"}, true);
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  // The body: the glyphs between the inner side and the fold strip of each
  // page's face (front pages have the strip on the left, back pages on the right).
  std::vector<OverviewGlyph> body;
  for (const OverviewGlyph& g : LaidGlyphs(Pdf() + QStringLiteral(".layout"))) {
    const bool front = g.page % 2 == 1;
    if (g.x0 > (front ? 69 : 56) && g.x1 < (front ? 501 : 489) && g.y0 > 36 && g.y0 < 772) body.push_back(g);
  }
  ASSERT_FALSE(body.empty()) << run.out.toStdString();
  int paragraphs = 0, years = 0;
  const double top = body.front().y0;
  const double foot = 765;  // the inner foot rule: 273 mm less 8 points
  for (size_t i = 0; i < body.size(); ++i) {
    const OverviewGlyph& g = body[i];
    EXPECT_TRUE(g.glyph.size() == 1 || g.glyph.size() == 2) << g.glyph.toStdString();
    EXPECT_FALSE(g.glyph.contains(u'\n') || g.glyph.contains(u'\r') || g.glyph.contains(QChar::ParagraphSeparator));
    EXPECT_LE(g.y1, foot) << "page " << g.page << " " << g.glyph.toStdString() << " at " << g.y0;
    if (g.glyph == u"陈") {
      ++paragraphs;
      EXPECT_EQ(g.y0, top) << "paragraph " << paragraphs << " begins a column";
    }
    if (g.glyph == u"1" && i + 3 < body.size()) {
      ++years;
      for (size_t k = 1; k <= 3; ++k) EXPECT_EQ(body[i + k].x0, g.x0) << "year " << years << " digit " << k;
    }
  }
  EXPECT_EQ(paragraphs, 30);
  EXPECT_EQ(years, 50);
  EXPECT_TRUE(run.Lines().contains("frame=2|back|2")) << run.out.toStdString();

  // In the PDF too no row of the body passes the frame's foot (its outer
  // rule, 273 mm: pdftotext boxes a glyph with its font's descent).
  const ProcessOutput pdf = Index({"--overview", "--text", text, "竖行显示字数=39", "PRINT.PRINT_PDF=1"});
  ASSERT_EQ(pdf.exitCode, 0) << pdf.out.toStdString();
  const QString boxes = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Pdf(), QStringLiteral("-")});
  const QRegularExpression word(
      QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)<"));
  int inBody = 0;
  for (QRegularExpressionMatchIterator it = word.globalMatch(boxes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(1).toDouble() < 69 || m.captured(3).toDouble() > 489 || m.captured(2).toDouble() > 772) continue;
    // The Ou-style PDF twin sets an opening mark a glyph step off its row;
    // the rows themselves are what the floor keeps.
    if (m.captured(5) == u"（") continue;
    ++inBody;
    EXPECT_LE(m.captured(4).toDouble(), 772) << m.captured(0).toStdString();
  }
  EXPECT_GT(inBody, 1000);
}

// The overview at body sizes up to the largest its column step holds (34
// points at 12 mm), plain and with pictures: each column's first glyph
// starts under the frame's inner top rule on either face, never on it (a
// PDF column's first glyph reaches higher above its baseline the larger it
// is).
TEST_F(PageIndexDriver, TheOverviewsColumnsStartUnderTheFramesTopRuleAtAnyBodySize) {
  for (const char* size : {"正文字号=18", "正文字号=26", "正文字号=30"})
    for (const char* face : {"PRINT.PRINT_PDF=0", "PRINT.PRINT_PDF=1"})
      for (const char* pictures : {"打印图形=0", "打印图形=1"}) {
        SCOPED_TRACE(std::string(size) + ", " + face + ", " + pictures);
        const ProcessOutput run =
            Index({"--overview", "--text", "林氏源出殷商比干之后世居福建莆田（1749年）始迁晋江", size, face, pictures}, true);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
        int inBody = 0;
        for (const OverviewGlyph& g : LaidGlyphs(Pdf() + QStringLiteral(".layout"))) {
          if (g.page != 1 || g.x0 < 69 || g.x1 > 501 || g.y0 > 765) continue;
          ++inBody;
          // The inner top rule: TOP 35 mm (99 points) less 63, 2 points wide.
          EXPECT_GE(g.y0, 99 - 63 + 1) << g.glyph.toStdString() << " at " << g.x0 << "," << g.y0;
        }
        EXPECT_GT(inBody, 20);
      }
}

// The overview on A3 sheets at column steps little wider than its glyphs
// (竖行文字间距 8 and 9.2 mm against 18-point glyphs, set 21.6 points wide on
// a PDF sheet) and at 普通设置's 12: the first column's glyphs, and the
// pause marks inking the left half of their cells right of them, keep off
// the frame's inner right rule (11 mm + 350 mm + 12 points: 1035, two
// points wide), on either face.
TEST_F(PageIndexDriver, TheSheetOverviewsFirstColumnKeepsOffTheFramesInnerRule) {
  const QString text = QStringLiteral("林氏源出殷商比干之后，世居福建莆田。乾隆十四年始迁晋江安海，至今已传二十五世。");
  for (const char* spacing : {"竖行文字间距=8", "竖行文字间距=9.2", "竖行文字间距=12"})
    for (const char* face : {"PRINT.PRINT_PDF=0", "PRINT.PRINT_PDF=1"}) {
      SCOPED_TRACE(std::string(spacing) + ", " + face);
      const ProcessOutput run = Index({"--overview", "--text", text, "单面(a3纸张)=1", "页面宽度=350", "页面高度=250",
                                       "正面页边距=11", spacing, face},
                                      true);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      int inFirstColumn = 0;
      for (const OverviewGlyph& g : LaidGlyphs(Pdf() + QStringLiteral(".layout"))) {
        if (g.page != 1 || g.x0 < 990 || g.x0 > 1030 || g.y0 < 36 || g.y0 > 799) continue;
        ++inFirstColumn;
        const bool mark = g.glyph == u"，" || g.glyph == u"。";
        const double inkRight = mark ? (g.x0 + g.x1) / 2 : g.x1;
        EXPECT_LE(inkRight, 1034) << g.glyph.toStdString() << " at " << g.x0 << "," << g.y0;
      }
      EXPECT_GT(inFirstColumn, 10);
    }
}

// The overview at column steps about as wide as its 18-point glyphs, a
// pause mark every few glyphs: a pause mark inks the right half of its
// glyph's cell, so a cell wider than the step sets the mark on the next
// column's glyph beside it. The A3 sheets' columns set their glyphs in the
// printer's units on either face, 21.6 points wide on a PDF sheet: there a
// step of 6.6 mm (18 points) is refused naming 正文字号, 8 mm (22) prints.
// Where the glyphs are as wide as the step (18 points at 6.6 mm on A3 paper,
// 6.4 mm on A4 pages, either face) the pages print sound.
TEST_F(PageIndexDriver, TheOverviewsPauseMarksStayInTheirColumnStep) {
  QString text;
  for (int k = 0; k < 40; ++k) text += QStringLiteral("林氏源出殷商，世居福建莆田、乾隆十四年始迁。");
  const QStringList a3{"单面(a3纸张)=1", "页面宽度=350", "页面高度=250", "正面页边距=11"};
  const struct {
    bool a3;
    const char* spacing;
    const char* face;
    bool refused;
  } cases[] = {{true, "竖行文字间距=6.6", "PRINT.PRINT_PDF=1", true},   {true, "竖行文字间距=7.6", "PRINT.PRINT_PDF=1", true},
               {true, "竖行文字间距=8", "PRINT.PRINT_PDF=1", false},    {true, "竖行文字间距=6.6", "PRINT.PRINT_PDF=0", false},
               {false, "竖行文字间距=6.4", "PRINT.PRINT_PDF=1", false}, {false, "竖行文字间距=6.4", "PRINT.PRINT_PDF=0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a3 ? "A3, " : "A4, ") + c.spacing + ", " + c.face);
    QFile::remove(Pdf());
    const ProcessOutput run =
        Index(QStringList{"--overview", "--text", text, c.spacing, c.face} + (c.a3 ? a3 : QStringList{}), true);
    if (c.refused) {
      EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
      EXPECT_TRUE(run.Lines().contains("box: 族谱编印|正文字号设置不正确，请修改！")) << run.out.toStdString();
      EXPECT_FALSE(QFile::exists(Pdf()));
      continue;
    }
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QStringList faults = PdfLayoutFaults(Pdf());
    EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
  }
}

// 打印图形: a picture of the picture folder set into the columns, the text
// going on below it; a name that would leave the folder draws nothing.
TEST_F(PageIndexDriver, TheOverviewSetsItsPictures) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("bmp"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(CLANBOOK_SOURCE_DIR "/res/default.jpg"), dir.filePath("bmp/p.jpg")));
  const QString text = QStringLiteral("陈氏源出颍川{p.jpg;3*8}后裔繁衍{../x.jpg;1*2}散居各地");
  const ProcessOutput run = Index({"--overview", "--text", text, "打印图形=1", "PRINT.PRINT_PDF=1"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_TRUE(run.Lines().contains("pages=1")) << run.out.toStdString();
  const QString images = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), Pdf()});
  EXPECT_EQ(images.split(u'\n', Qt::SkipEmptyParts).size(), 3) << images.toStdString();  // two header lines, one picture
  QString shown = RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
  shown.remove(QRegularExpression(QStringLiteral("\\s")));
  EXPECT_FALSE(shown.contains(u'{')) << shown.toStdString();
}

TEST_F(PageIndexDriver, TheFirstIndexPagesLookBlessed) {
  const struct {
    const char* output;
    const char* blessed;
    QStringList mode;
    int pages;
  } cases[] = {{"PRINT.PRINT_PDF=0", "page-index-printer-page-%1", {}, 2},
               {"PRINT.PRINT_PDF=1", "page-index-pdf-page-%1", {}, 2},
               // 横排页码输出: the rows below the horizontal frame's top rules and its date.
               {"PRINT.PRINT_PDF=0", "page-index-horizontal-printer-page-%1", {"--mode", "2"}, 1}};
  for (const auto& c : cases) {
    // A PDF run writes no layout beside its file: the printer run's must
    // not pass for it.
    QFile::remove(Pdf() + QStringLiteral(".layout"));
    const ProcessOutput run = Index(QStringList{"--number-all", c.output, "页码行数=12"} + c.mode, true);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    for (int page = 1; page <= c.pages; ++page)
      EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(Pdf(), page, kVisualPageDpi),
                                        QString::fromUtf8(c.blessed).arg(page)))
          << c.output << " page " << page;
  }
}

}  // namespace

// The book name with 家谱名称位置 kept from the A3 preset (-20) on the A4
// page: on the index page and the overview page, on either face, it starts
// under the frame's inner top rule, never across the border above.
TEST_F(PageIndexDriver, TheBookNameStartsUnderTheFramesTopRule) {
  const struct {
    const char* what;
    QStringList options;
  } cases[] = {
      {"index, printer", {"--number-all", "PRINT.PRINT_PDF=0"}},
      {"index, PDF", {"--number-all", "PRINT.PRINT_PDF=1"}},
      {"overview, printer", {"--overview", "--text", "世居莆田", "PRINT.PRINT_PDF=0"}},
      {"overview, PDF", {"--overview", "--text", "世居莆田", "PRINT.PRINT_PDF=1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProcessOutput run = Index(c.options + QStringList{"家谱名称位置=-20"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    const std::vector<OverviewGlyph> glyphs = LaidGlyphs(Pdf() + QStringLiteral(".layout"));
    // 陈氏宗谱 in the fold strip, left of the body on the front page.
    const auto first = std::find_if(glyphs.begin(), glyphs.end(),
                                    [](const OverviewGlyph& g) { return g.page == 1 && g.glyph == u"陈" && g.x1 < 69; });
    ASSERT_NE(first, glyphs.end());
    // The inner top rule: TOP 35 mm (99 points) less 63, about a point wide.
    EXPECT_GE(first->y0, 99 - 63 + 0.9) << "the book name starts at " << first->y0;
  }
}

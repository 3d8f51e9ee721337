// Every page of every book this program prints, checked as a printed page:
// each style, each layout or style choice of its form, on both faces (the
// PDF and the printer's), with the small genealogy of the visual tests and
// the large one (generations 18-25, Ext-B names, long numbered
// biographies, three wives, an heir, a text longer than a page). The
// driver writes each print's layout beside its PDF; the page checker reads
// every page of it. A fault fails its case with the style, the choice, the
// face, the genealogy, the page, the glyph and the rule or glyph it meets;
// every rule counts, the short strokes of connectors, circles and label
// boxes as much as the frame's.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StartedGenealogy.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"

namespace {

// The cases that still hold faults, skipped with what is wrong; an entry
// goes once its faults are mended. Keyed "style|choice"; the test names the
// faults of a case once its entry is removed (or with
// CLANBOOK_CHECK_EVERY_CASE=1).
const std::vector<std::pair<const char*, const char*>> kCasesStillFaulty = {
};

QString StillFaulty(const QString& key) {
  for (const auto& [which, what] : kCasesStillFaulty)
    if (key == QString::fromUtf8(which)) return QString::fromUtf8(what);
  return {};
}

// A genealogy the cases print, in a working folder of its own.
struct Genealogy {
  QString what;       // "small" or "stress"
  QString folder;
  QString name;       // the genealogy's name
  QString root;       // the first member, for the styles that print from one
  QStringList headings;
};

// What the book's fold strip shows, as the driver's KEY=VALUE.
QString HeadingValue(const Genealogy& g, const char* key) {
  for (const QString& h : g.headings)
    if (h.startsWith(QString::fromUtf8(key) + u'=')) return h.mid(h.indexOf(u'=') + 1);
  return {};
}

// The A4 Su book's page geometry of the page tests, without its headings.
QStringList SuA4Geometry() {
  return SuBookFixture::A4Book().mid(SuBookFixture::Headings().size());
}

// One case: a style's choice and the arguments of its driver command for a
// genealogy, its PDF and its face.
struct PrintCase {
  const char* style;
  const char* choice;
  std::function<QStringList(const Genealogy&, const QString& pdf, bool printer)> args;
  bool printerFace = true;   // the command also prints on the printer face
  std::function<void(const Genealogy&)> prepare;  // key.ini and the like before each run
  const char* refusal = nullptr;  // a message that rightly refuses the print: nothing to check
};

void PrintKeys(const Genealogy& g) { SuBookFixture::WritePrintKeys(g.folder); }
// The fixture's keys with the connector width a new folder and every preset
// give (1.6 points): the loader's fallback for a missing key is 15 points.
void PrintKeysWithPresetLine(const Genealogy& g) {
  PrintKeys(g);
  QFile ini(QDir(g.folder).filePath(QStringLiteral("key.ini")));
  EXPECT_TRUE(ini.open(QIODevice::Append) && ini.write("LINE_CONTENT=1.6\n") > 0);
}
// key.ini as a new working folder has it (the driver's init): each form on
// its 普通设置.
void NewFolderKeys(const Genealogy& g) { RestoreNewFolderKeys(g.folder); }

QStringList Printer(bool printer) { return printer ? QStringList{"--printer"} : QStringList{}; }

PrintCase SuA4(const char* choice, QStringList options,
               std::function<void(const Genealogy&)> prepare = PrintKeys) {
  return {"Su A4", choice,
          [options](const Genealogy& g, const QString& pdf, bool printer) {
            return QStringList{"su-book", g.name, pdf} + options + Printer(printer) + SuA4Geometry() + g.headings;
          },
          true, std::move(prepare)};
}

// The A3 frame's print settings as 普通设置 writes them, the headings where
// it places them; the action words (typeset, print...) come last.
PrintCase A3Su(const char* choice, const char* mode, QStringList actions) {
  return {"A3 Su", choice,
          [mode, actions](const Genealogy& g, const QString& pdf, bool printer) {
            const QStringList frame{"PRINT.BENAME_WIDTH=28",    "PRINT.DATE_WIDTH=18",         "PRINT.TANG_WIDTH=28",
                                    "PRINT.GENE_FONT_WIDTH=14", "PRINT.BENAME_WORD_DIFFER=62", "PRINT.BENAME_HEIGHT=46",
                                    "PRINT.LINE_CONTENT=1.6",   "PRINT.FISH=0",                "PRINT.ELLIPSE=1",
                                    "PRINT.TEXT_POS=0",         "CONTENT.PRINT_PAGE=1",        "鱼尾位置=79",
                                    "堂号位置=222"};
            return QStringList{"a3su-book", g.name, pdf, "--mode", mode} + Printer(printer) + frame + g.headings +
                   actions;
          },
          true, PrintKeys};
}

PrintCase House(const char* choice, QStringList options) {
  return {"printing house", choice,
          [options](const Genealogy& g, const QString& pdf, bool printer) {
            QStringList args{"house-book", g.name, pdf, "--preset", "普通设置", "CHECK_RADIO=0", "世代紧凑=0", "打印总世代=0"};
            for (QString o : options) args << o.replace(QStringLiteral("ROOT"), g.root);
            // The printing-house form's own headings: the dates go in the fold's texts.
            const QStringList headings{"家谱名称=" + HeadingValue(g, "家谱名称"), "卷号=" + HeadingValue(g, "卷号"),
                                       "堂号=" + HeadingValue(g, "堂号"), "中缝=" + HeadingValue(g, "续修日期"),
                                       "世系=" + HeadingValue(g, "反面日期")};
            return args + Printer(printer) + headings;
          },
          true, NewFolderKeys};
}

PrintCase Ou(const char* choice, QStringList options) {
  return {"Ou", choice,
          [options](const Genealogy& g, const QString& pdf, bool printer) {
            QStringList args{"ou-book", g.name, pdf, "--preset", "普通设置"};
            for (QString o : options) args << o.replace(QStringLiteral("ROOT"), g.root);
            return args + Printer(printer) + g.headings;
          },
          true, PrintKeys};
}

PrintCase A3Ou(const char* choice, QStringList options) {
  return {"A3 Ou", choice,
          [options](const Genealogy& g, const QString& pdf, bool printer) {
            QStringList args{"a3ou-book", g.name, pdf, "--preset", "普通设置"};
            for (QString o : options) args << o.replace(QStringLiteral("ROOT"), g.root);
            return args + Printer(printer) + g.headings;
          },
          true, NewFolderKeys};
}

PrintCase Gua(const char* choice, QStringList options) {
  return {"Gua", choice,
          [options](const Genealogy& g, const QString& pdf, bool printer) {
            const QStringList plain{"字体字号=10",   "配偶字体字号=8",  "族人间距=9",      "地址字号=18",
                                    "正面页边距=11", "反面页边距=17",   "页面顶边距=35",   "页面宽度=178",
                                    "页面高度=273",  "顶部文本字号=12", "家谱名称位置=-8", "地址位置=28",
                                    "底部间距=35",   "鱼尾位置=58",     "堂号位置=235",
                                    "PRINT.LINE_CONTENT=1.6"};
            return QStringList{"gua-book", g.name, pdf, "--select", g.name} + options + Printer(printer) + plain + g.headings;
          },
          true, PrintKeys};
}

// The page index on its printer face (the book's frames) or its PDF frame.
PrintCase PageIndex(const char* choice, QStringList options) {
  return {"page index", choice,
          [options](const Genealogy& g, const QString& pdf, bool printer) {
            const QStringList plain{"双面(a4纸张)=1",   "地址字号=18",     "正文字号=18",  "正面页边距=11",
                                    "反面页边距=17",    "页面顶边距=35",   "页面宽度=178", "页面高度=273",
                                    "地址位置=28",      "卷号高度=46",     "页码竖向间距=36", "家谱名称位置=-8",
                                    "鱼尾位置=58",      "堂号位置=235",    "页码行数=20",  "PRINT.LINE_CONTENT=1.6"};
            return QStringList{"page-index", g.name, pdf} + plain + g.headings + options +
                   QStringList{printer ? "PRINT.PRINT_PDF=0" : "PRINT.PRINT_PDF=1"};
          },
          true, PrintKeys};
}

// The overview text of 打印概况: paragraphs with years, numbers and brackets.
QString OverviewText() {
  return QStringLiteral(
      "林氏源出殷商比干之后（约公元前1046年），世居福建莆田。乾隆14年（1749年）始迁祖文远公自莆田迁居晋江安海，"
      "至今已传25世，族人逾3600人，分居福建、广东、台湾及南洋各地。\n"
      "1968年重修族谱，2024年续修，历时3年，收录族人1287名，新增照片416帧。族中设有奖学基金（1998年设立），"
      "每年资助学子12名至20名。");
}

PrintCase FiveGeneration(const char* choice, QStringList options) {
  return {"five generations", choice,
          [options](const Genealogy& g, const QString& pdf, bool) {
            return QStringList{"five-gen", g.name, pdf, "堂号=" + HeadingValue(g, "堂号"), "地址=" + HeadingValue(g, "地址"),
                               "日期=" + HeadingValue(g, "续修日期")} +
                   options;
          },
          false, PrintKeys};
}

// The chart's fold strip takes the stored headings: typed once per folder.
void ChartHeadings(const Genealogy& g) {
  NewFolderKeys(g);
  static QStringList typed;
  if (typed.contains(g.folder)) return;
  typed << g.folder;
  for (const QString& h : g.headings) {
    const qsizetype equals = h.indexOf(u'=');
    RunDriverIn(g.folder, {"set-heading", g.name, h.left(equals), h.mid(equals + 1)});
  }
}

// The chart of the whole line from the first member, every setting of
// the other cases reset (key.ini keeps what a run wrote).
PrintCase Chart(const char* choice, QStringList settings) {
  return {"chart", choice,
          [settings](const Genealogy& g, const QString& pdf, bool) {
            const QStringList defaults{"CHECK_WIFE=0", "CHECK_LISTNUM=0", "CHECK_DIFFER=0", "CHECK_HOR=0", "CHINESE=1",
                                       "XWIDTH=65",    "WIDTH_TOP=250",   "DOUBLE=正面",    "PRINT.FISH=0", "PRINT.PAGE=0",
                                       "打印多页=0",   "打印边框=0",      "横向边框=0",     "A3版面=0"};
            return QStringList{"chart-pdf", g.name, g.root, pdf} + defaults + settings;
          },
          false, ChartHeadings, "世系图太大，一页放不下"};
}

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.style << ", " << c.choice; }

class EveryPage : public ::testing::TestWithParam<PrintCase> {
 protected:
  static void SetUpTestSuite() {
    small = new QTemporaryDir;
    stress = new QTemporaryDir;
    made = MakeStartedGenealogy(QStringLiteral("every-page-small"), small->path(), &SuBookFixture::Create) &&
           MakeStartedGenealogy(QStringLiteral("every-page-stress"), stress->path(), &StressGenealogy::Create);
  }
  static void TearDownTestSuite() {
    delete small;
    delete stress;
    small = stress = nullptr;
  }
  static std::vector<Genealogy> Genealogies() {
    return {{"small", small->path(), "陈氏", "陈始一", SuBookFixture::Headings()},
            {"stress", stress->path(), StressGenealogy::Name(), StressGenealogy::Founder(), StressGenealogy::Headings()}};
  }

  // Prints the case on one face of one genealogy; the faults of its pages,
  // or why nothing could be checked.
  static QStringList Faults(const PrintCase& c, const Genealogy& g, bool printer) {
    if (c.prepare) c.prepare(g);
    const QString pdf = QDir(g.folder).filePath(QStringLiteral("check.pdf"));
    QFile::remove(pdf + QStringLiteral(".layout"));
    const ProcessOutput run = RunDriverWithLayoutIn(g.folder, c.args(g, pdf, printer));
    if (c.refusal && run.out.contains(QString::fromUtf8(c.refusal))) return {};
    if (run.exitCode != 0) return {QStringLiteral("the print failed (%1): %2").arg(run.exitCode).arg(run.out.right(600))};
    QFile file(pdf + QStringLiteral(".layout"));
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("no layout written: ") + run.out.right(600)};
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    if (pages.empty()) return {QStringLiteral("no page printed: ") + run.out.right(600)};
    const QStringList faults =
        // Every rule, however short (a connector, a circle, a label box),
        // is checked against the glyphs.
        DocumentFaults(pages, 0, {HeadingValue(g, "地址")},
                       {HeadingValue(g, "堂号"), HeadingValue(g, "续修日期"), HeadingValue(g, "反面日期")});
    // CLANBOOK_KEEP_PAGE_CHECKS=FOLDER keeps the prints that hold faults, to look at.
    const QString keep = qEnvironmentVariable("CLANBOOK_KEEP_PAGE_CHECKS");
    if (!faults.isEmpty() && !keep.isEmpty()) {
      const QString name = QStringLiteral("%1/%2-%3-%4-%5.pdf")
                               .arg(keep, QString::fromUtf8(c.style), QString::fromUtf8(c.choice),
                                    printer ? QStringLiteral("printer") : QStringLiteral("pdf"), g.what)
                               .replace(u' ', u'_');
      QDir().mkpath(keep);
      QFile::remove(name);
      QFile::remove(name + QStringLiteral(".layout"));
      QFile::copy(pdf, name);
      QFile::copy(pdf + QStringLiteral(".layout"), name + QStringLiteral(".layout"));
    }
    return faults;
  }

  static QTemporaryDir* small;
  static QTemporaryDir* stress;
  static bool made;
};

QTemporaryDir* EveryPage::small = nullptr;
QTemporaryDir* EveryPage::stress = nullptr;
bool EveryPage::made = false;

TEST_P(EveryPage, HoldsNoFault) {
  const PrintCase& c = GetParam();
  const QString key = QString::fromUtf8(c.style) + u'|' + QString::fromUtf8(c.choice);
  // CLANBOOK_CHECK_EVERY_CASE=1 checks the listed cases as well.
  if (const QString why = StillFaulty(key); !why.isEmpty() && qEnvironmentVariableIsEmpty("CLANBOOK_CHECK_EVERY_CASE"))
    GTEST_SKIP() << why.toStdString();
  ASSERT_TRUE(made);
  for (const Genealogy& g : Genealogies()) {
    for (const bool printer : {false, true}) {
      if (printer && !c.printerFace) continue;
      const QStringList faults = Faults(c, g, printer);
      EXPECT_TRUE(faults.isEmpty()) << c.style << ", " << c.choice << ", " << (printer ? "printer" : "PDF") << ", "
                                    << g.what.toStdString() << " genealogy, " << faults.size() << " faults:\n  "
                                    << faults.mid(0, 12).join(QStringLiteral("\n  ")).toStdString();
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<PrintCase>& info) {
  return "case" + std::to_string(info.index);
}

const PrintCase kSuA4[] = {
    SuA4("layout 0 (main)", {"--layout", "0"}),
    SuA4("layout 1 (取消世系)", {"--layout", "1"}),
    SuA4("layout 2 (brief lineage)", {"--layout", "2"}),
    SuA4("layout 3 (after a layout pass)", {"--layout", "3", "--layout-pass"}),
    SuA4("layout 4 (资料分支)", {"--layout", "4"}),
    SuA4("layout 5 (欧式资料)", {"--layout", "5"}),
    SuA4("layout 6 (世代)", {"--layout", "6"}),
    SuA4("layout 7 (横排)", {"--layout", "7"}),
    SuA4("layout 8 (简单外框)", {"--layout", "8"}),
    SuA4("mode 5 (page numbers)", {"--mode", "5"}),
    SuA4("mode 7 (苏式小五代)", {"--mode", "7"}, PrintKeysWithPresetLine),
    SuA4("mode 8 (苏式带资料页码)", {"--mode", "8"}, PrintKeysWithPresetLine),
};
INSTANTIATE_TEST_SUITE_P(SuA4, EveryPage, ::testing::ValuesIn(kSuA4), CaseName);

const PrintCase kA3Su[] = {
    A3Su("biography (苏式带资料)", "biography", {}),
    A3Su("小五代", "five", {"typeset", "reopen", "print"}),
    A3Su("世系苏式", "lineage", {"typeset", "reopen", "print"}),
};
INSTANTIATE_TEST_SUITE_P(A3Su, EveryPage, ::testing::ValuesIn(kA3Su), CaseName);

const PrintCase kHouse[] = {
    House("苏式带资料", {}),
    House("苏式带世系", {"CHECK_RADIO=1"}),
    House("世代紧凑", {"世代紧凑=1"}),
    House("打印总世代", {"世代紧凑=1", "打印总世代=1"}),
    House("苏式普通", {"CHECK_RADIO=2"}),
    House("欧式分栏", {"CHECK_RADIO=3"}),
    House("欧式资料", {"CHECK_RADIO=4"}),
    House("小五代 (mode 1)", {"--mode", "1", "--layout-pass"}),
    House("直系 (mode 2)", {"--mode", "2", "--branch", "ROOT"}),
};
INSTANTIATE_TEST_SUITE_P(House, EveryPage, ::testing::ValuesIn(kHouse), CaseName);

const PrintCase kOu[] = {
    Ou("style 0 (普通欧式)", {"--style", "0"}),
    Ou("style 1 (并列配偶)", {"--style", "1"}),
    Ou("style 2", {"--style", "2", "--select", "ROOT"}),
    Ou("style 3 (表格版式)", {"--style", "3"}),
    Ou("style 4 (表格配偶)", {"--style", "4"}),
    Ou("style 5 (现代版式)", {"--style", "5", "--select", "ROOT"}),
    Ou("style 6 (世系版式)", {"--style", "6", "--select", "ROOT"}),
    Ou("style 7 (世代版式)", {"--style", "7"}),
    Ou("style 8 (客户家谱)", {"--style", "8"}),
    Ou("style 8 (客户家谱, branch)", {"--style", "8", "--branch", "ROOT"}),
    Ou("style 10 (齿录)", {"--style", "10", "--layout-pass"}),
    Ou("style 11 (横排齿录排版)", {"--style", "11"}),
    Ou("style 12 (横排齿录输出)", {"--style", "12", "--layout-pass"}),
    Ou("style 13 (表格世代)", {"--style", "13"}),
    Ou("style 14", {"--style", "14", "--select", "ROOT"}),
};
INSTANTIATE_TEST_SUITE_P(Ou, EveryPage, ::testing::ValuesIn(kOu), CaseName);

const PrintCase kA3Ou[] = {
    A3Ou("普通欧式", {"--style", "0"}),
    A3Ou("家族版式", {"--style", "1", "--select", "ROOT"}),
    A3Ou("世代版式", {"--style", "2"}),
    A3Ou("分栏版式", {"--style", "2", "--branch", "ROOT"}),
};
INSTANTIATE_TEST_SUITE_P(A3Ou, EveryPage, ::testing::ValuesIn(kA3Ou), CaseName);

const PrintCase kGua[] = {
    Gua("mode 0", {}),
    Gua("mode 1", {"--mode", "1"}),
};
INSTANTIATE_TEST_SUITE_P(Gua, EveryPage, ::testing::ValuesIn(kGua), CaseName);

const PrintCase kPageIndex[] = {
    PageIndex("打印页码", {"--number-all"}),
    PageIndex("打印页码 in columns", {"--number-all", "横向页码=0", "页码行数=12", "页码竖向间距=30"}),
    PageIndex("打印页码 boxed", {"--number-all", "--mode", "1"}),
    PageIndex("打印页码 horizontal", {"--number-all", "--mode", "2"}),
    PageIndex("打印页码 on A3 sheets",
              {"--number-all", "--sheet-index", "单面(a3纸张)=1", "页面宽度=350", "页面高度=250", "正面页边距=25",
               "页码行数=8", "页码竖向间距=30", "PRINT.PAGE=0"}),
    PageIndex("打印概况", {"--overview", "--text", OverviewText(), "竖行显示字数=36"}),
    PageIndex("打印概况 on A3 sheets",
              {"--overview", "--text", OverviewText(), "单面(a3纸张)=1", "页面宽度=350", "页面高度=250"}),
};
INSTANTIATE_TEST_SUITE_P(PageIndex, EveryPage, ::testing::ValuesIn(kPageIndex), CaseName);

const PrintCase kFiveGeneration[] = {
    FiveGeneration("family pages", {"--continuous"}),
    FiveGeneration("family pages, large type", {"--continuous", "标题大小=40", "正文大小=40"}),
    FiveGeneration("block pages", {"--layout", "1", "--print", "2"}),
    FiveGeneration("preview", {"--continuous", "--preview"}),
};
INSTANTIATE_TEST_SUITE_P(FiveGeneration, EveryPage, ::testing::ValuesIn(kFiveGeneration), CaseName);

const PrintCase kChart[] = {
    Chart("one page", {"CHECK_WIFE=1", "CHECK_LISTNUM=1", "XWIDTH=130"}),
    Chart("compact", {"CHECK_DIFFER=1", "CHINESE=0", "XWIDTH=130"}),
    Chart("horizontal text", {"CHECK_HOR=1", "CHECK_WIFE=1", "XWIDTH=300"}),
    Chart("打印多页", {"打印多页=1", "PAGE_WIDTH=800", "CONTENT.PRINT_SINGLE=MULTI"}),
    Chart("打印多页, horizontal text", {"打印多页=1", "PAGE_WIDTH=800", "CHECK_HOR=1", "XWIDTH=300"}),
    Chart("打印边框", {"打印多页=1", "打印边框=1", "SPRINT.WIDTH=47", "SPRINT.PRINT_PAGE=1"}),
    Chart("打印边框, large sheet", {"打印边框=1", "打印多页=1", "PAPER=1500x2250", "WIDTH_TOP=1300", "PRINT.FISH=1"}),
    Chart("横向边框", {"打印边框=1", "横向边框=1", "PAPER=2250x1500", "WIDTH_TOP=1300"}),
};
INSTANTIATE_TEST_SUITE_P(Chart, EveryPage, ::testing::ValuesIn(kChart), CaseName);

}  // namespace

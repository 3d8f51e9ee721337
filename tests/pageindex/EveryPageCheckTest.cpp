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
#include <QRegularExpression>
#include <algorithm>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include <QDirIterator>
#include <cctype>
#include <cstdint>
#include <random>
#include <span>

#include "DriverProcess.h"
#include "platform/IniFile.h"
#include "FixtureCache.h"
#include "PageLayout.h"
#include "PageInk.h"
#include "StartedGenealogy.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"
#include "TypedGenealogy.h"
#include "MixedTextGenealogy.h"
#include "FamilyTextGenealogy.h"
#include "PageContent.h"
#include "PageMarks.h"
#include "IndexEntries.h"
#include "GenerationBands.h"
#include "PdfFacts.h"
#include "GeneratedPrint.h"
#include "MarkPlaces.h"
#include "WholeMemberTexts.h"

namespace {

// The cases that still hold faults, skipped with what is wrong; an entry
// goes once its faults are mended. Keyed "style|choice"; the test names the
// faults of a case once its entry is removed (or with
// CLANBOOK_CHECK_EVERY_CASE=1).
const std::vector<std::pair<const char*, const char*>> kCasesStillFaulty = {
};

// The generated cases (below) that still hold faults, keyed by their test
// name's case ("Style_seedN"), each with the fault seen. They are checked
// all the same with CLANBOOK_CHECK_EVERY_CASE=1; an entry goes once its
// fault is mended.
const std::vector<std::pair<const char*, const char*>> kGeneratedCasesStillOpen = {
};

// Faults the checks find in a case that are still open, let pass with what
// is wrong so that the case's other checks run: the case ("style|choice"),
// the genealogy ("small", "stress", "typed"; empty: any), how the fault's
// line begins (after its page; beginning with "^": a pattern the line's
// start matches), and what is wrong. An entry goes once its fault is
// mended; CLANBOOK_CHECK_EVERY_CASE=1 lets none pass.
struct OpenFault {
  const char* key;
  const char* genealogy;
  const char* fault;
  const char* what;
};
const std::vector<OpenFault> kOpenFaults = {
};

// Whether a fault's line (its page taken off) is the open fault `f` names.
bool IsOpenFault(const OpenFault& f, const QString& line) {
  const QString fault = QString::fromUtf8(f.fault);
  if (!fault.startsWith(u'^')) return line.startsWith(fault);
  return QRegularExpression(fault).match(line).hasMatch();
}

// The faults of a case less those still open.
QStringList LessOpenFaults(const QString& key, const QString& genealogy, const QStringList& faults) {
  if (!qEnvironmentVariableIsEmpty("CLANBOOK_CHECK_EVERY_CASE")) return faults;
  static const QRegularExpression page(QStringLiteral("^page \\d+: "));
  QStringList kept;
  for (const QString& fault : faults) {
    const QString line = QString(fault).remove(page);
    const bool open = std::any_of(kOpenFaults.begin(), kOpenFaults.end(), [&](const OpenFault& f) {
      return key == QString::fromUtf8(f.key) && (!*f.genealogy || genealogy == QString::fromUtf8(f.genealogy)) &&
             IsOpenFault(f, line);
    });
    if (!open) kept << fault;
  }
  return kept;
}

// The faults a failing case names: the first twelve, or as many as
// CLANBOOK_SHOWN_FAULTS asks.
int ShownFaults() {
  bool given = false;
  const int shown = qEnvironmentVariableIntValue("CLANBOOK_SHOWN_FAULTS", &given);
  return given && shown > 0 ? shown : 12;
}

QString StillFaulty(const QString& key) {
  for (const auto& [which, what] : kCasesStillFaulty)
    if (key == QString::fromUtf8(which)) return QString::fromUtf8(what);
  return {};
}

// A genealogy the cases print, in a working folder of its own.
struct Genealogy {
  QString what;       // "small", "stress", "typed" or "mixed"
  QString folder;
  QString name;       // the genealogy's name
  QString root;       // the first member, for the styles that print from one
  QStringList headings;
};

// What a genealogy holds, to read its books back against.
struct Holdings {
  QStringList members;
  QList<int> generations;  // each member's; empty: not known
  QStringList memos;
};

Holdings HoldingsOf(const QString& what) {
  if (what == u"stress") return {StressGenealogy::Members(), StressGenealogy::Generations(), StressGenealogy::Memos()};
  if (what == u"typed") return {TypedGenealogy::Members(), TypedGenealogy::Generations(), TypedGenealogy::Memos()};
  if (what == u"mixed")
    return {MixedTextGenealogy::Members(), MixedTextGenealogy::Generations(), MixedTextGenealogy::Memos()};
  if (what == u"family")
    return {FamilyTextGenealogy::Members(), FamilyTextGenealogy::Generations(), FamilyTextGenealogy::Memos()};
  return {SuBookFixture::Members(), {}, {}};
}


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
  bool everyMember = true;         // the print shows every member of its range
  int pagesPerSheet = 1;           // the book's pages a sheet of its PDF holds
  int printerPagesPerSheet = 0;    // the same on the printer face, where it differs (0: it does not)
  bool indexesBook = false;        // the page index of a book's page record (BookRecordsOf)
};

// The numbers a run's sheets print, sheet by sheet, as its driver command
// reports them: frame=SHEET|ROUTINE|NUMBER[|NUMBER] or NUMBER/NUMBER (the
// second for the other page of a spread), or the Su book's "NUMBER NAME..." a page. The
// A3 Su book's frame lines name a generation, not a number: none.
QList<QPair<int, QList<int>>> PrintedNumbers(const PrintCase& c, const QString& runOutput) {
  QMap<int, QList<int>> bySheet;
  if (QString::fromUtf8(c.style) == u"A3 Su") return {};
  static const QRegularExpression frame(QStringLiteral("(?m)^frame=(\\d+)\\|[^|\\n]*((?:\\|[^|\\n]*)*)$"));
  for (auto it = frame.globalMatch(runOutput); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const int sheet = m.captured(1).toInt();
    if (bySheet.contains(sheet)) continue;  // a sheet's first frame
    QList<int> numbers;
    static const QRegularExpression between(QStringLiteral("[|/]"));
    for (const QString& text : m.captured(2).split(between, Qt::SkipEmptyParts))
      if (const int n = PrintedNumber(text); n >= 0) numbers << n;
    bySheet.insert(sheet, numbers);
  }
  if (QString::fromUtf8(c.style) == u"Su A4") {
    static const QRegularExpression page(QStringLiteral("(?m)^(\\d+)(?: |$)"));
    int sheet = 0;
    for (auto it = page.globalMatch(runOutput.mid(runOutput.lastIndexOf(QStringLiteral("pages=")))); it.hasNext();)
      {
      // 0: a page that prints no number.
      const int n = it.next().captured(1).toInt();
      bySheet.insert(++sheet, n > 0 ? QList<int>{n} : QList<int>{});
    }
  }
  QList<QPair<int, QList<int>>> out;
  for (auto it = bySheet.begin(); it != bySheet.end(); ++it) out.append({it.key(), it.value()});
  return out;
}

// The page record a run reports (record=NAME|PAGE).
QList<QPair<QString, int>> ReportedRecords(const QString& runOutput) {
  QList<QPair<QString, int>> records;
  static const QRegularExpression record(QStringLiteral("(?m)^record=([^|\\n]+)\\|(\\d+)$"));
  for (auto it = record.globalMatch(runOutput); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    records.append({m.captured(1), m.captured(2).toInt()});
  }
  return records;
}

// The page record of the Ou book (普通欧式, PDF face) of each genealogy, as
// its case reported it, for the page index to index.
QMap<QString, QList<QPair<QString, int>>>& BookRecordsKept() {
  static QMap<QString, QList<QPair<QString, int>>> kept;
  return kept;
}

// The Ou book's page record of `g`: its case's, or printed here when that
// case has not run.
QList<QPair<QString, int>> BookRecordsOf(const Genealogy& g) {
  if (const auto kept = BookRecordsKept().find(g.what); kept != BookRecordsKept().end()) return *kept;
  const QString pdf = QDir(g.folder).filePath(QStringLiteral("indexed.pdf"));
  const ProcessOutput run =
      RunDriverIn(g.folder, {"ou-book", g.name, pdf, "--preset", "普通设置", "--style", "0", "CONTENT.PRINT_PAGE=1"});
  EXPECT_EQ(run.exitCode, 0) << run.out.right(400).toStdString();
  return BookRecordsKept()[g.what] = ReportedRecords(run.out);
}

// What a book of `g` says, read from its PDF, against what the genealogy
// holds: the members of generations [from, to] (all when 0) each printed
// when the case prints every member, no memo twice, no page of headings
// alone in the book's run, and each entry of the page record the run
// reports on the page it names.
// With `readTexts`, each member's text is read back whole from the layout
// and each 提 and 承 looked for beside its name as well. Not yet for the
// fixed cases: on the stress, typed and mixed genealogies, whose memos share
// their sentences and fillers (and the overview holds the mixed ones), the
// reading follows another member's text as often as not, and the faults
// it names in the Ou books, the printing house and the page index are still
// to be told from those of the reading (SheetEndTextsTest holds the cases
// read whole).
QStringList BookContentFaults(const QString& pdf, const Genealogy& g, const PrintCase& c, const QString& runOutput,
                              bool printer, int from = 0, int to = 0, bool readTexts = false) {
  const bool everyMember = c.everyMember && (!from || g.what != u"small");
  QStringList texts = PdfPageTexts(pdf);
  if (texts.isEmpty()) return {QStringLiteral("no text read from ") + pdf};
  // A layout pass printed before the book (the recording style's job) is a
  // draft of it: the book is the last job's pages.
  static const QRegularExpression jobs(QStringLiteral("(?m)^jobs=(\\d+)$")), pages(QStringLiteral("(?m)^pages=(\\d+)$"));
  const QRegularExpressionMatch j = jobs.match(runOutput), n = pages.match(runOutput);
  if (j.hasMatch() && n.hasMatch() && j.captured(1).toInt() > 1 && n.captured(1).toInt() < texts.size())
    texts = texts.mid(texts.size() - n.captured(1).toInt());
  const Holdings h = HoldingsOf(g.what);
  BookContent content;
  content.memos = h.memos;
  for (qsizetype k = 0; k < h.members.size(); ++k) {
    if (from && (k >= h.generations.size() || h.generations.at(k) < from || h.generations.at(k) > to)) continue;
    content.members << h.members.at(k);
  }
  for (const QString& heading : g.headings) content.headings << heading.mid(heading.indexOf(u'=') + 1);
  QStringList faults = ContentFaults(texts, content);
  if (!everyMember) faults.removeIf([](const QString& f) { return f.startsWith(QStringLiteral("member missing")); });
  // The page record the book keeps for its links and index (record=NAME|PAGE).
  const QList<QPair<QString, int>> records = ReportedRecords(runOutput);
  // The page index of a book names the pages the book's record gives.
  if (c.indexesBook) faults += IndexEntryFaults(ReportedIndexEntries(runOutput, h.members), BookRecordsOf(g));
  const int pagesPerSheet = printer && c.printerPagesPerSheet ? c.printerPagesPerSheet : c.pagesPerSheet;
  faults += RecordFaults(texts, records, 1, pagesPerSheet);
  // The numbers the pages print, each sheet's in order, and the sheet that
  // prints each number, for the marks and links that name them. A run that
  // reports each sheet's numbers as drawn (number=) counts a sheet of one
  // number as one page.
  const QList<QPair<int, QList<int>>> reported = ReportedSheetNumbers(runOutput);
  const QList<QPair<int, QList<int>>> printed = reported.isEmpty() ? PrintedNumbers(c, runOutput) : reported;
  faults += PageNumberFaults(printed, reported.isEmpty() ? pagesPerSheet : 1);
  // ... each number drawn on the sheet the run gives it, read from the
  // glyphs the sheet draws: a number the run counts but the sheet leaves out
  // sends a mark to a page that shows none.
  {
    QFile layout(pdf + QStringLiteral(".layout"));
    if (layout.open(QIODevice::ReadOnly)) {
      std::vector<LaidPage> laid = ReadLayoutText(QString::fromUtf8(layout.readAll()));
      if (laid.size() > size_t(texts.size())) laid.erase(laid.begin(), laid.end() - texts.size());
      faults += UndrawnPageNumberFaults(laid, printed);
      // Each member's text read on whole across its breaks, and each 提 and
      // 承 beside the name it is recorded for.
      if (readTexts) faults += MemberTextFaults(laid, h.memos) + MarkPlaceFaults(laid, ReportedMarks(runOutput));
    }
  }
  QMap<int, int> sheetOfNumber;
  for (const auto& [sheet, numbers] : printed)
    for (const int number : numbers) sheetOfNumber.insert(number, sheet - 1);
  // The marks beside a member's entry that send the reader to another page
  // (承, 提, 接, 上見; ref=SHEET|NAME|WORD|PAGE): the page a mark names
  // holds the member.
  faults += MarkFaults(texts, ReportedMarks(runOutput), sheetOfNumber, pagesPerSheet);
  faults += LinkFaults(texts, h.members, sheetOfNumber);
  // Each member beside his generation's label, where the book labels its
  // generations: the A4 Su book's bands down the page, the Gua book's
  // columns side by side and the A3 Ou book's columns read from the right,
  // a label where its generation begins, read from the glyphs drawn (his
  // name in the name glyphs, the label's numerals); the A3 Su books below.
  const QString style = QString::fromUtf8(c.style);
  if (style == u"Su A4" || style == u"Gua" || style == u"A3 Ou") {
    QFile layout(pdf + QStringLiteral(".layout"));
    if (h.generations.isEmpty() || !layout.open(QIODevice::ReadOnly)) return faults;
    std::vector<LaidPage> laid = ReadLayoutText(QString::fromUtf8(layout.readAll()));
    if (laid.size() > size_t(texts.size())) laid.erase(laid.begin(), laid.end() - texts.size());
    QMap<QString, int> generationOf;
    for (qsizetype k = 0; k < h.members.size() && k < h.generations.size(); ++k)
      generationOf.insert(h.members.at(k), h.generations.at(k));
    if (style == u"A3 Ou") return faults + RunningLabelFaults(laid, generationOf);
    return faults + GenerationBandFaults(laid, generationOf, style == u"Su A4");
  }
  // The A3 Su books, where the run reports where it placed each member
  // (at=SHEET|NAME|X|Y, in points).
  if (style != u"A3 Su") return faults;
  QList<MemberPlace> places;
  static const QRegularExpression at(QStringLiteral("(?m)^at=(\\d+)\\|([^|\\n]+)\\|([-\\d.]+)\\|([-\\d.]+)$"));
  for (auto it = at.globalMatch(runOutput); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    places.append({m.captured(2), m.captured(1).toInt(), QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())});
  }
  QFile file(pdf + QStringLiteral(".layout"));
  if (places.isEmpty() || h.generations.isEmpty() || !file.open(QIODevice::ReadOnly)) return faults;
  std::vector<LaidPage> laid = ReadLayoutText(QString::fromUtf8(file.readAll()));
  // The book is the last job's pages, as its text.
  if (laid.size() > size_t(texts.size())) laid.erase(laid.begin(), laid.end() - texts.size());
  QMap<QString, int> generationOf;
  for (qsizetype k = 0; k < h.members.size() && k < h.generations.size(); ++k)
    generationOf.insert(h.members.at(k), h.generations.at(k));
  return faults + GenerationLabelFaults(laid, places, generationOf);
}

void PrintKeys(const Genealogy& g) { SuBookFixture::WritePrintKeys(g.folder); }
// The fixture's keys with the connector width a new folder and every preset
// give (1.6 points): the loader's fallback for a missing key is 15 points.
void PrintKeysWithPresetLine(const Genealogy& g) {
  PrintKeys(g);
  QFile ini(QDir(g.folder).filePath(QStringLiteral("key.ini")));
  EXPECT_TRUE(ini.open(QIODevice::Append) && ini.write("LINE_CONTENT=1.6\n") > 0);
}
// The fixture's keys with the fold strip's book name and date set large
// (40 points): the horizontal page's title column sets them smaller than
// that, off the names beside it.
void PrintKeysWithLargeTitles(const Genealogy& g) {
  PrintKeys(g);
  QFile ini(QDir(g.folder).filePath(QStringLiteral("key.ini")));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  QString keys = QString::fromUtf8(ini.readAll());
  ini.close();
  keys.replace(QStringLiteral("BENAME_WIDTH=20"), QStringLiteral("BENAME_WIDTH=40"))
      .replace(QStringLiteral("DATE_WIDTH=11"), QStringLiteral("DATE_WIDTH=40"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  EXPECT_GT(ini.write(keys.toUtf8()), 0);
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
          true, PrintKeys, nullptr, true, 2};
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
          // 普通设置 numbers both halves of a printer sheet (页码正反面显示);
          // a PDF sheet carries one number.
          true, NewFolderKeys, nullptr, true, 1, 2};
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
          true, NewFolderKeys, nullptr, true, 2};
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
            QStringList args = QStringList{"page-index", g.name, pdf} + plain + g.headings + options +
                               QStringList{printer ? "PRINT.PRINT_PDF=0" : "PRINT.PRINT_PDF=1"};
            // The mixed genealogy's overview holds its own kinds of text.
            if (const qsizetype t = args.indexOf(QStringLiteral("--text")); t >= 0 && t + 1 < args.size() && g.what == u"mixed")
              args[t + 1] = MixedTextGenealogy::Overview();
            return args;
          },
          true, PrintKeys};
}

// The page index of the Ou book's page record (BookRecordsOf), as the book
// run leaves it to 打印页码.
PrintCase PageIndexOfBook(const char* choice, QStringList options) {
  PrintCase c = PageIndex(choice, std::move(options));
  c.args = [plain = c.args](const Genealogy& g, const QString& pdf, bool printer) {
    QStringList args = plain(g, pdf, printer);
    for (const auto& [name, page] : BookRecordsOf(g)) args << "--page" << QStringLiteral("%1=%2").arg(name).arg(page);
    return args;
  };
  c.indexesBook = true;
  return c;
}

// The overview text of 打印概况: paragraphs with years, numbers and brackets,
// and the characters the print texts use as marks, as a family types them.
QString OverviewText() {
  return QStringLiteral(
      "林氏源出殷商比干之后（约公元前1046年），世居福建莆田。乾隆14年（1749年）始迁祖文远公自莆田迁居晋江安海，"
      "至今已传25世，族人逾3600人，分居福建、广东、台湾及南洋各地。\n"
      "1968年重修族谱，2024年续修，历时3年，收录族人1287名，新增照片416帧。族中设有奖学基金（1998年设立），"
      "每年资助学子12名至20名。\n"
      "祖祠在（T区）凤山村，T3级文物，[甲辰]年重修，{讳}字碑尚存。");
}

// A longer overview of several paragraphs: numbers of every kind, brackets
// of every kind, Latin words and glyphs beyond the basic plane, so that the
// narrow columns of an A3 sheet break it at many kinds of place.
QString LongOverviewText() {
  return OverviewText() + QStringLiteral(
      "\n𠀀𡈼二字见于旧谱《林氏家乘》【卷三】第12页，Amoy University图书馆藏有抄本（编号A-1024），"
      "John's Hopkins学者曾于1935年考证。距村道3.5公里，电话0594-2681357，手机13906001234。\n"
      "民国三十五年（1946年）族长林公3次修谱，计12卷，每卷约200页；『世德堂』匾额重1.25吨，"
      "〔清〕乾隆御笔“敦本”二字，今存“西河”旧址。");
}

PrintCase FiveGeneration(const char* choice, QStringList options) {
  return {"five generations", choice,
          [options](const Genealogy& g, const QString& pdf, bool) {
            return QStringList{"five-gen", g.name, pdf, "堂号=" + HeadingValue(g, "堂号"), "地址=" + HeadingValue(g, "地址"),
                               "日期=" + HeadingValue(g, "续修日期")} +
                   options;
          },
          false, PrintKeys, nullptr, false};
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
          false, ChartHeadings, "世系图太大，一页放不下", false};
}

// A case whose print shows some members only (a direct line, an overview).
PrintCase SomeMembers(PrintCase c) {
  c.everyMember = false;
  return c;
}

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.style << ", " << c.choice; }

class EveryPage : public StartedGenealogySuite<PrintCase> {
 protected:
  static std::vector<Genealogy> Genealogies() {
    return {{"small", started->small.path(), "陈氏", "陈始一", SuBookFixture::Headings()},
            {"stress", started->stress.path(), StressGenealogy::Name(), StressGenealogy::Founder(), StressGenealogy::Headings()},
            {"typed", started->typed.path(), TypedGenealogy::Name(), TypedGenealogy::Founder(), TypedGenealogy::Headings()},
            {"mixed", started->mixed.path(), MixedTextGenealogy::Name(), MixedTextGenealogy::Founder(),
             MixedTextGenealogy::Headings()}};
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
    // The Ou book's page record, which the page index's case indexes.
    if (QString::fromUtf8(c.choice) == u"style 0 (普通欧式)" && !printer) BookRecordsKept()[g.what] = ReportedRecords(run.out);
    QFile file(pdf + QStringLiteral(".layout"));
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("no layout written: ") + run.out.right(600)};
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    if (pages.empty()) return {QStringLiteral("no page printed: ") + run.out.right(600)};
    const QStringList faults =
        // Every rule, however short (a connector, a circle, a label box),
        // is checked against the glyphs.
        DocumentFaults(pages, 0, {HeadingValue(g, "地址")},
                       {HeadingValue(g, "堂号"), HeadingValue(g, "续修日期"), HeadingValue(g, "反面日期")}) +
        LineHeadFaults(pages) + WholeTextFaults(pages, MixedTextGenealogy::WholeTexts()) +
        BookContentFaults(pdf, g, c, run.out, printer) + PdfInkFaults(pdf, pages);
    const QStringList open =
        LessOpenFaults(QString::fromUtf8(c.style) + u'|' + QString::fromUtf8(c.choice), g.what, faults);
    // CLANBOOK_KEEP_PAGE_CHECKS=FOLDER keeps the prints that hold faults, to look at.
    const QString keep = qEnvironmentVariable("CLANBOOK_KEEP_PAGE_CHECKS");
    if (!open.isEmpty() && !keep.isEmpty()) {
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
    return open;
  }
};

TEST_P(EveryPage, HoldsNoFault) {
  const PrintCase& c = GetParam();
  const QString key = QString::fromUtf8(c.style) + u'|' + QString::fromUtf8(c.choice);
  // CLANBOOK_CHECK_EVERY_CASE=1 checks the listed cases as well.
  if (const QString why = StillFaulty(key); !why.isEmpty() && qEnvironmentVariableIsEmpty("CLANBOOK_CHECK_EVERY_CASE"))
    GTEST_SKIP() << why.toStdString();
  ASSERT_TRUE(started->made);
  for (const Genealogy& g : Genealogies()) {
    for (const bool printer : {false, true}) {
      if (printer && !c.printerFace) continue;
      const QStringList faults = Faults(c, g, printer);
      EXPECT_TRUE(faults.isEmpty()) << c.style << ", " << c.choice << ", " << (printer ? "printer" : "PDF") << ", "
                                    << g.what.toStdString() << " genealogy, " << faults.size() << " faults:\n  "
                                    << faults.mid(0, ShownFaults()).join(QStringLiteral("\n  ")).toStdString();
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
    SuA4("mode 8 (苏式带资料页码) after a layout pass", {"--mode", "8", "--layout-pass"}, PrintKeysWithPresetLine),
};
INSTANTIATE_TEST_SUITE_P(SuA4, EveryPage, ::testing::ValuesIn(kSuA4), CaseName);
// Choices at sizes of their own, kept apart from the choices the generated
// cases draw from.
const PrintCase kSuA4Sized[] = {
    SuA4("layout 7 (横排), large title and date", {"--layout", "7"}, PrintKeysWithLargeTitles),
};
INSTANTIATE_TEST_SUITE_P(SuA4Sized, EveryPage, ::testing::ValuesIn(kSuA4Sized), CaseName);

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
    SomeMembers(House("直系 (mode 2)", {"--mode", "2", "--branch", "ROOT"})),
};
INSTANTIATE_TEST_SUITE_P(House, EveryPage, ::testing::ValuesIn(kHouse), CaseName);
// The fold strip under a long book name, 11 and 12 glyphs of several
// kinds: the page numbers, the hall name and the fold texts below it stay
// off the fish tail, whole or left out and named.
PrintCase HouseBookName(const char* choice, const char* bookName) {
  PrintCase c = House(choice, {});
  c.args = [plain = c.args, bookName](const Genealogy& g, const QString& pdf, bool printer) {
    return plain(g, pdf, printer) << QStringLiteral("家谱名称=") + QString::fromUtf8(bookName);
  };
  return c;
}
const PrintCase kHouseBookNames[] = {
    HouseBookName("book name of 11 glyphs", "西河林氏大宗族谱续修本"),
    HouseBookName("book name of 12 glyphs", "西河林氏大宗族谱续修全本"),
    HouseBookName("book name of 12 glyphs in brackets", "【西河】《林氏》（族谱）"),
    HouseBookName("book name beyond the basic plane", "𠀀𡈼林氏大宗族谱续修本"),
    HouseBookName("book name with Latin", "LIN Clan大宗族谱"),
};
INSTANTIATE_TEST_SUITE_P(HouseBookNames, EveryPage, ::testing::ValuesIn(kHouseBookNames), CaseName);

const PrintCase kOu[] = {
    // The page record on (族人页码), for the page index of the book.
    Ou("style 0 (普通欧式)", {"--style", "0", "CONTENT.PRINT_PAGE=1"}),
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
    PageIndexOfBook("打印页码 of the Ou book", {}),
    PageIndex("打印页码 in columns", {"--number-all", "横向页码=0", "页码行数=12", "页码竖向间距=30"}),
    PageIndex("打印页码 boxed", {"--number-all", "--mode", "1"}),
    PageIndex("打印页码 horizontal", {"--number-all", "--mode", "2"}),
    PageIndex("打印页码 on A3 sheets",
              {"--number-all", "--sheet-index", "单面(a3纸张)=1", "页面宽度=350", "页面高度=250", "正面页边距=25",
               "页码行数=8", "页码竖向间距=30", "PRINT.PAGE=0"}),
    SomeMembers(PageIndex("打印概况", {"--overview", "--text", OverviewText(), "竖行显示字数=36"})),
    SomeMembers(PageIndex("打印概况 on A3 sheets",
                          {"--overview", "--text", OverviewText(), "单面(a3纸张)=1", "页面宽度=350", "页面高度=250"})),
};
INSTANTIATE_TEST_SUITE_P(PageIndex, EveryPage, ::testing::ValuesIn(kPageIndex), CaseName);

// Prints the generated cases do not draw from (their draws stay as they
// were): the picture frame pages, which no menu entry prints, and the
// overview at the narrow column counts the form accepts.
const PrintCase kUndrawn[] = {
    Ou("picture frame", {"--style", "0", "--picture-frame"}),
    SomeMembers(PageIndex("打印概况 4 a column", {"--overview", "--text", OverviewText(), "竖行显示字数=4"})),
    SomeMembers(PageIndex("打印概况 6 a column", {"--overview", "--text", OverviewText(), "竖行显示字数=6"})),
    SomeMembers(PageIndex("打印概况 12 a column", {"--overview", "--text", OverviewText(), "竖行显示字数=12"})),
    SomeMembers(PageIndex("打印概况 on A3 sheets, 4 a column",
                          {"--overview", "--text", OverviewText(), "单面(a3纸张)=1", "页面宽度=350", "页面高度=250",
                           "竖行显示字数=4"})),
    SomeMembers(PageIndex("打印概况 on A3 sheets, 6 a column",
                          {"--overview", "--text", OverviewText(), "单面(a3纸张)=1", "页面宽度=350", "页面高度=250",
                           "竖行显示字数=6"})),
    SomeMembers(PageIndex("打印概况 on A3 sheets, 4 a column, a long overview",
                          {"--overview", "--text", LongOverviewText(), "单面(a3纸张)=1", "页面宽度=350",
                           "页面高度=250", "竖行显示字数=4"})),
    SomeMembers(PageIndex("打印概况 on A3 sheets, 6 a column, a long overview",
                          {"--overview", "--text", LongOverviewText(), "单面(a3纸张)=1", "页面宽度=350",
                           "页面高度=250", "竖行显示字数=6"})),
};
INSTANTIATE_TEST_SUITE_P(Undrawn, EveryPage, ::testing::ValuesIn(kUndrawn), CaseName);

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
// Framed pages with spouses shown, read from the right, and a label size
// another book's print leaves in key.ini; kept apart from the choices the
// generated cases draw from.
const PrintCase kChartCombined[] = {
    Chart("打印边框, spouses, right to left",
          {"--right-to-left", "打印多页=1", "打印边框=1", "从右到左=1", "CHECK_WIFE=1", "XWIDTH=130", "SPRINT.WIDTH=185"}),
    Chart("打印边框, spouses, back pages, right to left",
          {"--right-to-left", "打印多页=1", "打印边框=1", "从右到左=1", "CHECK_WIFE=1", "XWIDTH=130", "SPRINT.WIDTH=185",
           "DOUBLE=反面"}),
    Chart("打印边框, spouses, a large label size",
          {"打印多页=1", "打印边框=1", "CHECK_WIFE=1", "XWIDTH=130", "SPRINT.WIDTH=185", "PRINT.GENE_FONT_WIDTH=35"}),
    Chart("打印边框, spouses, right to left, a large label size",
          {"--right-to-left", "打印多页=1", "打印边框=1", "从右到左=1", "CHECK_WIFE=1", "XWIDTH=130", "SPRINT.WIDTH=185",
           "PRINT.GENE_FONT_WIDTH=35"}),
};
INSTANTIATE_TEST_SUITE_P(ChartCombined, EveryPage, ::testing::ValuesIn(kChartCombined), CaseName);


// ---- The generated cases: the variations a user makes, drawn from a seed.
//
// Each case takes one of a style's choices above and, from its seed: the
// genealogy; headings of 1 to 8 characters in each field, typed in the form
// or stored with the genealogy by an earlier session and read when the form
// opens; key.ini as the case's own fixture writes it, as a new folder has
// it, after a preset of the style's form or after a preset of the print
// configuration; the face (PDF or printer); the driver's command or the
// window's print (window-print); the generations the user picks. A failing
// case names its seed; CLANBOOK_PAGE_CASE=Style_seedN runs that one alone
// (with --gtest_filter='*Style_seedN*'). CLANBOOK_PAGE_CASES=N draws N cases
// a style instead of the few CI runs, CLANBOOK_PAGE_SEED=S from seed S on.

// A style the generator draws from: its choices, the form whose presets a
// user picks, and the window's menu command that prints it.
struct StyleDraw {
  const char* name;  // the case names' style
  std::vector<PrintCase> choices;
  const char* formTag = nullptr;  // dialog-preset's tag of the style's form
  QStringList formPresets;
  const char* menu = nullptr;  // the window's command; none: the driver only
  QStringList buttons;         // the form's buttons the window presses
  bool range = true;           // the form takes 起始世代 and 结束世代
  bool windowRange = true;     // ... and so does its window dialog
  bool suRange = false;        // ... as the Su form's GENE_START / GENE_END
};

template <size_t N>
std::vector<PrintCase> Choices(const PrintCase (&cases)[N]) {
  return std::vector<PrintCase>(std::begin(cases), std::end(cases));
}

const std::vector<StyleDraw>& StyleDraws();

// What one generated case prints with.
struct DrawnCase {
  bool stress = false;
  bool typed = false;    // the hand-typed genealogy instead of the small one
  bool mixed = false;    // the genealogy of mixed texts instead of the small one
  bool family = false;   // the nine generations of families' texts instead
  void DrawGenealogy(uint32_t seed);
  QStringList headings;  // LABEL=VALUE of the six fields
  bool stored = false;   // stored with the genealogy instead of typed
  enum class Keys { Fixture, NewFolder, FormPreset, ConfigPreset } keys = Keys::Fixture;
  QString preset;
  bool printer = false;
  bool window = false;
  int choice = 0;
  int rangeFrom = 0, rangeTo = 0;  // generations after the lowest; 0, 0: the form's own
  QStringList fields;  // the form's numbers typed last (LABEL=VALUE; the Su driver's key.ini KEY=VALUE)

  std::string Describe(const StyleDraw& s) const {
    const QString what = window ? QString::fromUtf8(s.menu) + QStringLiteral(" from the window")
                                : QString::fromUtf8(s.choices.at(choice).choice);
    static const char* const kKeys[] = {"the case's keys", "a new folder's keys", "form preset", "config preset"};
    QString text = QStringLiteral("%1, %2 genealogy, %3 headings %4, %5 %6, %7 face, %8")
                       .arg(what, QString::fromUtf8(stress ? "stress" : typed ? "typed" : mixed ? "mixed" : family ? "family" : "small"),
                            QString::fromUtf8(stored ? "stored" : "typed"), headings.join(u' '),
                            QString::fromUtf8(kKeys[int(keys)]), preset,
                            QString::fromUtf8(printer ? "printer" : "PDF"),
                            QString::fromUtf8(window ? "window-print" : "driver"));
    if (rangeFrom || rangeTo) text += QStringLiteral(", generations +%1..+%2").arg(rangeFrom).arg(rangeTo);
    if (!fields.isEmpty()) text += QStringLiteral(", ") + fields.join(u' ');
    return text.toStdString();
  }
};

// A portable draw: the seed's own sequence, the same on every platform.
class Draw {
 public:
  explicit Draw(uint32_t seed) : engine_(seed) {}
  int Below(int n) { return n <= 1 ? 0 : int(engine_() % uint32_t(n)); }
  bool Coin() { return Below(2) == 1; }

 private:
  std::mt19937 engine_;
};

// Headings of 1 to 8 characters, each field cut from text of its kind at a
// drawn place (the dates with their digits).
QStringList DrawHeadings(Draw& d) {
  static const std::pair<const char*, const char*> kFields[] = {
      {"家谱名称", "西河林氏大宗族谱"}, {"卷号", "卷一之上二三四五"},   {"堂号", "西河敦本颍川世德堂"},
      {"续修日期", "公元2024年续修"},   {"反面日期", "甲辰年冬月吉日重修"}, {"地址", "福建晋江安海镇西垵村"}};
  QStringList out;
  for (const auto& [label, pool] : kFields) {
    const QString text = QString::fromUtf8(pool);
    const int length = 1 + d.Below(8);
    const int from = d.Below(int(text.size()) - std::min<int>(length, int(text.size())) + 1);
    out << QString::fromUtf8(label) + u'=' + text.mid(from, length);
  }
  return out;
}

// A third of the cases on the small genealogy print the hand-typed one
// instead, and a third of the rest the one of mixed texts, each by a draw
// of its own.
void DrawnCase::DrawGenealogy(uint32_t seed) {
  if (stress) return;
  typed = Draw(seed ^ 0x9e3779b9u).Below(3) == 0;
  mixed = !typed && Draw(seed ^ 0x85ebca6bu).Below(3) == 0;
}

DrawnCase DrawCase(const StyleDraw& s, uint32_t seed) {
  Draw d(seed);
  DrawnCase c;
  c.choice = d.Below(int(s.choices.size()));
  c.stress = d.Coin();
  c.headings = DrawHeadings(d);
  c.stored = d.Below(3) == 0;
  c.keys = DrawnCase::Keys(d.Below(4));
  if (c.keys == DrawnCase::Keys::FormPreset && s.formTag) c.preset = s.formPresets.at(d.Below(int(s.formPresets.size())));
  else if (c.keys == DrawnCase::Keys::FormPreset) c.keys = DrawnCase::Keys::Fixture;
  if (c.keys == DrawnCase::Keys::ConfigPreset) {
    static const char* const kConfigPresets[] = {"苏氏普通设置", "欧式普通设置", "dedud设置"};
    c.preset = QString::fromUtf8(kConfigPresets[d.Below(3)]);
  }
  c.printer = s.choices.at(c.choice).printerFace && d.Coin();
  c.window = s.menu && d.Below(3) == 0;
  if (s.range && d.Coin()) {
    c.rangeFrom = d.Below(3);
    c.rangeTo = c.rangeFrom + 1 + d.Below(6);
  }
  return c;
}

struct GeneratedCase {
  int style = 0;
  uint32_t seed = 0;
};

std::string GeneratedName(const GeneratedCase& g) {
  std::string name = StyleDraws().at(size_t(g.style)).name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name + "_seed" + std::to_string(g.seed);
}

void PrintTo(const GeneratedCase& g, std::ostream* os) { *os << GeneratedName(g); }

// The cases CI runs, or as many as CLANBOOK_PAGE_CASES asks, per style.
constexpr int kCiCasesPerStyle = 12;

// Cases a larger run drew that held a fault, run beside the drawn ones once
// it is mended: style and seed.
const std::pair<const char*, uint32_t> kGeneratedCasesKept[] = {
    // 普通欧式 from the window on a new folder's keys: the last member of
    // a page stood on the frame's left rules.
    {"Ou", 27003},
    // 瓜迭家谱输出 from the window on the case's keys, whose key.ini has no
    // LINE_CONTENT: the 15-point connectors stood on the names they join.
    {"Gua", 41005},
    // The same, with a book name of seven characters: also its last glyph
    // on the fish tail, and the hall name on the foot rule.
    {"Gua", 40005},
    // 苏式带资料 on paper from the window: a seven-glyph book name and an
    // eight-glyph hall name stood on the fish tails; a six-glyph volume ran
    // into the fold texts under it.
    {"House", 29002},
    {"House", 36002},
    // 普通欧式 from the window with a small volume glyph under a one-glyph
    // book name: the volume's first glyph stood on the upper fish tail.
    {"Ou", 20003},
    // 客户家谱 with stored headings: the date ran onto the deeper lower
    // fish tail.
    {"Ou", 22003},
    // 颜色表格版式 on a new folder's keys with a range of generations: a
    // spouse row started on the frame's foot rule.
    {"Ou", 97011003},
    // 打印概况 in PDF: the paragraph's closing "。" hung below the column's
    // last glyph onto the frame's foot rules.
    {"PageIndex", 42006},
    {"PageIndex", 211006},
    // 世系苏式 on the stress genealogy with a range of generations: a
    // member of the range's last generation whose son the range leaves out
    // held off the fold, and the brothers after him stood on and past the
    // fold lines, on the left half's texts and off the frame.
    {"A3Su", 58001},
    {"A3Su", 59001},
    // 世系苏式 with the fish tails the form places for a long book name,
    // which its fold does not print, or those of the print configuration's
    // 欧式普通设置: the page number going up the fold stood on the upper
    // fish tail, or the native place under that tail ran into it.
    {"A3Su", 15001},
    {"A3Su", 47001},
    {"A3Su", 64001},
    {"A3Su", 506001},
    // 世系图 on a turned frame with a long date: the date's last glyph
    // stood on the hall name's first.
    {"Chart", 50008},
    // Su A4 simple frame on the printer face with an eight-glyph hall name:
    // the box's edge beside the frame, as long as the bands are tall, was
    // taken for the frame's side, so the page number beside the frame's
    // foot seemed to stand across it.
    {"SuA4", 52000},
    {"SuA4", 50000},
    // Su A4 横排 with a range of generations: after a member of the range's
    // last generation the page-full test asked room of his unprinted son's
    // empty band, and his brothers' rows were set past the paper's edge.
    {"SuA4", 139000},
    {"SuA4", 319000},
    // 普通苏式 from the window with a range: the page-full handling asked the
    // same of the son, and the next brother's column stood on the frame's
    // left rules.
    {"SuA4", 225000},
    // 苏式 page numbers on the printer face after a preset's large label
    // size: the labels were centred by the unfitted glyph's step and began
    // above their boxes, their first glyphs on the boxes' top rules.
    {"SuA4", 161000},
    {"SuA4", 206000},
    // 苏式带资料 on paper with the year in digits: the front date's turned
    // digits stood on the right fold rule, and a long volume's last glyph
    // on the dates' first ones.
    {"A3Su", 22001},
    {"A3Su", 24001},
    {"A3Su", 25001},
    {"A3Su", 33001},
    {"A3Su", 35001},
    {"A3Su", 43001},
    {"A3Su", 46001},
    // 横排齿录排版 over a range of generations: the range's last row ended
    // past the page-full line and turned to a page holding its frame alone.
    {"Ou", 83003},
    // 表格配偶 and style 14 after a print configuration preset (符号末尾
    // ticked): a pause mark hung past a full line onto the table's right rule.
    {"Ou", 53003},
    {"Ou", 80003},
    // 齿录 in PDF: a member's name column stood on a back page's inner left
    // rule, past a page-full limit that fell left of it.
    {"Ou", 55003},
    // 世代版式 and 世系版式 in PDF with a long book name, hall name, volume and
    // date: the family strip placed its fish tails for the headings alone,
    // so the date under the volume stood on the lower fish tail and the
    // hall name.
    {"Ou", 120003},
    {"Ou", 778003},
    // 苏式传统家谱(a3纸张): the caption moved off the fold stood on the next brother's.
    {"A3Su", 2033001},
    {"A3Su", 3119001},
    // 苏式传统家谱(a3纸张) from the window with the 15-point pen: an open brothers' line's cap crossed the fold onto the date.
    {"A3Su", 2144001},
    // Su A4 in PDF on a new folder's keys with a long volume and date: the date stood on the hall name.
    {"SuA4", 3082000},
    // 世系版式 on the printer face over a range of generations: a member
    // whose generation header and block went on to the next page was
    // recorded on the page before.
    {"Ou", 5006003},
    // 表格版式 in PDF over a range of generations: a row that came too low
    // for its side cells started the next page, and the member was recorded
    // on the page before.
    {"Ou", 7561003},
    // 世系苏式 in PDF on the stress genealogy: a member's ethnicity, set right
    // of the line down to his children, stood on the last column of the
    // brother set before him ("汉" over that column's "诚").
    {"A3Su", 5017001},
};

// Cases kept since a third of the drawn cases print the hand-typed
// genealogy: they print the genealogy their seed draws, as when they were
// found.
const std::pair<const char*, uint32_t> kGeneratedCasesKeptAsDrawn[] = {
    // 苏式传统家谱(a3纸张) in PDF: a closing bracket, or a colon, hung below a
    // full column onto the line joining the next band's brothers.
    {"A3Su", 701001},
    {"A3Su", 88001},
    // 表格配偶 on the hand-typed genealogy in PDF after dedud设置: a closing
    // bracket ended a full line and the pause mark after it hung onto the
    // table's right rule.
    {"Ou", 717003},
    // 表格配偶 on the hand-typed genealogy on the printer face: the last
    // row's text closed on the last line above the foot, and the page after
    // it held the table's frame alone.
    {"Ou", 5034003},
    // 苏式横排 on the hand-typed genealogy on the printer face: a row carried
    // to the next page set its text two glyphs wide, and the stop after
    // "行）" began a line of its own.
    {"SuA4", 8108000},
};

// A case kept before the drawn cases printed the hand-typed genealogy: it
// prints the small one, as when it was kept.
bool IsKeptSeed(uint32_t seed) {
  return std::any_of(std::begin(kGeneratedCasesKept), std::end(kGeneratedCasesKept),
                     [seed](const auto& kept) { return kept.second == seed; });
}

const std::vector<std::pair<const char*, uint32_t>>& KeptPageCases() {
  static const std::vector<std::pair<const char*, uint32_t>> kept = [] {
    std::vector<std::pair<const char*, uint32_t>> all(std::begin(kGeneratedCasesKept), std::end(kGeneratedCasesKept));
    all.insert(all.end(), std::begin(kGeneratedCasesKeptAsDrawn), std::end(kGeneratedCasesKeptAsDrawn));
    return all;
  }();
  return kept;
}

std::vector<GeneratedCase> GeneratedCases(std::span<const std::pair<const char*, uint32_t>> kept) {
  bool counted = false;
  const int count = qEnvironmentVariableIntValue("CLANBOOK_PAGE_CASES", &counted);
  const int perStyle = counted && count > 0 ? count : kCiCasesPerStyle;
  bool seeded = false;
  const int base = qEnvironmentVariableIntValue("CLANBOOK_PAGE_SEED", &seeded);
  std::vector<GeneratedCase> cases;
  for (int style = 0; style < int(StyleDraws().size()); ++style)
    for (int k = 0; k < perStyle; ++k)
      cases.push_back({style, uint32_t((seeded ? base : 1) + k) * 1000u + uint32_t(style)});
  for (const auto& [name, seed] : kept)
    for (int style = 0; style < int(StyleDraws().size()); ++style)
      if (QString::fromUtf8(StyleDraws().at(size_t(style)).name) == QString::fromUtf8(name) &&
          std::none_of(cases.begin(), cases.end(), [&](const GeneratedCase& c) { return c.seed == seed; }))
        cases.push_back({style, seed});
  // One case by its name, to run again.
  const QString only = qEnvironmentVariable("CLANBOOK_PAGE_CASE");
  if (!only.isEmpty()) {
    const qsizetype at = only.lastIndexOf(QStringLiteral("_seed"));
    const uint32_t seed = at < 0 ? 0 : only.mid(at + 5).toUInt();
    for (int style = 0; style < int(StyleDraws().size()); ++style)
      if (GeneratedName({style, seed}) == only.toStdString()) return {{style, seed}};
  }
  return cases;
}

QString GeneratedStillOpen(const std::string& name) {
  for (const auto& [which, what] : kGeneratedCasesStillOpen)
    if (name == which) return QString::fromUtf8(what);
  return {};
}

// Copies a folder's files, subfolders and all; the prints other cases left
// there are not copied.
bool CopyStarted(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    if (file.endsWith(QStringLiteral(".pdf")) || file.endsWith(QStringLiteral(".layout"))) continue;
    const QString target = to + file.mid(from.size());
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target)) return false;
  }
  return true;
}

// The headings as the style's window form labels them: the printing-house
// form has the dates as 中缝 and 世系, and no address.
QStringList WindowHeadings(const StyleDraw& style, const QStringList& headings) {
  if (QString::fromUtf8(style.name) != u"House") return headings;
  QStringList out;
  for (QString h : headings) {
    if (h.startsWith(QStringLiteral("地址="))) continue;
    out << h.replace(QStringLiteral("续修日期="), QStringLiteral("中缝=")).replace(QStringLiteral("反面日期="), QStringLiteral("世系="));
  }
  return out;
}

bool IsHeadingArgument(const QString& argument) {
  static const QStringList kLabels{"家谱名称", "卷号", "堂号", "续修日期", "反面日期", "地址", "中缝", "世系", "日期"};
  const qsizetype eq = argument.indexOf(u'=');
  return eq > 0 && kLabels.contains(argument.left(eq));
}

class GeneratedPages : public StartedGenealogySuite<GeneratedCase> {};

// A drawn case printed in `folder`: what its pages show, the run and the
// layout it wrote, or why nothing could be checked.
struct PrintedCase {
  QString failure;       // empty: printed
  bool refused = false;  // rightly refused (a chart too large, an empty range): nothing to check
  Genealogy shown;       // the genealogy with the headings the pages show
  ProcessOutput run;
  QString layout;
  std::vector<LaidPage> pages;
};

PrintedCase PrintDrawn(const StyleDraw& style, const DrawnCase& c, const StartedGenealogies& started,
                       const QString& folder) {
  PrintedCase out;
  if (!CopyStarted(c.stress   ? started.stress.path()
                   : c.typed  ? started.typed.path()
                   : c.mixed  ? started.mixed.path()
                   : c.family ? started.family.path()
                              : started.small.path(),
                   folder)) {
    out.failure = QStringLiteral("the genealogy could not be copied");
    return out;
  }
  Genealogy g = c.stress ? Genealogy{"stress", folder, StressGenealogy::Name(), StressGenealogy::Founder(), c.headings}
                : c.typed ? Genealogy{"typed", folder, TypedGenealogy::Name(), TypedGenealogy::Founder(), c.headings}
                : c.mixed ? Genealogy{"mixed", folder, MixedTextGenealogy::Name(), MixedTextGenealogy::Founder(), c.headings}
                : c.family ? Genealogy{"family", folder, FamilyTextGenealogy::Name(), FamilyTextGenealogy::Founder(), c.headings}
                          : Genealogy{"small", folder, "陈氏", "陈始一", c.headings};
  out.shown = g;
  const PrintCase& base = style.choices.at(size_t(c.choice));
  if (base.prepare) base.prepare(g);
  ProcessOutput applied;
  switch (c.keys) {
    case DrawnCase::Keys::Fixture: applied.exitCode = 0; break;
    case DrawnCase::Keys::NewFolder: NewFolderKeys(g); applied.exitCode = 0; break;
    case DrawnCase::Keys::FormPreset:
      applied = RunDriverIn(g.folder, {"dialog-preset", style.formTag, g.name, "apply", c.preset});
      break;
    case DrawnCase::Keys::ConfigPreset: applied = RunDriverIn(g.folder, {"print-preset", c.preset}); break;
  }
  if (applied.exitCode != 0) {
    out.failure = QStringLiteral("the preset was not applied: ") + applied.out;
    return out;
  }
  if (c.stored) {
    for (const QString& h : c.headings) {
      const qsizetype eq = h.indexOf(u'=');
      if (RunDriverIn(g.folder, {"set-heading", g.name, h.left(eq), h.mid(eq + 1)}).exitCode != 0) {
        out.failure = QStringLiteral("the heading was not stored: ") + h;
        return out;
      }
    }
    g.headings.clear();
  }
  QStringList range;
  if (c.rangeFrom || c.rangeTo) {
    const int lowest = c.stress ? 18 : 1;
    range << QStringLiteral("%1=%2").arg(style.suRange ? "GENE_START" : "起始世代").arg(lowest + c.rangeFrom)
          << QStringLiteral("%1=%2").arg(style.suRange ? "GENE_END" : "结束世代").arg(lowest + c.rangeTo);
  }

  const QString pdf = QDir(g.folder).filePath(QStringLiteral("check.pdf"));
  QStringList args;
  if (c.window) {
    IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), c.printer ? "0" : "1",
                         QDir(g.folder).filePath(QStringLiteral("key.ini")));
    args << "window-print" << QString::fromUtf8(style.menu) << g.name << "--select" << g.root << "--file" << pdf;
    for (const QString& button : style.buttons) args << "--button" << button;
    if (!c.stored) args << WindowHeadings(style, c.headings);
    if (style.windowRange)
      for (QString r : range) args << r.replace(QStringLiteral("GENE_START"), QStringLiteral("起始世代"))
                                     .replace(QStringLiteral("GENE_END"), QStringLiteral("结束世代"));
    out.layout = c.printer ? pdf + QStringLiteral(".drawn.pdf.layout") : QDir(g.folder).filePath(QStringLiteral("file/app.pdf.layout"));
  } else {
    for (const QString& a : base.args(g, pdf, c.printer))
      if (!(c.stored && IsHeadingArgument(a) && a.endsWith(u'='))) args << a;
    args << range;
    out.layout = pdf + QStringLiteral(".layout");
  }
  args << c.fields;
  out.run = RunDriverWithLayoutIn(g.folder, args);
  // A range the book has nothing to print in is refused with its message.
  if ((base.refusal && out.run.out.contains(QString::fromUtf8(base.refusal))) ||
      out.run.out.contains(QStringLiteral("没有可打印的族人"))) {
    out.refused = true;
    return out;
  }
  if (out.run.exitCode != 0) {
    out.failure = args.join(u' ') + u'\n' + out.run.out.right(800);
    return out;
  }
  QFile file(out.layout);
  if (!file.open(QIODevice::ReadOnly)) {
    out.failure = QStringLiteral("no layout written: ") + out.run.out.right(600);
    return out;
  }
  out.pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
  if (out.pages.empty()) out.failure = QStringLiteral("no page printed: ") + out.run.out.right(600);
  return out;
}

// CLANBOOK_KEEP_PAGE_CHECKS=FOLDER keeps the prints that hold faults, to look at.
void KeepPrint(const PrintedCase& p, const std::string& name) {
  const QString keep = qEnvironmentVariable("CLANBOOK_KEEP_PAGE_CHECKS");
  if (keep.isEmpty()) return;
  QDir().mkpath(keep);
  const QString kept = QStringLiteral("%1/%2.pdf").arg(keep, QString::fromStdString(name));
  QFile::remove(kept);
  QFile::remove(kept + QStringLiteral(".layout"));
  QFile::copy(p.layout.chopped(7), kept);
  QFile::copy(p.layout, kept + QStringLiteral(".layout"));
}

// The faults of a drawn case's pages, less those still open.
QStringList PrintedFaults(const StyleDraw& style, const DrawnCase& c, const PrintedCase& p) {
  const PrintCase& base = style.choices.at(size_t(c.choice));
  const Genealogy& shown = p.shown;
  const int lowest = c.stress ? StressGenealogy::FirstGeneration() : 1;
  const bool ranged = c.rangeFrom || c.rangeTo;
  const QStringList faults =
      DocumentFaults(p.pages, 0, {HeadingValue(shown, "地址")},
                     {HeadingValue(shown, "堂号"), HeadingValue(shown, "续修日期"), HeadingValue(shown, "反面日期")}) +
      LineHeadFaults(p.pages) + WholeTextFaults(p.pages, MixedTextGenealogy::WholeTexts()) +
      BookContentFaults(p.layout.chopped(7), shown, base, p.run.out, c.printer,
                        ranged ? lowest + c.rangeFrom : 0, ranged ? lowest + c.rangeTo : 0, c.family) +
      PdfInkFaults(p.layout.chopped(7), p.pages);
  return LessOpenFaults(
      c.window ? QString::fromUtf8(style.menu) : QString::fromUtf8(base.style) + u'|' + QString::fromUtf8(base.choice),
      shown.what, faults);
}

TEST_P(GeneratedPages, HoldNoFault) {
  const GeneratedCase& gc = GetParam();
  const StyleDraw& style = StyleDraws().at(size_t(gc.style));
  const std::string name = GeneratedName(gc);
  DrawnCase c = DrawCase(style, gc.seed);
  // The cases on the small genealogy print the hand-typed one or the one of
  // mixed texts by draws of their own (the kept cases print what they were
  // kept with).
  if (!IsKeptSeed(gc.seed)) c.DrawGenealogy(gc.seed);
  if (const QString why = GeneratedStillOpen(name); !why.isEmpty() && qEnvironmentVariableIsEmpty("CLANBOOK_CHECK_EVERY_CASE"))
    GTEST_SKIP() << name << ": " << why.toStdString();
  ASSERT_TRUE(started->made);
  SCOPED_TRACE(name + ": " + c.Describe(style) +
               "\n  (again: CLANBOOK_PAGE_CASE=" + name + " pageindex_tests --gtest_filter='*" + name + "*')");

  QTemporaryDir folder;
  const PrintedCase p = PrintDrawn(style, c, *started, folder.path());
  ASSERT_TRUE(p.failure.isEmpty()) << p.failure.toStdString();
  if (p.refused) return;
  const QStringList open = PrintedFaults(style, c, p);
  if (!open.isEmpty()) KeepPrint(p, name);
  EXPECT_TRUE(open.isEmpty()) << open.size() << " faults:\n  "
                              << open.mid(0, ShownFaults()).join(QStringLiteral("\n  ")).toStdString();
}

const std::vector<StyleDraw>& StyleDraws() {
  static const std::vector<StyleDraw> draws = {
      {"SuA4", Choices(kSuA4), "su", {"普通设置", "图形设置", "名称对齐设置"}, "普通苏式", {"连续打印"}, true, true, true},
      {"A3Su", Choices(kA3Su), "su2", {"普通设置"}, "苏式传统家谱(a3纸张)", {"连续打印"}},
      {"House", Choices(kHouse), "su_jiapu", {"普通设置"}, "33098", {"连续打印"}},
      {"Ou", Choices(kOu), "ep", {"普通设置"}, "欧式家谱输出(a4纸张)/普通欧式", {}},
      {"A3Ou", Choices(kA3Ou), "ep2", {"普通设置"}, "欧式传统家谱(a3纸张)/普通欧式", {}},
      {"Gua", Choices(kGua), "gua", {"普通设置"}, "瓜迭家谱输出(a4纸张)", {}, true, false},
      {"PageIndex", Choices(kPageIndex), "page", {"普通设置"}, nullptr, {}, false},
      {"FiveGeneration", Choices(kFiveGeneration), nullptr, {}, nullptr, {}, false},
      {"Chart", Choices(kChart), nullptr, {}, nullptr, {}, false},
  };
  return draws;
}

std::string GeneratedCaseName(const ::testing::TestParamInfo<GeneratedCase>& info) { return GeneratedName(info.param); }

INSTANTIATE_TEST_SUITE_P(Generated, GeneratedPages, ::testing::ValuesIn(GeneratedCases(KeptPageCases())),
                         GeneratedCaseName);

// ---- The generated heading cases: what a family types into the headings.
//
// The same draws as the cases above (style, choice, genealogy, typed or
// stored, keys, face, window or driver), with headings of 1 to 12
// characters in every field mixing Chinese characters, rare Ext-B ones,
// Latin letters, digits, "T", "[", "]" and full-width punctuation. No page
// shows part of a heading without the whole: what the strip cannot hold is
// left out whole; and no glyph stands on or touches another, nor on a
// ground of its own colour. (A heading left out of every page is not seen here: which
// pages carry which heading is the style's.) The same variables choose and
// repeat them.

// Headings of 1 to 12 characters, each drawn from the kinds a family types.
QStringList DrawMixedHeadings(Draw& d) {
  static const char* const kLabels[] = {"家谱名称", "卷号", "堂号", "续修日期", "反面日期", "地址"};
  static const QStringList kKinds[] = {
      QStringLiteral("颍川敦睦谱牒卷帙续梓甲辰冬月鹭岛凤池").split(QString(), Qt::SkipEmptyParts),
      {QStringLiteral("𥘉"), QStringLiteral("𡈽"), QStringLiteral("𠀋")},
      QStringLiteral("ANXHLinGuo").split(QString(), Qt::SkipEmptyParts),
      QStringLiteral("0123456789").split(QString(), Qt::SkipEmptyParts),
      {QStringLiteral("T"), QStringLiteral("["), QStringLiteral("]")},
      QStringLiteral("（）《》·").split(QString(), Qt::SkipEmptyParts),
  };
  // Chinese characters half of the time, each other kind a tenth.
  static const int kWeights[] = {5, 1, 1, 1, 1, 1};
  QStringList out;
  for (const char* label : kLabels) {
    QString text;
    for (int n = 1 + d.Below(12); n > 0; --n) {
      int pick = d.Below(10), kind = 0;
      while (pick >= kWeights[kind]) pick -= kWeights[kind++];
      text += kKinds[kind].at(d.Below(int(kKinds[kind].size())));
    }
    out << QString::fromUtf8(label) + u'=' + text;
  }
  return out;
}

// The heading cases a larger run found at fault, run beside the drawn ones:
// style and seed. Those still open are in the table below.
const std::vector<std::pair<const char*, uint32_t>> kHeadingCasesKept = {
    {"Ou", 12003},        {"Ou", 23003},        {"Ou", 110003},       {"Ou", 113003},       {"Ou", 127003},
    {"Gua", 12005},       {"Gua", 37005},       {"PageIndex", 8006},  {"PageIndex", 23006}, {"Chart", 35008},
    {"Chart", 119008},    {"Ou", 22003},        {"Ou", 32003},        {"Ou", 103003},       {"Ou", 112003},
    {"Ou", 119003},       {"Gua", 40005},       {"PageIndex", 35006}, {"PageIndex", 132006}, {"Chart", 9008},
    {"Chart", 11008},     {"Ou", 129003},       {"Ou", 132003},       {"Ou", 139003},       {"Gua", 108005},
    {"Gua", 112005},      {"Gua", 116005},      {"Gua", 118005},      {"Gua", 120005},      {"Gua", 122005},
    {"Gua", 123005},      {"Gua", 125005},      {"Gua", 132005},      {"Gua", 134005},      {"PageIndex", 13006},
    {"PageIndex", 19006}, {"PageIndex", 24006}, {"PageIndex", 102006}, {"PageIndex", 108006}, {"PageIndex", 117006},
    {"PageIndex", 119006}, {"Chart", 39008},    {"Chart", 101008},    {"Chart", 118008},    {"Chart", 125008},
    {"A3Su", 306001},     {"House", 1007002},
};

// The heading cases that still hold faults, skipped with what is wrong (all
// checked with CLANBOOK_CHECK_EVERY_CASE=1); an entry goes once its fault is
// mended.
constexpr const char* kVolumeCut =
    "a long volume is cut to its first glyphs where the hall name begins, and the run names the hall name's place "
    "(堂号位置) rather than leaving the volume out whole and naming 卷号";
constexpr const char* kDateCut =
    "a long date is cut to its first glyphs above the hall name, and the run names the hall name's place (堂号位置) "
    "rather than leaving the date out whole and naming its field";
const std::vector<std::pair<const char*, const char*>> kHeadingCasesStillOpen = {
};

// A text's characters, a surrogate pair as one.
QStringList Characters(const QString& text) {
  QStringList out;
  for (qsizetype k = 0; k < text.size(); ++k) {
    const bool pair = text.at(k).isHighSurrogate() && k + 1 < text.size();
    out << text.mid(k, pair ? 2 : 1);
    if (pair) ++k;
  }
  return out;
}

// The most characters of `heading` in a row that `page` holds with one of
// them Chinese (a run of digits or letters alone may be a page number), two
// where the part is three characters long (a member's date holds "0月6" of
// a heading typed with it by chance).
int LongestPartHeld(const QString& page, const QStringList& heading) {
  int longest = 0;
  for (qsizetype from = 0; from < heading.size(); ++from)
    for (qsizetype to = from + 1; to <= heading.size(); ++to) {
      const QStringList part = heading.mid(from, to - from);
      if (!page.contains(part.join(QString()))) break;
      const auto chinese = std::count_if(part.begin(), part.end(), [](const QString& c) { return c.at(0).unicode() >= 0x3000; });
      if (chinese >= (part.size() > 3 ? 1 : 2)) longest = std::max(longest, int(to - from));
    }
  return longest;
}

// The run's message names a heading's field (not a place: 堂号位置 is not 堂号).
bool RunNamesField(const QString& out, const QString& label) {
  // The printing-house form types the dates as its fold texts; the five
  // generations' one date is the front date.
  QStringList names{label};
  if (label == u"续修日期") names << QStringLiteral("中缝") << QStringLiteral("日期");
  if (label == u"反面日期") names << QStringLiteral("世系");
  for (const QString& line : out.split(u'\n')) {
    if (!line.startsWith(QStringLiteral("box:"))) continue;
    for (const QString& name : names)
      for (qsizetype at = line.indexOf(name); at >= 0; at = line.indexOf(name, at + 1))
        if (line.mid(at + name.size(), 2) != u"位置") return true;
  }
  return false;
}

// Each page that shows a heading's part without the whole: a heading the
// strip cannot hold is left out whole (and its field named by the run),
// never cut to a part that reads as another.
QStringList HeadingCutFaults(const std::vector<LaidPage>& pages, const QStringList& headings, const QString& runOutput) {
  QStringList faults;
  for (const QString& h : headings) {
    const qsizetype eq = h.indexOf(u'=');
    const QString label = h.left(eq), value = AsTypedText(h.mid(eq + 1));
    const QStringList characters = Characters(value);
    if (characters.size() < 2) continue;
    const bool named = RunNamesField(runOutput, label);
    // Half the heading or more, and three characters at least: two may
    // stand in a member's name or text by chance.
    const int part = std::max<int>(3, int(characters.size() + 1) / 2);
    for (size_t k = 0; k < pages.size(); ++k) {
      QString text = DrawnPageText(pages[k]);
      if (text.contains(value)) continue;
      // The other headings printed whole are theirs (a front date may hold
      // part of the back one).
      for (const QString& other : headings)
        if (other != h && other.size() - other.indexOf(u'=') > 2) text.replace(AsTypedText(other.mid(other.indexOf(u'=') + 1)), QStringLiteral("\n"));
      if (const int held = LongestPartHeld(text, characters); held >= part)
        faults << QStringLiteral("page %1: %2 \"%3\" shows %4 of its %5 characters%6")
                      .arg(k + 1)
                      .arg(label, value)
                      .arg(held)
                      .arg(characters.size())
                      .arg(named ? QString() : QStringLiteral(", and the run names no field"));
    }
  }
  return faults;
}

// Glyphs on each other (touching ink counts) and text on a ground of its own
// colour, page by page: a long heading pushed into its neighbours, a fold
// text onto a black fish tail.
QStringList OverlapAndFillFaults(const std::vector<LaidPage>& pages) {
  QStringList faults;
  for (size_t k = 0; k < pages.size(); ++k)
    for (const QString& fault : LayoutFaults(pages[k]))
      if (fault.startsWith(QStringLiteral("overlapping")) || fault.startsWith(QStringLiteral("invisible")))
        faults << QStringLiteral("page %1: ").arg(k + 1) + fault;
  return faults;
}

// The heading cases whose pages still hold glyphs on or touching each other,
// by name: their headings are still checked whole or cut and named;
// CLANBOOK_CHECK_EVERY_CASE=1 checks their overlaps too. An entry goes once
// its fault is mended.
const std::vector<const char*> kHeadingOverlapsStillOpen = {
};

bool HeadingOverlapsStillOpen(const std::string& name) {
  return qEnvironmentVariableIsEmpty("CLANBOOK_CHECK_EVERY_CASE") &&
         std::any_of(kHeadingOverlapsStillOpen.begin(), kHeadingOverlapsStillOpen.end(),
                     [&](const char* open) { return name == open; });
}

class GeneratedHeadingCases : public GeneratedPages {};

TEST_P(GeneratedHeadingCases, PrintWholeOrCutAndNamed) {
  const GeneratedCase& gc = GetParam();
  const StyleDraw& style = StyleDraws().at(size_t(gc.style));
  const std::string name = GeneratedName(gc);
  DrawnCase c = DrawCase(style, gc.seed);
  Draw headings(gc.seed ^ 0x5bd1e995u);
  c.headings = DrawMixedHeadings(headings);
  for (const auto& [which, what] : kHeadingCasesStillOpen)
    if (name == which && qEnvironmentVariableIsEmpty("CLANBOOK_CHECK_EVERY_CASE")) GTEST_SKIP() << name << ": " << what;
  ASSERT_TRUE(started->made);
  SCOPED_TRACE(name + ": " + c.Describe(style) + "\n  (again: CLANBOOK_PAGE_CASE=" + name +
               " pageindex_tests --gtest_filter='*Heading*" + name + "*')");
  QTemporaryDir folder;
  const PrintedCase p = PrintDrawn(style, c, *started, folder.path());
  ASSERT_TRUE(p.failure.isEmpty()) << p.failure.toStdString();
  if (p.refused) return;
  const QStringList faults = HeadingCutFaults(p.pages, c.headings, p.run.out) +
                             (HeadingOverlapsStillOpen(name) ? QStringList() : OverlapAndFillFaults(p.pages));
  if (!faults.isEmpty()) KeepPrint(p, "headings-" + name);
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                << faults.mid(0, ShownFaults()).join(QStringLiteral("\n  ")).toStdString()
                                << "\n  the run said:\n  "
                                << p.run.out.split(u'\n').filter(QStringLiteral("box:")).join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Generated, GeneratedHeadingCases, ::testing::ValuesIn(GeneratedCases(kHeadingCasesKept)),
                         GeneratedCaseName);

}  // namespace

namespace generatedpages {

int StyleCount() { return int(StyleDraws().size()); }

std::string StyleName(int style) {
  const std::string name = GeneratedName({style, 0});
  return name.substr(0, name.rfind("_seed"));
}

FieldsPrinted PrintWithFields(int styleIndex, uint32_t seed, const std::function<QStringList(bool window)>& fields,
                              const StartedGenealogies& started, const std::string& keptAs, const CaseChanges& changes) {
  const StyleDraw& style = StyleDraws().at(size_t(styleIndex));
  DrawnCase c = DrawCase(style, seed);
  c.DrawGenealogy(seed);
  if (changes.familyTexts) {
    c.stress = c.typed = c.mixed = false;
    c.family = true;
  }
  if (changes.formPresetAndRange) {
    Draw d(seed ^ 0x3c6ef372u);
    if (style.formTag) {
      c.keys = DrawnCase::Keys::FormPreset;
      c.preset = style.formPresets.at(d.Below(int(style.formPresets.size())));
    }
    // A range within the genealogy's generations (the family's nine: from
    // the first to the fifth, three to eight generations long).
    const int last = c.family ? FamilyTextGenealogy::LastGeneration() - 1 : c.stress ? 7 : 5;
    if (style.range) {
      c.rangeFrom = d.Below(std::max(1, last - 2));
      c.rangeTo = std::min(last, c.rangeFrom + 3 + d.Below(6));
    }
  }
  c.fields = fields(c.window);
  FieldsPrinted out;
  out.window = c.window;
  out.describe = c.Describe(style);
  QTemporaryDir folder;
  const PrintedCase p = PrintDrawn(style, c, started, folder.path());
  out.output = p.run.out;
  out.exitCode = p.run.exitCode;
  out.refused = p.refused;
  out.written = QFile::exists(p.layout) || QFile::exists(p.layout.chopped(7));
  out.failure = p.failure;
  if (!p.failure.isEmpty() || p.refused) return out;
  out.faults = PrintedFaults(style, c, p);
  // A run that reports texts off its frame is kept too: its pages show them.
  if (!out.faults.isEmpty() || out.output.contains(QStringLiteral("超出纸张或外框"))) KeepPrint(p, keptAs);
  return out;
}

}  // namespace generatedpages

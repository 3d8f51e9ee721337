// Members whose texts reach the end of a sheet, each print as its form's
// preset, a range of generations and the face leave it: every member's text
// reads on whole from one sheet to the next (none cut, none run into the
// next member's), each 提 stands beside the name it is recorded for, and a
// member's name starts the sheet his text goes on on rather than standing
// alone at the end of the sheet before. On the nine generations of
// families' texts (FamilyTextGenealogy) and on a generated genealogy of
// two hundred members.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "FamilyTextGenealogy.h"
#include "MarkPlaces.h"
#include "PageLayout.h"
#include "PageMarks.h"
#include "StartedGenealogy.h"
#include "WholeMemberTexts.h"

namespace {

// The generated genealogy's name and size.
constexpr const char* kGeneratedName = "陈氏";
constexpr const char* kGeneratedCount = "200";

// A started folder (the new folder's key.ini kept beside it) with the
// generated genealogy.
bool MakeGenerated(const QString& folder) {
  return RunDriverIn(folder, {"init"}).exitCode == 0 &&
         QFile::copy(QDir(folder).filePath(QStringLiteral("key.ini")), QDir(folder).filePath(QStringLiteral("key.ini.new"))) &&
         RunDriverIn(folder, {"generate", kGeneratedName, kGeneratedCount}).exitCode == 0;
}

struct SheetEndCase {
  const char* what;
  bool family;             // the families' texts, else the generated genealogy
  const char* presetForm;  // dialog-preset's tag of the form whose 普通设置 is applied first (none: none)
  QStringList args;        // the book command, GENEALOGY and OUT.pdf put in after its first word
};

void PrintTo(const SheetEndCase& c, std::ostream* os) { *os << c.what; }

// What a print of the case holds: the book's pages as laid out and its run's
// lines.
struct SheetEndPrint {
  std::vector<LaidPage> pages;
  QString out;
};

// The members a run placed (at=SHEET|NAME|X|Y).
QSet<QString> PlacedMembers(const QString& out) {
  static const QRegularExpression at(QStringLiteral("(?m)^at=\\d+\\|([^|\\n]+)\\|"));
  QSet<QString> names;
  for (auto it = at.globalMatch(out); it.hasNext();) names.insert(it.next().captured(1));
  return names;
}

// The members a run reports a mark of `word` for.
QSet<QString> NamesMarked(const QString& out, const QString& word) {
  QSet<QString> names;
  for (const ReportedMark& m : ReportedMarks(out))
    if (m.word == word) names.insert(m.name);
  return names;
}

// "name alone at the end of the sheet": a sheet whose last glyphs drawn are
// a member's name, his text going on at the next sheet. A member whose line
// goes on at the next block prints his name alone (and 提 with a page): he
// is left out (`nameOnly`).
QStringList NameAloneFaults(const std::vector<LaidPage>& pages, const QSet<QString>& members,
                            const QSet<QString>& nameOnly) {
  QStringList faults;
  for (size_t p = 0; p + 1 < pages.size(); ++p) {
    QString last;
    for (auto t = pages[p].texts.rbegin(); t != pages[p].texts.rend() && last.size() < 8; ++t)
      last.prepend(t->text);
    for (const QString& name : members)
      if (last.endsWith(name) && !nameOnly.contains(name))
        faults << QStringLiteral("page %1: %2's name alone at the end of the sheet").arg(p + 1).arg(name);
  }
  return faults;
}

class SheetEndTexts : public ::testing::TestWithParam<SheetEndCase> {
 protected:
  static void SetUpTestSuite() {
    family = new QTemporaryDir;
    generated = new QTemporaryDir;
    made = MakeStartedGenealogy(QStringLiteral("sheet-end-family"), family->path(), &FamilyTextGenealogy::Create) &&
           MakeGenerated(generated->path());
  }
  static void TearDownTestSuite() {
    delete family;
    delete generated;
    family = generated = nullptr;
  }

  static SheetEndPrint Print(const SheetEndCase& c) {
    const QString folder = c.family ? family->path() : generated->path();
    const QString name = c.family ? FamilyTextGenealogy::Name() : QString::fromUtf8(kGeneratedName);
    RestoreNewFolderKeys(folder);
    if (c.presetForm) {
      const ProcessOutput preset = RunDriverIn(folder, {"dialog-preset", c.presetForm, name, "apply", "普通设置"});
      EXPECT_EQ(preset.exitCode, 0) << preset.out.toStdString();
    }
    const QString pdf = QDir(folder).filePath(QStringLiteral("sheet-end.pdf"));
    QFile::remove(pdf + QStringLiteral(".layout"));
    const ProcessOutput run = RunDriverWithLayoutIn(folder, QStringList{c.args.value(0), name, pdf} + c.args.mid(1));
    EXPECT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    SheetEndPrint p;
    p.out = run.out;
    QFile layout(pdf + QStringLiteral(".layout"));
    EXPECT_TRUE(layout.open(QIODevice::ReadOnly)) << run.out.right(600).toStdString();
    p.pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
    // A layout pass printed before the book is a draft of it: the book is
    // the last job's pages.
    static const QRegularExpression pages(QStringLiteral("(?m)^pages=(\\d+)$"));
    QString last;
    for (auto it = pages.globalMatch(run.out); it.hasNext();) last = it.next().captured(1);
    if (const size_t n = last.toUInt(); n > 0 && n < p.pages.size()) p.pages.erase(p.pages.begin(), p.pages.end() - long(n));
    return p;
  }

  static inline QTemporaryDir* family = nullptr;
  static inline QTemporaryDir* generated = nullptr;
  static inline bool made = false;
};

TEST_P(SheetEndTexts, EveryTextWholeEveryMarkAndNameBesideItsText) {
  ASSERT_TRUE(made);
  const SheetEndCase& c = GetParam();
  const SheetEndPrint p = Print(c);
  ASSERT_FALSE(p.pages.empty());
  const QStringList faults = MemberTextFaults(p.pages, c.family ? FamilyTextGenealogy::Memos() : QStringList()) +
                             MarkPlaceFaults(p.pages, ReportedMarks(p.out)) +
                             NameAloneFaults(p.pages, PlacedMembers(p.out), NamesMarked(p.out, QStringLiteral("提")));
  EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
}

// The A3 sheet's frame as the page checks print it.
QStringList A3Frame() {
  return {"PRINT.BENAME_WIDTH=28",   "PRINT.DATE_WIDTH=18",   "PRINT.TANG_WIDTH=28",     "PRINT.GENE_FONT_WIDTH=14",
          "PRINT.BENAME_WORD_DIFFER=62", "PRINT.BENAME_HEIGHT=46", "PRINT.LINE_CONTENT=1.6", "PRINT.FISH=0",
          "PRINT.ELLIPSE=1",         "PRINT.TEXT_POS=0",      "CONTENT.PRINT_PAGE=1",    "鱼尾位置=79",
          "堂号位置=222"};
}

const SheetEndCase kSheetEndCases[] = {
    // A text that reached the sheet's left edge while the member going on
    // had room was carried past his line's end and dropped: the texts of
    // the last members of a sheet ended at "享年", their tails on no sheet.
    {"A3 苏式带资料 on paper after 普通设置, generations 4-9", true, "su2",
     QStringList{"a3su-book", "--mode", "biography", "--printer", "起始世代=4", "结束世代=9"}},
    // A name in the right half's last column, his 提 (or 承) at the head
    // of the left half beside another member's text.
    {"printing-house 小五代 in PDF on 普通设置", false, nullptr,
     QStringList{"house-book", "--preset", "普通设置", "--mode", "1", "--layout-pass"}},
    // A member's name at the end of a sheet, all her text on the next.
    {"A3 世系苏式 on paper", false, nullptr,
     QStringList{"a3su-book", "--mode", "lineage", "--printer"} + A3Frame() + QStringList{"typeset", "reopen", "print"}},
};
INSTANTIATE_TEST_SUITE_P(SheetEnd, SheetEndTexts, ::testing::ValuesIn(kSheetEndCases));

}  // namespace

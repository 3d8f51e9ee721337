// Settings a user may type that leave the book no room: one form value
// changed from the preset at a time, on the large genealogy. Each run either
// prints pages with every text on the paper, or says what it could not
// place (or which field to change) instead of its success.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <vector>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "PageMarks.h"

#if CLANBOOK_HAVE_STRESS_GENEALOGY

#include "StressGenealogy.h"

namespace {

class SuSettingsRoom : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    made = StressGenealogy::Create(folder->path()) && RunDriverIn(folder->path(), {"init"}).exitCode == 0 &&
           QFile::copy(Keys(), Keys() + QStringLiteral(".made"));
  }
  // A run writes the values it is given into key.ini, as the form keeps
  // them: a case that changes one value starts from the keys as made.
  static QString Keys() { return QDir(folder->path()).filePath(QStringLiteral("key.ini")); }
  static bool KeysAsMade() { return QFile::remove(Keys()) && QFile::copy(Keys() + QStringLiteral(".made"), Keys()); }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }

  static QTemporaryDir* folder;
  static bool made;
};

QTemporaryDir* SuSettingsRoom::folder = nullptr;
bool SuSettingsRoom::made = false;

// The texts of a laid-out document that leave their paper, one line each.
QStringList OffThePaper(const std::vector<LaidPage>& pages) {
  QStringList off;
  for (size_t p = 0; p < pages.size(); ++p)
    for (const QString& fault : LayoutFaults(pages[p]))
      if (fault.contains(QStringLiteral("outside the paper"))) off << QStringLiteral("page %1: ").arg(p + 1) + fault;
  return off;
}

// A run's record of its pages: the members each page names (its lines
// "N name name ..." after the messages), page by page.
QList<QStringList> RecordedPages(const ProcessOutput& run) {
  QList<QStringList> pages;
  for (const QString& line : run.Lines())
    if (!line.isEmpty() && line.at(0).isDigit()) pages << line.split(u' ', Qt::SkipEmptyParts).mid(1);
  return pages;
}

// The members of the genealogy from generation `from` to `to` that no page
// of a run's record names.
QStringList MembersNotRecorded(const ProcessOutput& run, int from = StressGenealogy::FirstGeneration(),
                               int to = StressGenealogy::LastGeneration()) {
  QSet<QString> recorded;
  for (const QStringList& page : RecordedPages(run))
    for (const QString& name : page) recorded.insert(name);
  QStringList missing;
  const QStringList members = StressGenealogy::Members();
  const QList<int> generations = StressGenealogy::Generations();
  for (qsizetype k = 0; k < members.size(); ++k)
    if (generations.at(k) >= from && generations.at(k) <= to && !recorded.contains(members.at(k)))
      missing << members.at(k);
  return missing;
}

// Whether `text` is names of the genealogy's members one after another,
// each whole.
bool SpellsWholeNames(const QString& text) {
  static const QStringList names = StressGenealogy::Members();
  std::vector<bool> reached(size_t(text.size()) + 1, false);
  reached[0] = true;
  for (qsizetype at = 0; at < text.size(); ++at)
    if (reached[size_t(at)])
      for (const QString& name : names)
        if (QStringView(text).mid(at).startsWith(name)) reached[size_t(at + name.size())] = true;
  return reached.back();
}

// The names a page turn cuts: a page's glyphs set at the name size (`nameEm`
// or larger) spell whole names of members one after another (a layout's
// member pages repeat a name), among them those of every member the page's
// record names. (The generation labels, which a frame may set as large,
// are left out.)
QStringList NamesCutByPageTurns(const std::vector<LaidPage>& pages, const QList<QStringList>& records,
                                double nameEm) {
  static const QRegularExpression kLabelRun(QStringLiteral("[廿十][一二三四五六七八九]?世|至"));
  QStringList cut;
  for (size_t p = 0; p < pages.size() && qsizetype(p) < records.size(); ++p) {
    std::vector<const LaidText*> large;
    for (const LaidText& t : pages[p].texts)
      if (t.em >= nameEm && t.rotation == 0) large.push_back(&t);
    std::stable_sort(large.begin(), large.end(),
                     [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
    QString drawn;
    for (const LaidText* t : large) drawn += t->text;
    drawn.remove(kLabelRun);
    const QStringList& named = records.at(qsizetype(p));
    const bool whole = SpellsWholeNames(drawn) &&
                       std::all_of(named.begin(), named.end(), [&](const QString& n) { return drawn.contains(n); });
    if (!whole)
      cut << QStringLiteral("page %1: %2 for %3").arg(p + 1).arg(drawn, records.at(qsizetype(p)).join(u' '));
  }
  return cut;
}

// A larger name size in the layouts that set a generation's columns from
// the page's left edge, the range ending before the last generation: its
// members' sons are not printed, so the page a member of the last printed
// generation fills turns before the next branch goes on. Every member
// stands on the paper and inside the frame, and the run reports its
// success.
TEST_F(SuSettingsRoom, ALargerNameSizeTurnsThePageInsteadOfLeavingTheFrame) {
  ASSERT_TRUE(made);
  struct Case {
    const char* what;
    QStringList args;  // after "su-book GENEALOGY OUT.pdf"
  };
  const Case cases[] = {
      {"世代, printer, 名称字号 24", {"--layout", "6", "--printer", "TEXT_WIDTH2=24"}},
      {"资料分支, PDF, 名称字号 30", {"--layout", "2", "TEXT_WIDTH2=30"}},
      {"资料世系, PDF, 名称字号 30", {"--layout", "4", "TEXT_WIDTH2=30"}},
      {"资料世系, printer, 名称字号 24", {"--layout", "4", "--printer", "TEXT_WIDTH2=24"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString pdf = QDir(folder->path()).filePath(QStringLiteral("room.pdf"));
    const ProcessOutput run = RunDriverWithLayoutIn(
        folder->path(), QStringList{"su-book", StressGenealogy::Name(), pdf, "GENE_START=20", "GENE_END=22"} + c.args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张"))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("无法排入"))) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_FALSE(pages.empty());
    const QStringList off = OffThePaper(pages);
    EXPECT_TRUE(off.isEmpty()) << off.join(u'\n').toStdString();
  }
}

// A larger 顶部文本字号: the caption over a page's first column ("林振远
// 長子") is set smaller where its longest column would reach the header
// strip's rule, in every layout that prints it, on both faces.
TEST_F(SuSettingsRoom, ALargerTopTextStaysAboveTheHeaderRule) {
  ASSERT_TRUE(made);
  for (const char* layout : {"0", "1", "2", "4", "6"}) {
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string("layout ") + layout + (printer ? ", printer" : ", PDF"));
      const QString pdf = QDir(folder->path()).filePath(QStringLiteral("caption.pdf"));
      QStringList args{"su-book", StressGenealogy::Name(), pdf, "--layout", layout, "TOP_TITLE_WIDTH=14"};
      if (printer) args << QStringLiteral("--printer");
      const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty());
      QStringList onRules;
      for (size_t p = 0; p < pages.size(); ++p)
        for (const QString& fault : LayoutFaults(pages[p]))
          if (fault.startsWith(QStringLiteral("on a rule"))) onRules << QStringLiteral("page %1: ").arg(p + 1) + fault;
      EXPECT_TRUE(onRules.isEmpty()) << onRules.mid(0, 5).join(u'\n').toStdString();
    }
  }
}

// A member spacing below one column step (族人间距 6 mm under 竖行文字间距
// 7 mm; 14 mm under 20 mm): the members' columns stand a column step apart
// at the least, clear of each other, of the frame's rules and of the fish
// tails, in all nine layouts on both faces; every member is on a page and
// the run reports its success.
TEST_F(SuSettingsRoom, AMemberSpacingBelowTheColumnStepKeepsMembersApart) {
  ASSERT_TRUE(made);
  struct Spacing {
    QStringList keys;
    std::vector<int> layouts;
    // [PRINT] LINE_CONTENT, the connectors' pen in points (empty: as made).
    QString pen = {};
  };
  const Spacing spacings[] = {
      {{"BROTHER_DIFFER=6", "TEXT_DIFFER=7"}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {{"BROTHER_DIFFER=14", "TEXT_DIFFER=20"}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      // 1 mm under 5 mm (14 points, narrower than an 18-point name glyph):
      // the layouts that step a member by the spacing twice (资料分支, 世代,
      // 简单外框) keep the name a column step and a name glyph from the
      // previous member's last column.
      {{"BROTHER_DIFFER=1", "TEXT_DIFFER=5"}, {2, 6, 8}},
      // 7.4 mm under 4.6 mm with the 15-point pen a key.ini without
      // LINE_CONTENT draws: a spacing of 3 points set the line down to a
      // member, 7.5 points either side of its middle, on the previous
      // member's last column; the spacing takes another step.
      {{"BROTHER_DIFFER=7.4", "TEXT_DIFFER=4.6"}, {0, 3}, "15"},
  };
  for (const Spacing& s : spacings)
    for (const int layout : s.layouts)
      for (const bool printer : {false, true}) {
        const QStringList& spacing = s.keys;
        SCOPED_TRACE(QStringLiteral("%1, layout %2, %3")
                         .arg(spacing.join(u' '))
                         .arg(layout)
                         .arg(printer ? "printer" : "PDF")
                         .toStdString());
        ASSERT_TRUE(KeysAsMade());
        if (!s.pen.isEmpty()) {
          QFile keys(Keys());
          ASSERT_TRUE(keys.open(QIODevice::ReadWrite));
          QString text = QString::fromUtf8(keys.readAll());
          const QRegularExpression line(QStringLiteral("^LINE_CONTENT=[^\r\n]*"),
                                        QRegularExpression::MultilineOption);
          ASSERT_TRUE(text.contains(line));
          text.replace(line, QStringLiteral("LINE_CONTENT=") + s.pen);
          ASSERT_TRUE(keys.resize(0));
          keys.write(text.toUtf8());
        }
        const QString pdf = QDir(folder->path()).filePath(QStringLiteral("spacing.pdf"));
        QStringList args{"su-book", StressGenealogy::Name(), pdf, "--layout", QString::number(layout)};
        // The small five generations print after their layout pass.
        if (layout == 3) args << QStringLiteral("--layout-pass");
        if (printer) args << QStringLiteral("--printer");
        const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args + spacing);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张"))) << run.out.toStdString();
        QFile dump(pdf + QStringLiteral(".layout"));
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
        const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
        ASSERT_FALSE(pages.empty());
        const QStringList faults = DocumentFaults(pages);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << faults.mid(0, 5).join(u'\n').toStdString();
        const QStringList missing = MembersNotRecorded(run);
        EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
      }
}

// A large name size (名称字号 40 and 54 over the form's 普通设置, whose
// name size is 18) in the layouts whose run's first page sets an address
// right of the generation labels (资料分支, 世代, 简单外框): the first names
// stand clear of the labels there as on the later pages. 简单外框's
// labels, set at the name size, keep inside their 43-point cells and their
// bands, off the wave rows and the names beside them; and its PDF face's
// columns end above the band's rule and the wave row at the foot as the
// printer's do, their pause marks with them.
TEST_F(SuSettingsRoom, ALargeNameSizeKeepsNamesAndLabelsApart) {
  ASSERT_TRUE(made);
  for (const char* layout : {"2", "6", "8"})
    for (const char* size : {"TEXT_WIDTH2=40", "TEXT_WIDTH2=54"})
      for (const bool printer : {false, true}) {
        SCOPED_TRACE(std::string("layout ") + layout + ", " + size + (printer ? ", printer" : ", PDF"));
        ASSERT_TRUE(KeysAsMade());
        const QString pdf = QDir(folder->path()).filePath(QStringLiteral("labels.pdf"));
        ASSERT_EQ(
            RunDriverIn(folder->path(), {"dialog-preset", "su", StressGenealogy::Name(), "apply", "普通设置"}).exitCode,
            0);
        QStringList args{"su-book", StressGenealogy::Name(), pdf, "--layout", layout, size};
        if (printer) args << QStringLiteral("--printer");
        const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
        QFile dump(pdf + QStringLiteral(".layout"));
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
        const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
        ASSERT_FALSE(pages.empty());
        const QStringList faults = DocumentFaults(pages);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << faults.mid(0, 8).join(u'\n').toStdString();
      }
}

// 苏式带资料页码's cross-page mark (▲ or ▼ and the page's digits) below a
// name, on either face:
// - at 名称字号 54, a name set smaller for its band keeps the mark's room
//   below it, so that the mark stays inside the band, off the frame's foot
//   rules and the next column;
// - at a member spacing below two column steps (族人间距 8.6 over 竖行文字间距
//   4.6), the mark, set right of the name's first glyph, keeps off the text
//   column of the member right of it;
// - at 正文字号 18 over 族人间距 5 or 6, where the name leaves the mark less
//   room than its glyphs take, the mark's last digit stays in the mark's
//   column rather than breaking into a column over the name beside it.
TEST_F(SuSettingsRoom, ACrossPageMarkStaysInItsBandAndOffTheColumnsBesideIt) {
  ASSERT_TRUE(made);
  const QStringList cases[] = {{"TEXT_WIDTH2=54"},
                               {"BROTHER_DIFFER=8.6", "TEXT_DIFFER=4.6"},
                               {"TEXT_WIDTH=18", "BROTHER_DIFFER=5"},
                               {"TEXT_WIDTH=18", "BROTHER_DIFFER=6"}};
  for (const QStringList& fields : cases)
    for (const bool printer : {false, true}) {
      SCOPED_TRACE((fields.join(u' ') + (printer ? " printer" : " PDF")).toStdString());
      ASSERT_TRUE(KeysAsMade());
      const QString pdf = QDir(folder->path()).filePath(QStringLiteral("marks.pdf"));
      QStringList args{"su-book", StressGenealogy::Name(), pdf, "--mode", "8", "--layout-pass"};
      args << fields;
      if (printer) args << QStringLiteral("--printer");
      const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty());
      const QStringList faults = DocumentFaults(pages);
      EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << faults.mid(0, 8).join(u'\n').toStdString();
    }
}

// 苏式带资料页码 on low bands (a large top margin or a low frame), where the
// names are set smaller to leave room for the cross-page mark below them:
// the print sets them as the layout pass did, so that every 承 and 接 mark
// names the page the pass recorded and the member stands on, and nothing
// is reported off the paper.
TEST_F(SuSettingsRoom, CrossPageMarksOnLowBandsNameThePagesTheirMembersStandOn) {
  ASSERT_TRUE(made);
  const struct {
    const char* value;
    bool printer;
  } cases[] = {{"TOP=90", false}, {"TOP=70", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + (c.printer ? ", printer" : ", PDF"));
    ASSERT_TRUE(KeysAsMade());
    const QString pdf = QDir(folder->path()).filePath(QStringLiteral("low.pdf"));
    QStringList args{"su-book", StressGenealogy::Name(), pdf, "--mode", "8", "--layout-pass", c.value};
    if (c.printer) args << QStringLiteral("--printer");
    const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张"))) << run.out.toStdString();
    const QList<QStringList> pages = RecordedPages(run);
    const QList<ReportedMark> marks = ReportedMarks(run.out);
    ASSERT_FALSE(marks.isEmpty());
    QStringList wrong;
    for (const ReportedMark& m : marks)
      if (m.page < 1 || m.page > pages.size() || !pages.at(m.page - 1).contains(m.name))
        wrong << QStringLiteral("page %1: %2 %3%4").arg(m.sheet).arg(m.name, m.word).arg(m.page);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " marks name a page without their member:\n"
                                 << wrong.mid(0, 5).join(u'\n').toStdString();
  }
}

// A name longer than its band (名称字号 30 over 正文字号 9.2, from
// generation 23): the name goes on in a next column a name glyph's width
// away, never over its own glyphs; 欧式资料 breaks it into columns its
// cell holds; and a member whose name would be cut by the page's turn
// starts the next page. Every member of the range is on a page, his name
// whole, in every layout on both faces.
TEST_F(SuSettingsRoom, ANameLongerThanItsBandIsNeitherCutNorSetOverItself) {
  ASSERT_TRUE(made);
  for (int layout = 0; layout <= 8; ++layout)
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(QStringLiteral("layout %1, %2").arg(layout).arg(printer ? "printer" : "PDF").toStdString());
      ASSERT_TRUE(KeysAsMade());
      const QString pdf = QDir(folder->path()).filePath(QStringLiteral("name.pdf"));
      QStringList args{"su-book", StressGenealogy::Name(), pdf, "--layout", QString::number(layout),
                       "TEXT_WIDTH=9.2", "TEXT_WIDTH2=30", "GENE_START=23"};
      if (layout == 3) args << QStringLiteral("--layout-pass");
      if (printer) args << QStringLiteral("--printer");
      const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张"))) << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty());
      const QStringList faults = DocumentFaults(pages);
      EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << faults.mid(0, 5).join(u'\n').toStdString();
      const QStringList missing = MembersNotRecorded(run, 23);
      EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
      // The name glyphs: 30 points, set a little smaller on the PDF face.
      const QStringList cut = NamesCutByPageTurns(pages, RecordedPages(run), 20);
      EXPECT_TRUE(cut.isEmpty()) << cut.mid(0, 5).join(u'\n').toStdString();
    }
}

// The small five generations over ranges that start and end anywhere in
// the genealogy: the members without children of the run's first
// generation (the daughters) head no later block, so they stand in its
// first band; every member of the range is on a page, on both faces, after
// the layout pass the print takes its page marks from.
TEST_F(SuSettingsRoom, TheSmallFiveGenerationsPrintEveryMemberOfTheRange) {
  ASSERT_TRUE(made);
  const std::pair<int, int> ranges[] = {{18, 25}, {19, 23}, {20, 22}, {21, 25}, {22, 25}, {23, 25}, {24, 24}, {25, 25}};
  for (const auto& [start, end] : ranges)
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(QStringLiteral("%1-%2, %3").arg(start).arg(end).arg(printer ? "printer" : "PDF").toStdString());
      ASSERT_TRUE(KeysAsMade());
      const QString pdf = QDir(folder->path()).filePath(QStringLiteral("five.pdf"));
      QStringList args{"su-book", StressGenealogy::Name(), pdf, "--layout", "3", "--layout-pass",
                       QStringLiteral("GENE_START=%1").arg(start), QStringLiteral("GENE_END=%1").arg(end)};
      if (printer) args << QStringLiteral("--printer");
      const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      const QStringList missing = MembersNotRecorded(run, start, end);
      EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
      EXPECT_FALSE(run.out.contains(QStringLiteral("无法排入"))) << run.out.toStdString();
    }
}

// A name size whose glyph outgrows its cell (名称字号 36 and up; 22.7 for
// three glyphs in 欧式资料's PDF cell, whose first glyph stands lower than
// a larger one): the layouts make room. 欧式资料 goes on in a further
// column, starts its name cell lower on a PDF page,
// under the header rule, and sets a name glyph wider than the room to the
// frame's inner right rule left of it; 横排 sets its names no larger than
// its name column holds; the page's first member column sets a name glyph
// wider than the room to the generation label boxes left of them (普通,
// 分支, 世系 on paper); a name whose column would run past its band is set
// smaller to end above it, not wrapped into a column over its own glyphs
// (48 and 54 on a PDF page, 40 on paper in 资料分支 and 世代); 欧式资料 sets a
// name glyph wider than the room to the rule closing the entry before it left
// of that rule, its own closing rule and the page's end left of the name;
// 简单外框 sets its page's first name left of the label column's rule and a
// name too long for its band smaller.
// Every page is clean, every member on it.
TEST_F(SuSettingsRoom, ANameSizeItsCellsCannotHoldIsGivenRoom) {
  ASSERT_TRUE(made);
  struct Case {
    int layout;
    bool printer;
    const char* size;
  };
  const Case cases[] = {{5, false, "36"}, {5, true, "36"}, {5, false, "40"}, {7, true, "31"},
                        {7, true, "36"},  {7, true, "60"}, {7, false, "40"}, {7, false, "60"},
                        {0, true, "40"},  {1, true, "40"}, {4, true, "40"},
                        {2, true, "40"},  {6, true, "40"}, {0, false, "48"}, {1, false, "54"},
                        {4, false, "48"}, {2, false, "48"}, {6, false, "48"}, {5, true, "40"},
                        {5, false, "54"}, {5, true, "54"}, {8, true, "48"}, {5, false, "22.7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("layout %1, %2, 名称字号 %3")
                     .arg(c.layout)
                     .arg(c.printer ? "printer" : "PDF")
                     .arg(c.size)
                     .toStdString());
    ASSERT_TRUE(KeysAsMade());
    const QString pdf = QDir(folder->path()).filePath(QStringLiteral("namesize.pdf"));
    QStringList args{"su-book", StressGenealogy::Name(), pdf, "--layout", QString::number(c.layout),
                     QStringLiteral("TEXT_WIDTH2=%1").arg(c.size), "GENE_START=23"};
    if (c.printer) args << QStringLiteral("--printer");
    const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("设置不正确"))) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_FALSE(pages.empty());
    const QStringList faults = DocumentFaults(pages);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << faults.mid(0, 5).join(u'\n').toStdString();
    const QStringList missing = MembersNotRecorded(run, 23);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
  }
}

// The lowest 竖行显示字数 the form takes (4; fewer cannot keep a year whole):
// the caption over a page's first column ("林振远" and "長子"), the top
// text over each member's column, 欧式资料's names and headings and 横排's
// names keep their own columns, rather than spread glyph by glyph a column
// step apart over the next members' texts and the frame's rules, in every
// layout on both faces; every member is on a page.
TEST_F(SuSettingsRoom, TheLowestColumnCountKeepsCaptionsAndNamesInTheirColumns) {
  ASSERT_TRUE(made);
  for (const char* count : {"4"})
    for (int layout = 0; layout <= 8; ++layout)
      for (const bool printer : {false, true}) {
        SCOPED_TRACE(QStringLiteral("竖行显示字数 %1, layout %2, %3")
                         .arg(count)
                         .arg(layout)
                         .arg(printer ? "printer" : "PDF")
                         .toStdString());
        ASSERT_TRUE(KeysAsMade());
        const QString pdf = QDir(folder->path()).filePath(QStringLiteral("count.pdf"));
        QStringList args{"su-book", StressGenealogy::Name(), pdf, "--layout", QString::number(layout),
                         QStringLiteral("TEXT_COUNT=%1").arg(count), "GENE_START=22", "GENE_END=24"};
        if (layout == 3) args << QStringLiteral("--layout-pass");
        if (printer) args << QStringLiteral("--printer");
        const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张"))) << run.out.toStdString();
        QFile dump(pdf + QStringLiteral(".layout"));
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
        const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
        ASSERT_FALSE(pages.empty());
        const QStringList faults = DocumentFaults(pages);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << faults.mid(0, 5).join(u'\n').toStdString();
        const QStringList missing = MembersNotRecorded(run, 22, 24);
        EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
      }
}

// A frame whose rules would leave the A4 sheet: the form refuses the value
// before anything is printed, naming the field, in the driver and in the
// window's form alike.
TEST_F(SuSettingsRoom, AFrameOffTheSheetIsRefusedNamingTheField) {
  ASSERT_TRUE(made);
  struct Case {
    const char* what;
    QStringList keys;    // the driver's key.ini values
    QStringList labels;  // the same typed into the window's form
    const char* field;
  };
  const Case cases[] = {
      // The frame's top rule stands 25 mm above the typed top margin.
      {"横排, 页面顶边距 3", {"--layout", "7", "TOP=3"}, {"页面顶边距=3"}, "页面顶边距"},
      {"简单外框, 页面顶边距 10", {"--layout", "8", "TOP=10"}, {"页面顶边距=10"}, "页面顶边距"},
      // The back pages' frame, 17 mm in, 208 mm wide on a 210 mm sheet (the
      // front frame 10 mm in, its fold strip still on the sheet).
      {"简单外框, 页面宽度 208", {"--layout", "8", "LEFT=10", "WIDTH=208"}, {"正面页边距=10", "页面宽度=208"},
       "反面页边距"},
      // 普通苏式 on the printer face: the front pages' rules, 25 points past
      // the fold strip, left of a front margin under about 8.5 mm.
      {"普通苏式, printer, 正面页边距 0", {"--layout", "1", "--printer", "LEFT=0"}, {"正面页边距=0"}, "正面页边距"},
  };
  const QString refusal = QStringLiteral("设置不正确，请修改！");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir own;
    ASSERT_TRUE(StressGenealogy::Create(own.path()) && RunDriverIn(own.path(), {"init"}).exitCode == 0);
    const QString pdf = QDir(own.path()).filePath(QStringLiteral("frame.pdf"));
    const ProcessOutput driver =
        RunDriverIn(own.path(), QStringList{"su-book", StressGenealogy::Name(), pdf, "GENE_START=24", "GENE_END=24"} + c.keys);
    EXPECT_TRUE(driver.out.contains(QString::fromUtf8(c.field) + refusal)) << driver.out.toStdString();
    EXPECT_FALSE(driver.out.contains(QStringLiteral("输出文件"))) << driver.out.toStdString();
    const ProcessOutput window = RunDriverIn(
        own.path(), QStringList{"window-print", "普通苏式", StressGenealogy::Name(), "--select", StressGenealogy::Founder(),
                                "--file", pdf, "--button", "连续打印", "起始世代=24", "结束世代=24"} +
                        c.labels);
    EXPECT_TRUE(window.out.contains(QString::fromUtf8(c.field) + refusal)) << window.out.toStdString();
    EXPECT_TRUE(window.out.contains(QStringLiteral("pages=0"))) << window.out.toStdString();
  }
}

}  // namespace

#endif

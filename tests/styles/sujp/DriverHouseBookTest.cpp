// clanbook-driver house-book: the printing-house book's commands from the
// command line: what they refuse, and what a continuous print covers.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "DriverProcess.h"
#include "PageLayout.h"

namespace {

class DriverHouseBook : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "文华", "男"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QString Out() const { return dir.filePath(QStringLiteral("book.pdf")); }
  QTemporaryDir dir;
};

// A refused form and a run with nothing laid out say why, fail and write
// no file.
TEST_F(DriverHouseBook, ARunThatPrintsNothingSaysSoAndWritesNoFile) {
  const struct {
    QStringList args;
    const char* box;
  } cases[] = {{{"--branch", "没有此人"}, "no member 没有此人"},
               {{"--mode", "2", "--branch", "陈氏"}, "box: 族谱编印|请在左边树上选择族人！"},
               // A frame over a metre wide (the form's old default, for a
               // printing house's large sheets) stands on no A3 sheet, in a
               // PDF or in a printer job, which is a PDF as well.
               {{"WIDTH=1070"}, "box: 族谱编印|页面宽度设置不正确，请修改！"},
               {{"--printer", "WIDTH=1070"}, "box: 族谱编印|页面宽度设置不正确，请修改！"},
               {{"--printer", "WIDTH=304", "HIGHT=790"}, "box: 族谱编印|页面高度设置不正确，请修改！"},
               // Written to key.ini, so last.
               {{"BROTHER_DIFFER=0"}, "box: 族谱编印|竖行文字间距设置不正确，请修改！"}};
  for (const auto& c : cases) {
    const ProcessOutput out = Driver(QStringList{"house-book", "陈氏", Out()} + c.args);
    EXPECT_EQ(out.exitCode, 1) << out.out.toStdString();
    EXPECT_TRUE(out.Lines().contains(QString::fromUtf8(c.box))) << c.box << "\n" << out.out.toStdString();
    EXPECT_FALSE(QFile::exists(Out())) << c.box;
  }
}

// 苏式普通 by its older driver: its sheets in the older plain frames; the
// frames alone by their names, the continuation with its band rules.
TEST_F(DriverHouseBook, ThePlainStylesOlderDriverPrintsOnTheOlderFrames) {
  ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "德昌", "男"}).exitCode, 0);
  const ProcessOutput older = Driver({"house-book", "陈氏", Out(), "--plain-old", "CHECK_RADIO=2"});
  ASSERT_EQ(older.exitCode, 0) << older.out.toStdString();
  EXPECT_TRUE(older.out.contains(QStringLiteral("|DrawPlainPageFrameOldPdf|"))) << older.out.toStdString();
  const ProcessOutput live = Driver({"house-book", "陈氏", Out(), "CHECK_RADIO=2"});
  ASSERT_EQ(live.exitCode, 0) << live.out.toStdString();
  EXPECT_FALSE(live.out.contains(QStringLiteral("Old"))) << live.out.toStdString();

  const auto lines = [this](const char* frame) {
    const ProcessOutput out = Driver({"house-frame", "陈氏", frame});
    EXPECT_EQ(out.exitCode, 0) << frame << out.out.toStdString();
    return out.Lines();
  };
  const auto rules = [](const QStringList& out) { return out.filter(QRegularExpression("^line\\|")).size(); };
  EXPECT_EQ(rules(lines("DrawPlainPageFrameOld3")), rules(lines("DrawPlainPageFrame3")) + 10);
  EXPECT_EQ(rules(lines("DrawPlainPageFrameOld2")), rules(lines("DrawPlainPageFrame2")) + 10);
  const QString opening = lines("DrawPlainPageFrame").filter("headerWidth=").value(0);
  const QString olderOpening = lines("DrawPlainPageFrameOld").filter("headerWidth=").value(0);
  EXPECT_EQ(olderOpening.section(u'=', 1).toInt() * 2, opening.section(u'=', 1).toInt()) << olderOpening.toStdString();
}

// Every sheet is reported by the frame drawn on it, the sheets a full page
// opens among them: in the plain style's older frames by its older driver,
// not the block styles' continuation frame.
TEST_F(DriverHouseBook, EverySheetIsReportedByTheFrameDrawnOnIt) {
  for (int i = 1; i <= 40; ++i)
    ASSERT_EQ(Driver({"add-member", "陈氏", "文华", QStringLiteral("子%1").arg(i), "男"}).exitCode, 0);
  const struct {
    QStringList args;
    QStringList frames;  // by sheet
  } cases[] = {
      {{"--plain-old", "CHECK_RADIO=2"},
       {"DrawPlainPageFrameOldPdf", "DrawPlainPageFrameOld3Pdf", "DrawPlainPageFrameOld3Pdf",
        "DrawPlainPageFrameOld3Pdf", "DrawPlainPageFrameOld3Pdf"}},
      {{"CHECK_RADIO=2"},
       {"DrawPlainPageFramePdf", "DrawPlainPageFrame3Pdf", "DrawPlainPageFrame3Pdf", "DrawPlainPageFrame3Pdf",
        "DrawPlainPageFrame3Pdf"}},
      {{"CHECK_RADIO=0"},
       {"DrawFirstPageFramePdf", "DrawContinuationPageFramePdf", "DrawContinuationPageFramePdf",
        "DrawContinuationPageFramePdf", "DrawContinuationPageFramePdf"}},
  };
  for (const auto& c : cases) {
    const ProcessOutput out = Driver(QStringList{"house-book", "陈氏", Out()} + c.args);
    ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
    QStringList frames;
    for (const QString& line : out.Lines().filter(QRegularExpression("^page=")))
      frames << line.section(u'|', 1, 1);
    EXPECT_EQ(frames, c.frames) << c.args.join(u' ').toStdString();
  }
}

// 连续打印 with nothing selected (no --branch) lays out the whole genealogy
// from its root: the same member columns, at the same places, as the branch
// print of the genealogy's own item.
TEST_F(DriverHouseBook, AContinuousPrintWithNothingSelectedCoversTheWholeGenealogy) {
  for (const auto& [parent, name] : {std::pair{"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"}, {"永安", "世杰"},
                                     {"世杰", "国栋"}, {"国栋", "家声"}})
    ASSERT_EQ(Driver({"add-member", "陈氏", parent, name, "男"}).exitCode, 0);
  const auto columns = [](const ProcessOutput& out) {
    return out.Lines().filter(QRegularExpression(QStringLiteral("^(column|block)=")));
  };
  const ProcessOutput continuous = Driver({"house-book", "陈氏", Out(), "--preset", "普通设置"});
  ASSERT_EQ(continuous.exitCode, 0) << continuous.out.toStdString();
  const QStringList placed = columns(continuous);
  for (const char* name : {"文华", "德昌", "德明", "永安", "世杰", "国栋", "家声"})
    EXPECT_TRUE(placed.join(u'\n').contains(u'|' + QString::fromUtf8(name) + u'|')) << name;
  EXPECT_EQ(placed.filter(QStringLiteral("block=")), QStringList({"block=1|5", "block=6|6"}));
  const ProcessOutput root = Driver({"house-book", "陈氏", Out(), "--branch", "陈氏"});
  ASSERT_EQ(root.exitCode, 0) << root.out.toStdString();
  EXPECT_EQ(columns(root), placed);
}

// The PDF face sets the member texts, headings and notes at the printer
// face's sizes: the sizes are read at the PDF resolution there, but the
// printer forms that draw these texts on a PDF page take them in the
// printer's units, and set them 1.2 times too large. The glyphs of the
// rank words and the closing marks ("子", "。") stand in the member texts
// and the parents' headings of every style. The data style's relation
// notes (in the title face, 宋体 here) have a PDF form of their own, drawn
// at its own size, and are left out.
TEST_F(DriverHouseBook, BothFacesSetTheTextsAtTheSameSize) {
  for (const auto& [parent, name] : {std::pair{"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"}})
    ASSERT_EQ(Driver({"add-member", "陈氏", parent, name, "男"}).exitCode, 0);
  // The em of every rank-word and mark glyph, in drawing order per page.
  const auto heights = [this](int style, bool printer) {
    const QString out = dir.filePath(QStringLiteral("face.pdf"));
    QFile::remove(out + QStringLiteral(".layout"));
    QStringList args{"house-book", "陈氏", out, "--preset", "普通设置", QStringLiteral("CHECK_RADIO=%1").arg(style)};
    if (printer) args << QStringLiteral("--printer");
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile file(out + QStringLiteral(".layout"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << style;
    std::vector<double> ems;
    for (const LaidPage& page : ReadLayoutText(QString::fromUtf8(file.readAll())))
      for (const LaidText& t : page.texts)
        if ((t.text == u"子" || t.text == u"。") && t.face != u"宋体") ems.push_back(t.em);
    std::sort(ems.begin(), ems.end());
    return ems;
  };
  // 苏式带资料, 苏式带世系, 苏式普通, 欧式分栏, 欧式资料.
  for (const int style : {0, 1, 2, 3, 4}) {
    const std::vector<double> pdf = heights(style, false);
    const std::vector<double> printer = heights(style, true);
    ASSERT_FALSE(printer.empty()) << style;
    ASSERT_EQ(pdf.size(), printer.size()) << style;
    for (size_t k = 0; k < pdf.size(); ++k) EXPECT_NEAR(pdf[k], printer[k], 0.05) << "style " << style << ", glyph " << k;
  }
}

}  // namespace

namespace {

// The first sheet's address row (the genealogy's stored address) stands in
// its column between the row's rule and the inner frame, on both faces:
// two points or more clear of every upright rule, never on one.
TEST_F(DriverHouseBook, TheFirstSheetsAddressStandsClearOfTheRules) {
  const QString address = QStringLiteral("福建晋江安海西河村");
  ASSERT_EQ(Driver({"set-heading", "陈氏", "地址", address}).exitCode, 0);
  for (const char* face : {"PRINT.PRINT_PDF=1", "PRINT.PRINT_PDF=0"}) {
    SCOPED_TRACE(face);
    QStringList args{"house-book", "陈氏", Out(), "--preset", "普通设置", face};
    if (QString::fromUtf8(face).endsWith(u'0')) args << "--printer";
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile file(Out() + QStringLiteral(".layout"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(pages.empty());
    const LaidPage& first = pages.front();
    // The address: its glyphs drawn one after another.
    std::vector<LaidText> glyphs;
    for (size_t i = 0; i + address.size() <= first.texts.size() && glyphs.empty(); ++i) {
      qsizetype k = 0;
      while (k < address.size() && first.texts[i + size_t(k)].text == address.at(k)) ++k;
      if (k == address.size()) glyphs.assign(first.texts.begin() + qsizetype(i), first.texts.begin() + qsizetype(i) + k);
    }
    ASSERT_FALSE(glyphs.empty());
    for (const LaidText& t : glyphs) {
      for (const LaidRule& r : first.rules) {
        const QLineF& l = r.line;
        if (std::abs(l.x1() - l.x2()) > 0.01 || std::abs(l.y2() - l.y1()) < 100) continue;
        if (std::max(l.y1(), l.y2()) < t.box.top() || std::min(l.y1(), l.y2()) > t.box.bottom()) continue;
        const double half = r.width / 2;
        EXPECT_TRUE(l.x1() + half + 2 <= t.box.left() || l.x1() - half - 2 >= t.box.right())
            << t.text.toStdString() << " at " << t.box.left() << "-" << t.box.right() << ", an upright rule at "
            << l.x1();
      }
    }
  }
}

}  // namespace

namespace {

// 字间距 is the member texts' glyph pitch: one less than a body glyph is
// high (31.8 mm reads as a 9-point pitch, under 12-point text the PDF face
// sets 13.4 points high) still sets the glyphs of a column one under the
// next, never on each other, on either face and in every Su and Ou style.
TEST_F(DriverHouseBook, AWordSpacingBelowTheGlyphNeverSetsAColumnsGlyphsOnEachOther) {
  for (const auto& [parent, name] : {std::pair{"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"}})
    ASSERT_EQ(Driver({"add-member", "陈氏", parent, name, "男"}).exitCode, 0);
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                                   "update info set bdate='1950年三月初八日', mother='王氏', wife='李氏', "
                                   "memo='务农为业勤俭持家乐善好施乡里称贤' where name in ('德昌','德明');"})
                .exitCode,
            0);
  struct Case {
    const char* spacing;  // 字间距, millimetres
    int style;            // 苏式带资料, 苏式带世系, 苏式普通, 欧式分栏, 欧式资料
    bool printer;
  };
  std::vector<Case> cases;
  for (const char* spacing : {"31.8", "10", "1"})
    for (const int style : {0, 1, 2, 3, 4})
      for (const bool printer : {false, true}) cases.push_back({spacing, style, printer});
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("字间距 %1, style %2, %3")
                     .arg(QString::fromUtf8(c.spacing))
                     .arg(c.style)
                     .arg(c.printer ? "printer" : "PDF")
                     .toStdString());
    QFile::remove(Out() + QStringLiteral(".layout"));
    QStringList args{"house-book", "陈氏", Out(), QStringLiteral("CHECK_RADIO=%1").arg(c.style),
                     QStringLiteral("WORD_DIFFER=%1").arg(QString::fromUtf8(c.spacing))};
    if (c.printer) args << QStringLiteral("--printer");
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile file(Out() + QStringLiteral(".layout"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(pages.empty());
    QStringList overlaps;
    for (const LaidPage& page : pages)
      for (const QString& fault : LayoutFaults(page))
        if (fault.startsWith(QStringLiteral("overlapping"))) overlaps << fault;
    EXPECT_EQ(overlaps.mid(0, 3), QStringList()) << overlaps.size() << " overlaps";
  }
}

// The lowest 竖行显示字数 the form takes (4; fewer cannot keep a year whole):
// the names, the parents' headings and the Ou styles' relation lines
// ("德昌和公長子", sized to one row over the column) keep their own columns
// and rows, rather than spread glyph by glyph a column step apart over the
// next members' texts and the sheet's rules, in every Su and Ou style on
// both faces.
TEST_F(DriverHouseBook, TheLowestColumnCountKeepsNamesAndHeadingsInTheirColumns) {
  for (const auto& [parent, name] : {std::pair{"文华", "德昌和"}, {"文华", "德明远"}, {"德昌和", "永安康"},
                                     {"德昌和", "永康宁"}, {"德明远", "永福寿"}})
    ASSERT_EQ(Driver({"add-member", "陈氏", parent, name, "男"}).exitCode, 0);
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                                   "update info set bdate='1950年三月初八日', mother='王氏', "
                                   "memo='务农为业勤俭持家' where name in ('德昌和','德明远','永安康');"})
                .exitCode,
            0);
  for (const int count : {4})
    for (const int style : {0, 1, 2, 3, 4})
      for (const bool printer : {false, true}) {
        SCOPED_TRACE(QStringLiteral("竖行显示字数 %1, style %2, %3")
                         .arg(count)
                         .arg(style)
                         .arg(printer ? "printer" : "PDF")
                         .toStdString());
        QFile::remove(Out() + QStringLiteral(".layout"));
        QStringList args{"house-book", "陈氏", Out(), QStringLiteral("CHECK_RADIO=%1").arg(style),
                         QStringLiteral("TEXT_COUNT=%1").arg(count)};
        if (printer) args << QStringLiteral("--printer");
        const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
        QFile file(Out() + QStringLiteral(".layout"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
        ASSERT_FALSE(pages.empty());
        const QStringList faults = DocumentFaults(pages);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << faults.mid(0, 5).join(u'\n').toStdString();
      }
}

}  // namespace

// The printing-house book end to end: a genealogy of twelve generations
// with three sons of the first member printed by the driver's house-book
// with the values 普通设置 puts in, in every style and in modes 0 to 2,
// into a PDF; its text read back with poppler and its first sheets
// compared with blessed pictures.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "VisualCompare.h"

namespace {

// Parent, member: in the order they are added.
const char* const kHouseFamily[][2] = {
    {"陈氏", "文华"},   {"文华", "德昌"},   {"文华", "德明"},   {"文华", "德光"},   {"德昌", "永安"},
    {"德昌", "永宁"},   {"德明", "永福"},   {"德明", "永寿"},   {"德光", "永康"},   {"永安", "世杰"},
    {"永安", "世豪"},   {"永宁", "世俊"},   {"永福", "世英"},   {"永寿", "世雄"},   {"永康", "世昌"},
    {"世杰", "国栋"},   {"国栋", "家声"},   {"家声", "振邦"},   {"振邦", "立人"},   {"立人", "明远"},
    {"明远", "思源"},   {"思源", "承德"},   {"世英", "国梁"},   {"国梁", "家驹"},   {"家驹", "振华"},
    {"振华", "立德"}};

class HouseBookVisual : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    for (const auto& m : kHouseFamily)
      ASSERT_EQ(Driver({"add-member", "陈氏", QString::fromUtf8(m[0]), QString::fromUtf8(m[1]), "男"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  // Every value the options leave alone is set, since key.ini keeps what a
  // run writes.
  ProcessOutput Book(const QStringList& options) {
    const QStringList form{"结束世代=12", "CHECK_RADIO=0", "世代紧凑=0", "打印总世代=0"};
    return RunDriverWithLayoutIn(dir.path(),
                                 QStringList{"house-book", "陈氏", Pdf(), "--preset", "普通设置"} + form + options);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }
  static QStringList Starting(const ProcessOutput& out, const char* prefix) {
    return out.Lines().filter(QRegularExpression(QStringLiteral("^") + QString::fromUtf8(prefix)));
  }
  QString Text() const {
    QString text = RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
  }
  QTemporaryDir dir;
};

// Each style prints every member on sheets framed as the style says (in
// 苏式普通 too 承德, without children and alone heading the last block: he
// stands nowhere else); the first sheet looks as blessed.
TEST_F(HouseBookVisual, EveryStylePrintsEveryMemberOnFramedSheets) {
  const struct {
    const char* what;
    QStringList options;
    const char* firstFrame;
    const char* blessed;
  } styles[] = {
      {"苏式带资料", {}, "page=1|DrawFirstPageFramePdf|文华", "house-book-data-page-1"},
      {"苏式带世系", {"CHECK_RADIO=1"}, "page=1|DrawFirstPageFramePdf|文华", "house-book-lineage-page-1"},
      {"世代紧凑", {"世代紧凑=1"}, "page=1|DrawFirstPageFramePdf|文华", "house-book-compact-page-1"},
      {"打印总世代", {"世代紧凑=1", "打印总世代=1"}, "page=1|DrawFirstPageFramePdf|文华", "house-book-total-page-1"},
      {"苏式普通", {"CHECK_RADIO=2"}, "page=1|DrawPlainPageFramePdf|文华", "house-book-plain-page-1"},
  };
  for (const auto& style : styles) {
    const ProcessOutput run = Book(style.options);
    ASSERT_EQ(run.exitCode, 0) << style.what << "\n" << run.out.toStdString();
    EXPECT_EQ(Starting(run, "block="), QStringList({"block=1|5", "block=6|10", "block=11|12"})) << style.what;
    const QStringList pages = Starting(run, "page=");
    ASSERT_FALSE(pages.isEmpty()) << style.what;
    EXPECT_TRUE(pages.first().startsWith(QString::fromUtf8(style.firstFrame))) << pages.first().toStdString();
    // Every member's column is placed, and its glyphs stand in the PDF (a
    // vertical column reads back one glyph a line).
    const QString columns = Starting(run, "column=").join(u'\n');
    const QString text = Text();
    for (const auto& m : kHouseFamily) {
      const QString name = QString::fromUtf8(m[1]);
      EXPECT_TRUE(columns.contains(u'|' + name + u'|')) << style.what << " " << m[1];
      for (const QChar glyph : name) EXPECT_TRUE(text.contains(glyph)) << style.what << " " << m[1];
    }
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(Pdf(), 1, kVisualPageDpi), QString::fromUtf8(style.blessed)))
        << style.what;
  }
}

// Modes 1 and 2 step four generations; mode 1 leaves out the first-row
// members without children, mode 2 keeps them.
TEST_F(HouseBookVisual, TheFiveGenerationModesStepFour) {
  for (const char* mode : {"1", "2"}) {
    const ProcessOutput run = Book({"--mode", mode});
    ASSERT_EQ(run.exitCode, 0) << mode << "\n" << run.out.toStdString();
    EXPECT_EQ(Starting(run, "block="), QStringList({"block=1|5", "block=5|9", "block=9|12"})) << mode;
    EXPECT_TRUE(run.out.contains(QStringLiteral("|承德|"))) << mode;
  }
}

// The heading over a member's first column (his father and his rank) is
// set in the top strip: a four-character father's name on the PDF face,
// whose units are larger than the printer's, stands above the strip's
// rule, and a text cut where the band ends at the fold keeps clear of it.
// The sheet that holds the heading looks as blessed.
TEST_F(HouseBookVisual, ALongFathersNameStandsInTheHeadingStrip) {
  // A fifth-generation father, his son opening the second block.
  ASSERT_EQ(Driver({"add-member", "陈氏", "世杰", "欧阳思远", "男"}).exitCode, 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "欧阳思远", "欧阳永年", "男"}).exitCode, 0);
  const ProcessOutput run = Book({});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  QFile dump(Pdf() + QStringLiteral(".layout"));
  ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
  const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
  EXPECT_EQ(DocumentFaults(pages), QStringList());
  // The sheet whose top strip holds 欧阳思远 over his son's column.
  int sheet = 0;
  for (size_t k = 0; k < pages.size() && sheet == 0; ++k)
    for (const LaidText& t : pages[k].texts)
      if (t.text == QStringLiteral("欧") && t.box.top() < 179) sheet = int(k) + 1;
  ASSERT_GT(sheet, 0);
  EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(Pdf(), sheet, kVisualPageDpi),
                                    QStringLiteral("house-book-data-pdf-heading")));
}

// A name longer than its generation's band holds at 名称字号 is set smaller,
// as the Su books set theirs, so that it ends above the bar of the band
// below: at 72 the names ran into the next generation's names (two-glyph
// names at 37, the three-glyph one at 24, every sheet sound); at the
// preset's 24 a two-glyph name keeps its size.
TEST_F(HouseBookVisual, ANameLongerThanItsBandIsSetSmaller) {
  ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "欧阳德", "男"}).exitCode, 0);
  const struct {
    const char* size;
    double twoGlyphs;    // the em of 德昌's glyphs
    double threeGlyphs;  // the em of 欧阳德's
  } cases[] = {{"72", 37, 24}, {"24", 24, 24}};
  // 普通设置 once (the run keeps its values), then the size typed over it.
  ASSERT_EQ(Book({}).exitCode, 0);
  for (const auto& c : cases) {
    const ProcessOutput run = RunDriverWithLayoutIn(
        dir.path(), {"house-book", "陈氏", Pdf(), "结束世代=12", "CHECK_RADIO=0", "世代紧凑=0", "打印总世代=0",
                     QStringLiteral("名称字号=") + QString::fromUtf8(c.size)});
    ASSERT_EQ(run.exitCode, 0) << c.size << "\n" << run.out.toStdString();
    QFile dump(Pdf() + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    EXPECT_EQ(DocumentFaults(pages), QStringList()) << c.size;
    const auto emOf = [&](const char* glyph) {
      for (const LaidPage& page : pages)
        for (const LaidText& t : page.texts)
          if (t.text == QString::fromUtf8(glyph) && t.em > 20) return t.em;
      return 0.0;
    };
    EXPECT_NEAR(emOf("昌"), c.twoGlyphs, 0.5) << c.size;
    EXPECT_NEAR(emOf("欧"), c.threeGlyphs, 0.5) << c.size;
  }
}

}  // namespace

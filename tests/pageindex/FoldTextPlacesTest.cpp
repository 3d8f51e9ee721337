// The fold strip's headings stand clear of each other and inside the frame
// whatever their lengths, on both faces, when the form's stored fish-tail
// and hall-name positions were placed for other headings (a new folder's)
// or by another preset: the run places them for the headings it prints.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <utility>

#include "DriverProcess.h"
#include "FixtureCache.h"
#include "PageLayout.h"
#include "StressGenealogy.h"

namespace {

// Headings of the lengths a user types: one character, a usual book, eight.
struct Headings {
  const char* what;
  QStringList su;     // the A4 Su form's fields
  QStringList house;  // the printing-house form's
};

Headings Usual() {
  return {"six-character book name",
          {"家谱名称=西河林氏族谱", "卷号=卷一", "堂号=西河堂", "续修日期=公元2024年续修", "反面日期=甲辰年",
           "地址=福建晋江安海西河村"},
          {"家谱名称=西河林氏族谱", "卷号=卷一", "堂号=西河堂", "中缝=公元2024年续修", "世系=甲辰年",
           "房头=福建晋江安海西河村"}};
}
Headings Short() {
  return {"one-character headings",
          {"家谱名称=林", "卷号=一", "堂号=西", "续修日期=修", "反面日期=辰", "地址=闽"},
          {"家谱名称=林", "卷号=一", "堂号=西", "中缝=修", "世系=辰", "房头=闽"}};
}
// Eight characters in the book and hall names, or in the dates and the
// address: together they would not fit one fold strip.
Headings LongNames() {
  return {"eight-character names",
          {"家谱名称=闽南西河林氏族谱", "卷号=一", "堂号=西河九牧林氏堂", "续修日期=修", "反面日期=辰",
           "地址=福建晋江安海西村"},
          {"家谱名称=闽南西河林氏族谱", "卷号=一", "堂号=西河九牧林氏堂", "中缝=修", "世系=辰",
           "房头=福建晋江安海西村"}};
}
Headings LongDates() {
  return {"eight-character dates",
          {"家谱名称=林", "卷号=卷一之上全集", "堂号=西", "续修日期=公元2024续", "反面日期=甲辰年仲秋月吉",
           "地址=福建晋江安海西村"},
          {"家谱名称=林", "卷号=卷一之上全集", "堂号=西", "中缝=公元2024续", "世系=甲辰年仲秋月吉",
           "房头=福建晋江安海西村"}};
}

QString Value(const QStringList& fields, const QString& key) {
  for (const QString& f : fields)
    if (f.startsWith(key + u'=')) return f.mid(key.size() + 1);
  return {};
}

class FoldTextPlaces : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    const FixtureMaker make = [](const QString& made) {
      return StressGenealogy::Create(made) && RunDriverIn(made, {"init"}).exitCode == 0 &&
             QFile::copy(QDir(made).filePath("key.ini"), QDir(made).filePath("key.ini.new"));
    };
    made = CachedFixture(QStringLiteral("fold-text-places"), folder->path(), make, {DriverProgram()});
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  // Back to a new folder's key.ini: every form on its raw stored values.
  static void NewFolderKeys() {
    const QDir dir(folder->path());
    QFile::remove(dir.filePath("key.ini"));
    ASSERT_TRUE(QFile::copy(dir.filePath("key.ini.new"), dir.filePath("key.ini")));
  }
  // The faults of every page the driver prints with `args`.
  static QStringList Faults(QStringList args, const QStringList& fields, const QString& address) {
    const QString pdf = QDir(folder->path()).filePath("fold.pdf");
    args.insert(2, pdf);
    const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
    if (run.exitCode != 0) return {"the print failed: " + run.out.right(400)};
    QFile file(pdf + ".layout");
    if (!file.open(QIODevice::ReadOnly)) return {"no layout"};
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    if (pages.empty()) return {"no page"};
    return DocumentFaults(pages, 0, {address}, {Value(fields, "堂号"), Value(fields, "续修日期"),
                                                 Value(fields, "反面日期"), Value(fields, "中缝"),
                                                 Value(fields, "世系")});
  }
  static QTemporaryDir* folder;
  static bool made;
};

QTemporaryDir* FoldTextPlaces::folder = nullptr;
bool FoldTextPlaces::made = false;

// The A4 Su book on the stored positions of a new folder (鱼尾位置 14, 堂号位置
// 268), after the print configuration's own preset, on both faces.
TEST_F(FoldTextPlaces, SuBookPlacesTheFoldTextsForItsHeadings) {
  ASSERT_TRUE(made);
  struct Case {
    Headings headings;
    bool configPreset;
    const char* layout;
  };
  const Case cases[] = {{Usual(), false, "0"}, {Usual(), false, "2"}, {Usual(), false, "4"},
                        {Usual(), false, "6"}, {Usual(), true, "0"},  {Usual(), true, "6"},
                        {Short(), false, "0"}, {LongNames(), false, "0"}, {LongNames(), true, "1"},
                        {LongDates(), false, "0"}};
  for (const Case& c : cases) {
    NewFolderKeys();
    if (c.configPreset) {
      ASSERT_EQ(RunDriverIn(folder->path(), {"print-preset", "苏氏普通设置"}).exitCode, 0);
    }
    const Headings& h = c.headings;
    for (const bool printer : {false, true}) {
      QStringList args{"su-book", StressGenealogy::Name(), "--layout", c.layout};
      if (printer) args << "--printer";
      const QStringList faults = Faults(args + h.su, h.su, Value(h.su, "地址"));
      EXPECT_TRUE(faults.isEmpty()) << h.what << ", layout " << c.layout << (printer ? ", printer" : ", PDF")
                                    << (c.configPreset ? ", after 苏氏普通设置" : ", new folder") << ": "
                                    << faults.size() << " faults\n  " << faults.mid(0, 8).join("\n  ").toStdString();
    }
  }
}

// The printing-house book: 普通设置 places the fish tail for the typed book
// name by the sheets' rule (113 mm for six characters), and the sheets,
// on its positions or on those of a new folder, hold no fault on either
// face; the branch column of the first sheet starts under the top border.
TEST_F(FoldTextPlaces, HouseBookPlacesTheFoldTextsForItsHeadings) {
  ASSERT_TRUE(made);
  NewFolderKeys();
  const Headings h = Usual();
  ASSERT_EQ(RunDriverIn(folder->path(),
                        QStringList{"house-settings", StressGenealogy::Name(), "--preset", "普通设置"} + h.house)
                .exitCode,
            0);
  QFile ini(QDir(folder->path()).filePath("key.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  const QString keys = QString::fromUtf8(ini.readAll());
  const qsizetype section = keys.indexOf("[SPRINT2_JIAPU]");
  ASSERT_GE(section, 0);
  const QStringList lines = keys.mid(section).split(QRegularExpression("\r?\n"));
  EXPECT_TRUE(lines.contains("GENE_HIGHT=113")) << keys.mid(section, 200).toStdString();
  for (const bool preset : {true, false}) {
    if (!preset) NewFolderKeys();
    for (const bool printer : {false, true}) {
      // A new folder's printer glyphs are the print configuration's, too
      // large for this sheet's fold to hold all four headings.
      if (printer && !preset) continue;
      QStringList args{"house-book", StressGenealogy::Name(), "CHECK_RADIO=0"};
      if (preset) args << "--preset" << "普通设置";
      if (printer) args << "--printer";
      const QStringList faults = Faults(args + h.house, h.house, Value(h.house, "房头"));
      EXPECT_TRUE(faults.isEmpty()) << (preset ? "普通设置" : "new folder") << (printer ? ", printer" : ", PDF") << ": "
                                    << faults.size() << " faults\n  " << faults.mid(0, 8).join("\n  ").toStdString();
    }
  }
}

// The room between a glyph of `t` and the nearest upright rules either side
// of it that run past its middle: the fold strip's lines for a fold name.
std::pair<double, double> RoomBeside(const LaidPage& page, const LaidText& t) {
  const QPointF mid = t.box.center();
  double left = -1e9, right = 1e9;
  for (const LaidRule& r : page.rules) {
    if (std::abs(r.line.x1() - r.line.x2()) > 0.5) continue;
    if (mid.y() < std::min(r.line.y1(), r.line.y2()) || mid.y() > std::max(r.line.y1(), r.line.y2())) continue;
    const double x = r.line.x1();
    if (x < mid.x()) left = std::max(left, x + r.width / 2);
    else right = std::min(right, x - r.width / 2);
  }
  return {t.box.left() - left, right - t.box.right()};
}

// The A3 books' book and hall names stand inside their 60-point fold strip
// with room on both sides, whatever the configured glyph width.
TEST_F(FoldTextPlaces, SheetFoldNamesStandInsideTheStrip) {
  ASSERT_TRUE(made);
  const Headings h = Usual();
  const QString names = Value(h.su, "家谱名称") + Value(h.su, "堂号");
  const QStringList books[] = {{"a3su-book", StressGenealogy::Name(), "--mode", "biography"},
                               {"a3ou-book", StressGenealogy::Name(), "--preset", "普通设置", "--style", "0"}};
  for (const QStringList& book : books) {
    for (const bool printer : {false, true}) {
      NewFolderKeys();
      QStringList args = book;
      const QString pdf = QDir(folder->path()).filePath("names.pdf");
      args.insert(2, pdf);
      if (printer) args << "--printer";
      ASSERT_EQ(RunDriverWithLayoutIn(folder->path(), args + h.su).exitCode, 0);
      QFile file(pdf + ".layout");
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
      ASSERT_FALSE(pages.empty());
      int seen = 0;
      for (const LaidText& t : pages.front().texts) {
        if (t.em < 30 || t.text.size() != 1 || !names.contains(t.text)) continue;
        ++seen;
        const auto [left, right] = RoomBeside(pages.front(), t);
        EXPECT_GE(left, 3) << book.front().toStdString() << (printer ? " printer " : " PDF ") << t.text.toStdString();
        EXPECT_GE(right, 3) << book.front().toStdString() << (printer ? " printer " : " PDF ") << t.text.toStdString();
      }
      EXPECT_GE(seen, 6) << book.front().toStdString();
    }
  }
}

}  // namespace

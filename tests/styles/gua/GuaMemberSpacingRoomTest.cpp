// A member spacing (族人间距) smaller than a row's last text is tall: the
// next row starts no higher than that text's next line would, and a page's
// first row no higher than under the generation headings, so rows of names
// and spouses never stand on each other or on the headings, on either face,
// in both orders and the simple frame of the large genealogy's book; the
// preset's spacing lays out as before. And the names' room in their columns
// and above the frame's foot: the page turns before a name the frame's foot
// rule would cross, and the connectors keep clear of names of any size the
// columns hold.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"

namespace {

// The large genealogy's book printed with the 普通设置 values and `options`
// after them: the faults of its pages (the address beside the frame, the
// hall name and dates over it), and, for a book of every generation, the
// members the run did not place.
QStringList PrintFaults(const QString& folder, const QStringList& options) {
  const QString pdf = QDir(folder).filePath(QStringLiteral("book.pdf"));
  const QStringList plain{"字体字号=10",   "配偶字体字号=8",  "地址字号=18",     "正面页边距=11",
                          "反面页边距=17", "页面顶边距=35",   "页面宽度=178",    "页面高度=273",
                          "顶部文本字号=12", "家谱名称位置=-8", "地址位置=28",   "底部间距=35",
                          "族人间距=9",    "鱼尾位置=58",     "堂号位置=235",    "PRINT.LINE_CONTENT=1.6"};
  QFile::remove(pdf + QStringLiteral(".layout"));
  const ProcessOutput run = RunDriverWithLayoutIn(
      folder, QStringList{"gua-book", StressGenealogy::Name(), pdf, "--select", StressGenealogy::Name()} + plain +
                  options + StressGenealogy::Headings());
  if (run.exitCode != 0) return {QStringLiteral("the run failed: ") + run.out};
  QFile dump(pdf + QStringLiteral(".layout"));
  if (!dump.open(QIODevice::ReadOnly)) return {QStringLiteral("no layout written")};
  QStringList found = DocumentFaults(ReadLayoutText(QString::fromUtf8(dump.readAll())), 0, {"福建晋江安海"},
                                     {"西河堂", "公元2024年续修", "甲辰年"});
  const bool ranged = std::any_of(options.begin(), options.end(), [](const QString& o) { return o.contains(u'世'); });
  for (const QString& member : StressGenealogy::Members())
    if (!ranged && !run.out.contains(member)) found << QStringLiteral("not placed: ") + member;
  return found;
}

class GuaRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StressGenealogy::Create(dir.path()));
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
  }
  void ExpectSound(const QStringList& options) {
    SCOPED_TRACE(options.join(u' ').toStdString());
    const QStringList found = PrintFaults(dir.path(), options);
    EXPECT_TRUE(found.isEmpty()) << found.size() << " faults:\n  "
                                 << found.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
  }
  QTemporaryDir dir;
};

TEST_F(GuaRoom, RowsClearEachOtherWhateverTheSpacing) {
  // 族人间距 in millimetres (the preset's is 9).
  const QStringList cases[] = {{"族人间距=9"},
                               {"族人间距=4"},
                               {"族人间距=2"},
                               {"族人间距=2", "--mode", "1"},
                               {"族人间距=9", "--printer"},
                               {"族人间距=2", "--printer"},
                               {"族人间距=1", "--printer", "简单外框=1"},
                               {"族人间距=3", "--printer", "--mode", "1"}};
  for (const QStringList& options : cases) ExpectSound(options);
}

// No bottom spacing: the rows run down to the frame's foot, and the page
// turns before a name or a woman's "（女）" line its inner foot rule would
// cross, as the glyphs are set (2.25 glyph heights tall on paper), on either
// face and in the simple frame. Larger names: the connectors leave the names
// as wide as they are set on either face (a PDF page flows them at the
// printer's resolution).
TEST_F(GuaRoom, NamesKeepClearOfTheFootRuleAndTheConnectors) {
  const QStringList cases[] = {{"底部间距=0", "--printer"},
                               {"底部间距=0", "--printer", "族人间距=7"},
                               {"底部间距=0", "--printer", "族人间距=11"},
                               {"底部间距=0", "族人间距=10"},
                               {"底部间距=0", "起始世代=19", "结束世代=23"},
                               {"底部间距=0", "--printer", "--mode", "1", "族人间距=8"},
                               {"字体字号=12", "--mode", "1"},
                               {"字体字号=13"},
                               {"字体字号=13", "--printer"}};
  for (const QStringList& options : cases) ExpectSound(options);
}

}  // namespace

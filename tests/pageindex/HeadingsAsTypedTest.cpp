// Headings are the user's text: whatever characters a family types into the
// book name, hall name, volume and address (a romanised surname, a "T", a
// bracket, a year in digits, a rare Ext-B character) print on every page
// that carries them, whole and as typed, in every style and on both faces.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StartedGenealogy.h"
#include "platform/IniFile.h"

namespace {

struct HeadingsCase {
  const char* what;
  // The window's menu command and the buttons pressed in its form, or a
  // driver command (its PDF after the genealogy) when there is no menu.
  const char* menu;
  QStringList buttons;
  QStringList driver;
  // The headings typed, by the form's labels.
  QStringList headings;
  // The labels of the headings every page prints whole.
  QStringList everyPage;
  // The labels of the headings some page prints whole (the horizontal
  // pages' title).
  QStringList somePage = {};
  // The driver's arguments that choose the printer face (none: the command
  // prints on one face only).
  QStringList printerFace = {"--printer"};
  QStringList pdfFace = {};
};

void PrintTo(const HeadingsCase& c, std::ostream* os) { *os << c.what; }

const QStringList kMarkup{"家谱名称=TAN氏[林]谱", "堂号=西T[河]堂", "卷号=卷T一", "地址=福建T[安海]"};
// Eight-glyph book and hall names over a four-glyph volume and long dates.
const QStringList kLong{"家谱名称=侯官南台林氏族谱", "卷号=第十二卷", "堂号=东岩九牧西河世泽", "续修日期=公元二〇二四年",
                        "反面日期=甲辰年冬月"};
const QStringList kDigits{"家谱名称=西河林氏2024", "堂号=XH堂", "卷号=卷2", "地址=安海3村"};

const HeadingsCase kCases[] = {
    {"苏式带资料, markup", "普通苏式", {"连续打印"}, {}, kMarkup, {"家谱名称", "堂号", "卷号", "地址"}},
    {"苏式 layout 3, markup", nullptr, {}, {"su-book", "--layout", "3", "--layout-pass"}, kMarkup, {"家谱名称", "堂号", "卷号", "地址"}},
    {"苏式横排, markup", nullptr, {}, {"su-book", "--layout", "7"}, kMarkup, {}, {"家谱名称"}},
    {"苏式简单外框, markup", nullptr, {}, {"su-book", "--layout", "8"}, kMarkup, {"家谱名称", "堂号"}},
    {"普通欧式, markup", "欧式家谱输出(a4纸张)/普通欧式", {}, {}, kMarkup, {"家谱名称", "堂号", "卷号", "地址"}},
    {"瓜迭, markup", "瓜迭家谱输出(a4纸张)", {}, {}, kMarkup, {"家谱名称", "堂号", "卷号", "地址"}},
    {"A3 苏式, markup", "苏式传统家谱(a3纸张)", {"连续打印"}, {}, kMarkup, {"家谱名称", "堂号", "卷号"}},
    {"A3 欧式, markup", "欧式传统家谱(a3纸张)/普通欧式", {}, {}, kMarkup, {"家谱名称", "堂号", "卷号"}},
    {"印刷厂, markup", "33098", {"连续打印"}, {}, {"家谱名称=TAN氏[林]谱", "堂号=西T[河]堂", "卷号=卷T一"}, {"家谱名称", "堂号", "卷号"}},
    {"A3 苏式, digits", "苏式传统家谱(a3纸张)", {"连续打印"}, {}, kDigits, {"家谱名称", "堂号", "卷号"}},
    {"A3 欧式, digits", "欧式传统家谱(a3纸张)/普通欧式", {}, {}, kDigits, {"家谱名称", "堂号", "卷号"}},
    {"印刷厂, digits", "33098", {"连续打印"}, {}, {"家谱名称=西河林氏2024", "堂号=XH堂", "卷号=卷2"}, {"家谱名称", "堂号", "卷号"}},
    {"横排齿录, markup", nullptr, {}, {"ou-book", "--style", "11", "--select", "陈始一"}, kMarkup + QStringList{"续修日期=T续修"},
     {"续修日期"}},
    {"世代版式, long", "欧式家谱输出(a4纸张)/世代版式", {}, {}, kLong, {"家谱名称", "堂号", "卷号"}},
    {"家族版式, long", "欧式家谱输出(a4纸张)/家族版式", {}, {}, kLong, {"家谱名称", "堂号", "卷号"}},
    {"A3 index sheet, digits",
     nullptr,
     {},
     {"page-index", "--number-all", "--sheet-index", "单面(a3纸张)=1", "页面宽度=350", "页面高度=250", "正面页边距=25",
      "页码行数=8"},
     kDigits,
     {"家谱名称", "堂号", "卷号"},
     {},
     {"PRINT.PRINT_PDF=0"},
     {"PRINT.PRINT_PDF=1"}},
    {"五代, markup",
     nullptr,
     {},
     {"five-gen", "--continuous"},
     {"堂号=西T[河]堂", "地址=福建T[安海]", "日期=公元T[2024]年"},
     {"堂号", "日期"},
     {"地址"},
     {}},
};

class HeadingsAsTyped : public StartedGenealogySuite<HeadingsCase> {};

QString TypedHeadingValue(const QStringList& headings, const QString& label) {
  for (const QString& h : headings)
    if (h.startsWith(label + u'=')) return h.mid(label.size() + 1);
  return {};
}

TEST_P(HeadingsAsTyped, EveryPagePrintsTheHeadingsWholeAsTyped) {
  const HeadingsCase& c = GetParam();
  ASSERT_TRUE(started->made);
  const QString folder = started->small.path();
  for (const bool printer : {false, true}) {
    if (printer && !c.menu && c.printerFace.isEmpty()) continue;
    SCOPED_TRACE(std::string(c.what) + (printer ? ", printer" : ", PDF"));
    RestoreNewFolderKeys(folder);
    const QString pdf = QDir(folder).filePath(QStringLiteral("typed.pdf"));
    QStringList args;
    QString layout;
    if (c.menu) {
      IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), printer ? "0" : "1",
                           QDir(folder).filePath(QStringLiteral("key.ini")));
      args << "window-print" << QString::fromUtf8(c.menu) << "陈氏" << "--select" << "陈始一" << "--file" << pdf;
      for (const QString& b : c.buttons) args << "--button" << b;
      layout = printer ? pdf + QStringLiteral(".drawn.pdf.layout") : QDir(folder).filePath(QStringLiteral("file/app.pdf.layout"));
    } else {
      args << c.driver.first() << "陈氏" << pdf << c.driver.mid(1);
      args << (printer ? c.printerFace : c.pdfFace);
      layout = pdf + QStringLiteral(".layout");
    }
    QFile::remove(layout);
    args << c.headings;
    const ProcessOutput run = RunDriverWithLayoutIn(folder, args);
    ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    QFile file(layout);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << run.out.right(600).toStdString();
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(pages.empty());
    for (const QString& label : c.everyPage + c.somePage) {
      const QString heading = TypedHeadingValue(c.headings, label);
      int whole = 0;
      QString firstMissing;
      for (size_t k = 0; k < pages.size(); ++k) {
        if (DrawnPageText(pages[k]).contains(heading)) ++whole;
        else if (firstMissing.isEmpty()) firstMissing = QStringLiteral("page %1").arg(k + 1);
      }
      if (c.everyPage.contains(label))
        EXPECT_EQ(whole, int(pages.size())) << label.toStdString() << " " << heading.toStdString()
                                            << ": first missing on " << firstMissing.toStdString();
      else
        EXPECT_GT(whole, 0) << label.toStdString() << " " << heading.toStdString();
    }
  }
}

std::string TypedHeadingsCaseName(const ::testing::TestParamInfo<HeadingsCase>& info) { return "case" + std::to_string(info.index); }

INSTANTIATE_TEST_SUITE_P(Styles, HeadingsAsTyped, ::testing::ValuesIn(kCases), TypedHeadingsCaseName);

}  // namespace

namespace {

// A heading with a rare character outside the Basic Multilingual Plane (𥘉,
// a surrogate pair) is laid out as one of the same length without: the fish
// tail, the hall name and every text where a common character puts them.
TEST(ExtBHeadings, AreLaidOutAsAnyOtherOfTheirLength) {
  StartedGenealogies started;
  ASSERT_TRUE(started.made);
  const QString folder = started.small.path();
  const QStringList commands[] = {
      {"su-book", "--layout", "0"},
      {"su-book", "--layout", "0", "--printer"},
      {"ou-book", "--style", "0"},
      {"gua-book", "--select", "陈氏"},
      {"a3su-book", "--mode", "biography"},
      {"a3su-book", "--mode", "biography", "--printer"},
      {"a3ou-book", "--style", "0"},
      {"house-book"},
      {"house-book", "--printer"},
      {"page-index", "--number-all", "--sheet-index", "单面(a3纸张)=1", "页面宽度=350", "页面高度=250"},
  };
  for (const QStringList& command : commands) {
    SCOPED_TRACE(command.join(u' ').toStdString());
    QString laid[2];
    for (const int k : {0, 1}) {
      RestoreNewFolderKeys(folder);
      const QString c = k == 0 ? QStringLiteral("𥘉") : QStringLiteral("甲");
      const QString pdf = QDir(folder).filePath(QStringLiteral("extb.pdf"));
      const ProcessOutput run = RunDriverWithLayoutIn(
          folder, QStringList{command.first(), "陈氏", pdf} + command.mid(1) +
                      QStringList{"家谱名称=林" + c + "氏族谱", "堂号=西" + c + "河堂", "卷号=卷" + c});
      ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
      QFile file(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      laid[k] = QString::fromUtf8(file.readAll()).replace(QStringLiteral("𥘉"), QStringLiteral("甲"));
    }
    EXPECT_FALSE(laid[0].isEmpty());
    EXPECT_TRUE(laid[0] == laid[1]);
  }
}

}  // namespace

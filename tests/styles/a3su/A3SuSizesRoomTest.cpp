// Sizes the A3 Su form takes that the member bands have room for, printed
// from the large genealogy on a new folder's keys in the biography style
// (苏式带资料) and read back from the layout beside the PDF: every page
// holds no glyph on a rule or on another, or the form refuses the size
// before anything is written, naming it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"

namespace {

class A3SuSizesRoom : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    made = StressGenealogy::CreateWithNewFolderKeys(folder->path());
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  static QTemporaryDir* folder;
  static bool made;
};

QTemporaryDir* A3SuSizesRoom::folder = nullptr;
bool A3SuSizesRoom::made = false;

// A PDF sheet hangs a name from its baseline: a larger 名称字号 rises above
// the preset's, onto the end of the line down from the father, unless the
// column goes down by what the name lacks. A 正文字号 of 18 turns its digits
// into the column half an em long: begun where a 14-point one begins, a
// digit reached onto the pause mark after it. 19.6 points are wider than
// the column step and refused. 名称字号 40 and 48: a name whose column
// would run past its band is set smaller to end above it, and the right
// page's first column moves left of the generation label boxes.
TEST_F(A3SuSizesRoom, LargerSizesPrintCleanOrAreRefused) {
  ASSERT_TRUE(made);
  const struct {
    const char* field;
    const char* value;
    bool printer;
  } cases[] = {{"名称字号", "24", false}, {"名称字号", "28.3", false}, {"名称字号", "32", false},
               {"名称字号", "36", false}, {"名称字号", "24", true},    {"名称字号", "32", true},
               {"正文字号", "17", false}, {"正文字号", "18", false},   {"正文字号", "18", true},
               {"正文字号", "19.6", false}, {"名称字号", "40", false}, {"名称字号", "48", false}};
  const QString pdf = QDir(folder->path()).filePath(QStringLiteral("a3.pdf"));
  for (const auto& c : cases) {
    const QString typed = QString::fromUtf8(c.field) + u'=' + QString::fromUtf8(c.value);
    SCOPED_TRACE(typed.toStdString() + (c.printer ? ", printer" : ", PDF"));
    QFile::remove(pdf);
    QFile::remove(pdf + QStringLiteral(".layout"));
    // The driver keeps what the form was given: every run starts from the
    // preset's sizes.
    QStringList args{"a3su-book", StressGenealogy::Name(), pdf, "--mode", "biography", "正文字号=14", "名称字号=24",
                     typed};
    args << (c.printer ? QStringLiteral("PRINT.PRINT_PDF=0") : QStringLiteral("PRINT.PRINT_PDF=1"));
    if (c.printer) args << QStringLiteral("--printer");
    const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
    if (run.out.contains(QString::fromUtf8(c.field) + QStringLiteral("设置不正确，请修改！"))) {
      EXPECT_FALSE(QFile::exists(pdf));
      continue;
    }
    ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    const QStringList faults = PdfLayoutFaults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
  }
}

}  // namespace

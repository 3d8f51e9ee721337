// Ou-style pages that once held faults, printed as a family would print
// them: the large genealogy (long numbered biographies, an heir, three
// wives) and the small one of the visual tests: the page that shows the
// mend, and the one before it (where a carried text ends), hold no fault the
// page checker knows, and the page looks as blessed.
// - 表格配偶: a line whose single-byte characters leave half a place over
//   takes its last glyph to the next line, inside the table's right rule.
// - 表格版式: a row that fills the last page leaves no page behind it with
//   its frame alone.
// - 并列配偶 and 世系版式: the title of a block at the page's left edge keeps
//   its last column clear of the frame.
// - 世系版式: the PDF page's name band ends where the texts begin.
// - 普通欧式 and 世代版式: after a text carried over pages the next member
//   starts a new page when the last one is full (普通欧式's whole print
//   still holds a fault elsewhere: a carried text that begins with ，).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"
#include "VisualCompare.h"

namespace {

struct PrintedPage {
  const char* what;
  bool large;                // the large genealogy, else the small one
  QStringList options;       // the style and what goes with it ("ROOT": the first member)
  bool printer;              // the printer face, else the PDF
  int page;                  // the page that shows the mend; 0: the last page
  const char* picture;
};

class OuCleanPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    small = new QTemporaryDir;
    large = new QTemporaryDir;
    made = SuBookFixture::Create(small->path()) && StressGenealogy::Create(large->path());
  }
  static void TearDownTestSuite() {
    delete small;
    delete large;
    small = large = nullptr;
  }

  // Prints the page's book; its layout's pages, empty when the print failed.
  static std::vector<LaidPage> Print(const PrintedPage& p, QString* pdf) {
    const QString folder = p.large ? large->path() : small->path();
    EXPECT_TRUE(SuBookFixture::WritePrintKeys(folder));
    *pdf = QDir(folder).filePath(QStringLiteral("clean.pdf"));
    QFile::remove(*pdf + QStringLiteral(".layout"));
    const QString name = p.large ? StressGenealogy::Name() : QStringLiteral("陈氏");
    const QString root = p.large ? StressGenealogy::Founder() : QStringLiteral("陈始一");
    QStringList args{"ou-book", name, *pdf, "--preset", "普通设置"};
    for (QString o : p.options) args << o.replace(QStringLiteral("ROOT"), root);
    if (p.printer) args << QStringLiteral("--printer");
    args += p.large ? StressGenealogy::Headings() : SuBookFixture::Headings();
    const ProcessOutput run = RunDriverWithLayoutIn(folder, args);
    EXPECT_EQ(run.exitCode, 0) << p.what << "\n" << run.out.toStdString();
    QFile file(*pdf + QStringLiteral(".layout"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ReadLayoutText(QString::fromUtf8(file.readAll()));
  }

  static QTemporaryDir* small;
  static QTemporaryDir* large;
  static bool made;
};

QTemporaryDir* OuCleanPages::small = nullptr;
QTemporaryDir* OuCleanPages::large = nullptr;
bool OuCleanPages::made = false;

TEST_F(OuCleanPages, MendedPagesHoldNoFaultAndLookBlessed) {
  ASSERT_TRUE(made);
  const PrintedPage pages[] = {
      {"表格配偶, rows with numbers", true, {"--style", "4"}, false, 1, "ou-clean-style-4-page-1"},
      {"表格版式, the last page", false, {"--style", "3"}, false, 0, "ou-clean-style-3-last-page"},
      {"并列配偶, a title at the left edge", false, {"--style", "1"}, false, 7, "ou-clean-style-1-page-7"},
      {"世系版式, a title at the left edge under the name band", true, {"--style", "6", "--select", "ROOT"}, false,
       12, "ou-clean-style-6-page-12"},
      {"世代版式, the member after a carried text", true, {"--style", "7"}, true, 13,
       "ou-clean-style-7-printer-page-13"},
      {"普通欧式, the member after a carried text", true, {"--style", "0"}, true, 14,
       "ou-clean-style-0-printer-page-14"},
  };
  for (const PrintedPage& p : pages) {
    QString pdf;
    const std::vector<LaidPage> laid = Print(p, &pdf);
    ASSERT_FALSE(laid.empty()) << p.what;
    const int page = p.page == 0 ? int(laid.size()) : p.page;
    ASSERT_LE(page, int(laid.size())) << p.what;
    // The page itself and the one before it (where the carried text ends).
    QStringList faults;
    for (int n = std::max(1, page - 1); n <= page; ++n)
      for (const QString& fault : PageFaults(laid[size_t(n - 1)], 0,
                                             {QStringLiteral("福建晋江安海"), QStringLiteral("福建莆田")},
                                             {QStringLiteral("西河堂"), QStringLiteral("颍川堂")}))
        faults << QStringLiteral("page %1: ").arg(n) + fault;
    EXPECT_TRUE(faults.isEmpty()) << p.what << ":\n  " << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, page, kVisualPageDpi), QString::fromUtf8(p.picture)))
        << p.what;
  }
}

}  // namespace

// Telephone numbers before their full stops and stops after closing
// brackets, at every place of a column (its head and foot among them), in
// the books whose member texts run down columns, on both faces: a number is
// never split where a column would hold it whole, neither a stop nor a
// closing bracket heads a column, and a stop hung below a full column stays
// clear of what stands below it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "PhoneLineGenealogy.h"
#include "StartedGenealogy.h"
#include "SuBookFixture.h"

namespace {

struct NumberBook {
  const char* what;
  QStringList args;  // the command, then what follows GENEALOGY OUT.pdf
  bool pageGeometry = false;  // the A4 page geometry of the Su page tests
};

const NumberBook kBooks[] = {
    {"Su A4, layout 0", {"su-book", "--layout", "0"}},
    {"Su A4, layout 2", {"su-book", "--layout", "2"}},
    {"Su A4, layout 4", {"su-book", "--layout", "4"}},
    {"Su A4, layout 5", {"su-book", "--layout", "5"}},
    {"Su A4, layout 6", {"su-book", "--layout", "6"}},
    // Eleven rows a column: the mobile number fills one.
    {"Su A4, layout 0, eleven rows", {"su-book", "--layout", "0"}, true},
    {"Su A4, layout 4, eleven rows", {"su-book", "--layout", "4"}, true},
    // The simple frame and the printing-house bands keep no room below a
    // full column: the stop after a number that fills one is set in the
    // last digit's own cell.
    {"Su A4, layout 8, eleven rows", {"su-book", "--layout", "8"}, true},
    {"printing house, 苏式带资料", {"house-book", "--preset", "普通设置", "CHECK_RADIO=0"}},
    {"printing house, 苏式带世系", {"house-book", "--preset", "普通设置", "CHECK_RADIO=1"}},
    {"printing house, 小五代", {"house-book", "--preset", "普通设置", "--mode", "1", "--layout-pass"}},
};

TEST(PhoneNumberColumns, ANumberStaysWholeAndNoStopOrClosingBracketHeadsAColumn) {
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStartedGenealogy(QStringLiteral("phone-line"), folder.path(), &PhoneLineGenealogy::Make));
  for (const NumberBook& book : kBooks) {
    for (const bool printer : {false, true}) {
      const std::string what = std::string(book.what) + (printer ? ", printer" : ", PDF");
      RestoreNewFolderKeys(folder.path());
      const QString pdf = QDir(folder.path()).filePath(QStringLiteral("book.pdf"));
      QFile::remove(pdf + QStringLiteral(".layout"));
      QStringList args{book.args.first(), PhoneLineGenealogy::Name(), pdf};
      args += book.args.mid(1);
      if (printer) args << QStringLiteral("--printer");
      if (book.pageGeometry) args += SuBookFixture::A4Book().mid(SuBookFixture::Headings().size());
      const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
      ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.right(600).toStdString();
      QFile layout(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(layout.open(QIODevice::ReadOnly)) << what;
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
      ASSERT_FALSE(pages.empty()) << what;
      // Every fault of the page checks: a split number, a stop heading a
      // column, and a stop hung below a column on what stands under it.
      const QStringList faults = DocumentFaults(pages) + LineHeadFaults(pages);
      EXPECT_TRUE(faults.isEmpty()) << what << ", " << faults.size() << " faults:\n  "
                                    << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    }
  }
}

}  // namespace

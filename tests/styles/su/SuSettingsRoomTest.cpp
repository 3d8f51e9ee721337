// Settings a user may type that leave the book no room: one form value
// changed from the preset at a time, on the large genealogy. Each run either
// prints pages with every text on the paper, or says what it could not
// place (or which field to change) instead of its success.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"

#if CLANBOOK_HAVE_STRESS_GENEALOGY

#include "StressGenealogy.h"

namespace {

class SuSettingsRoom : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    made = StressGenealogy::Create(folder->path()) && RunDriverIn(folder->path(), {"init"}).exitCode == 0;
  }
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

struct RoomCase {
  const char* what;
  QStringList args;  // after "su-book GENEALOGY OUT.pdf"
  // What the run must say instead of its success: a word of its message
  // (the member it could not place, or the field to change).
  const char* told;
};

TEST_F(SuSettingsRoom, EveryMemberIsOnThePaperOrTheRunSaysWhoIsNot) {
  ASSERT_TRUE(made);
  const RoomCase cases[] = {
      // A larger name size in the layouts that set a generation's columns
      // from the page's left edge, the range ending before the last
      // generation.
      {"世代, printer, 名称字号 24", {"--layout", "6", "--printer", "TEXT_WIDTH2=24", "GENE_START=20", "GENE_END=22"},
       "超出纸张"},
      {"资料分支, PDF, 名称字号 30", {"--layout", "2", "TEXT_WIDTH2=30", "GENE_START=20", "GENE_END=22"}, "超出纸张"},
  };
  for (const RoomCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QString pdf = QDir(folder->path()).filePath(QStringLiteral("room.pdf"));
    const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), QStringList{"su-book", StressGenealogy::Name(), pdf} + c.args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    const bool success = run.out.contains(QStringLiteral("输出文件")) || !run.out.contains(QStringLiteral("box:"));
    QFile dump(pdf + QStringLiteral(".layout"));
    const std::vector<LaidPage> pages =
        dump.open(QIODevice::ReadOnly) ? ReadLayoutText(QString::fromUtf8(dump.readAll())) : std::vector<LaidPage>{};
    const QStringList off = OffThePaper(pages);
    if (success) {
      EXPECT_TRUE(off.isEmpty()) << run.out.toStdString() << off.join(u'\n').toStdString();
    } else {
      EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.told))) << run.out.toStdString();
    }
  }
}

}  // namespace

#endif

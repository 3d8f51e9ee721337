// 世代 draws the line down to each member, and the circle at its foot, half a
// member spacing right of his column. On the run's first page the first
// column stands beside the generation labels: at a wide 族人间距 (42 mm,
// the printer's face) its lines and circles stood on the labels, at 20 mm
// just clear of them. The column now stands left enough for them to keep
// off the labels, on either face.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"

namespace {

TEST(SuConnectorRoom, TheFirstColumnsConnectorsKeepOffTheLabelsAtAWideMemberSpacing) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  for (const char* spacing : {"BROTHER_DIFFER=20", "BROTHER_DIFFER=42"}) {
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string(spacing) + (printer ? ", printer" : ", PDF"));
      const QString pdf = QDir(dir.path()).filePath(QStringLiteral("connectors.pdf"));
      QFile::remove(pdf);
      QFile::remove(pdf + QStringLiteral(".layout"));
      QStringList args = QStringList{"su-book", "陈氏", pdf, "--layout", "6"} + SuBookFixture::A4Book() +
                         QStringList{spacing, "GENE_START=3", "GENE_END=9"};
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
      QFile layoutFile(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(layoutFile.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layoutFile.readAll()));
      ASSERT_FALSE(pages.empty());
      const QStringList faults = DocumentFaults(pages);
      EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << faults.mid(0, 6).join(u'\n').toStdString();
    }
  }
}

}  // namespace

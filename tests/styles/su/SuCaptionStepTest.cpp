// The layouts that head each first-band member with a caption of his
// father's name and his rank (取消世系, 资料分支, 世代): at a member spacing narrower than two of the caption's columns (族人间距
// 1 mm, members 16 points apart, captions of two 11-point columns) the
// captions are set smaller, each keeping off the one right of it, on
// either face.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"

namespace {

TEST(SuCaptionStep, CaptionsKeepOffOneAnotherAtASmallMemberSpacing) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  for (const char* layout : {"1", "2", "6"}) {
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string("layout ") + layout + (printer ? ", printer" : ", PDF"));
      const QString pdf = QDir(dir.path()).filePath(QStringLiteral("captions.pdf"));
      QFile::remove(pdf);
      QFile::remove(pdf + QStringLiteral(".layout"));
      QStringList args = QStringList{"su-book", "陈氏", pdf, "--layout", layout} + SuBookFixture::A4Book() +
                         QStringList{"BROTHER_DIFFER=1", "GENE_START=3", "GENE_END=9"};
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

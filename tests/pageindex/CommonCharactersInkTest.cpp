// The 3,500 characters of the common-character list printed in every face of
// the print font list, on both faces of the book: each glyph the layout
// records prints ink on the rendered page, and none is a missing-glyph box.
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CommonCharactersGenealogy.h"
#include "DriverProcess.h"
#include "PageInk.h"
#include "PageLayout.h"
#include "StartedGenealogy.h"

namespace {

// The faces the print forms offer (the genealogy's font list).
const char* const kFontList[] = {"黑体",   "宋体",   "宋体_GB2312", "楷体_GB2312",
                                 "隶书",   "华文中宋", "字典宋",     "方正小标宋_GBK"};

}  // namespace

// One face a test, so the faces print side by side.
class CommonCharactersInk : public ::testing::TestWithParam<const char*> {};

TEST_P(CommonCharactersInk, EveryCommonCharacterPrintsInk) {
  const char* face = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(
      MakeStartedGenealogy(QStringLiteral("common-characters"), folder.path(), &CommonCharactersGenealogy::Make));
  const QString characters = CommonCharactersGenealogy::Characters();
  ASSERT_EQ(characters.size(), 3500);
  for (const bool printer : {false, true}) {
    const std::string what = std::string(face) + (printer ? ", printer" : ", PDF");
    RestoreNewFolderKeys(folder.path());
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("common.pdf"));
    QFile::remove(pdf + QStringLiteral(".layout"));
    // The Ou book sets its members' texts in the face its form names.
    QStringList args{"ou-book", CommonCharactersGenealogy::Name(), pdf, "--style", "1",
                     QStringLiteral("字体选择=") + face};
    if (printer) args << QStringLiteral("--printer");
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.right(600).toStdString();
    QFile layout(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly)) << what;
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
    ASSERT_FALSE(pages.empty()) << what;
    // Every character is set, in the face the form names.
    QSet<QChar> inFace;
    for (const LaidPage& page : pages)
      for (const LaidText& t : page.texts)
        if (t.face == QString::fromUtf8(face))
          for (const QChar c : t.text) inFace.insert(c);
    QString missing;
    for (const QChar c : characters)
      if (!inFace.contains(c)) missing += c;
    EXPECT_TRUE(missing.isEmpty()) << what << ": not set in the face: " << missing.left(40).toStdString();
    const QStringList faults = PdfInkFaults(pdf, pages);
    EXPECT_TRUE(faults.isEmpty()) << what << ", " << FaultSummary(faults);
  }
}

std::string FaceCaseName(const ::testing::TestParamInfo<const char*>& info) {
  return "face" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(FontList, CommonCharactersInk, ::testing::ValuesIn(kFontList), FaceCaseName);

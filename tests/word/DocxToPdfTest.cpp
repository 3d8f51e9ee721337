// A written document as another program reads it: the tree document of a
// genealogy, with a member's photo, converted to PDF by LibreOffice.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../support/PictureBytes.h"
#include "../support/TestSupport.h"
#include "DriverProcess.h"

namespace {

// Drives the command-line program from an empty folder to a finished tree.docx, converts that with
// LibreOffice and inspects the PDF with pdftotext and pdfimages. The commands share one temporary
// folder and build on each other: the genealogy, then its members, then the photo, then the
// export. Each step is asserted, since the next one needs its result.
TEST(DocxToPdf, TheTreeDocumentConvertsWithItsHeadingsTextAndPhoto) {
  if (OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed: nothing converted";
  QTemporaryDir dir;
  auto driver = [&](const QStringList& args) { return RunDriverIn(dir.path(), args); };
  ASSERT_EQ(driver({"init"}).exitCode, 0);
  ASSERT_EQ(driver({"create", "陈氏"}).exitCode, 0);
  // Parents come first, as each member is added below one that must already exist.
  for (const auto& [parent, name] : {std::pair{"陈氏", "陈父"}, {"陈父", "陈甲"}, {"陈甲", "陈丙"}})
    ASSERT_EQ(driver({"add-child", "陈氏", parent, name, "男"}).exitCode, 0) << name;
  QDir(dir.path()).mkpath("in");
  WriteFileBytes(dir.filePath("in/default.jpg"), PictureBytes(Qt::red, "JPG", QSize(64, 48)));
  ASSERT_EQ(driver({"add-picture", "陈氏", "陈甲", dir.filePath("in/default.jpg")}).exitCode, 0);
  // With 陈甲 selected, the document holds him and 陈丙.
  const ProcessOutput out = driver({"word-out", "陈氏", "tree", dir.filePath("tree.docx"), "--select", "陈甲"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();

  const ProcessOutput converted =
      RunOffice(dir.path(), {"--convert-to", "pdf", "--outdir", dir.filePath("pdf"), dir.filePath("tree.docx")});
  ASSERT_EQ(converted.exitCode, 0) << converted.out.toStdString();
  const QString pdf = dir.filePath("pdf/tree.pdf");
  // Checked apart from the exit code, because soffice can return 0 without having written a file.
  ASSERT_TRUE(QFile::exists(pdf)) << converted.out.toStdString();
  // The dash sends the text to standard output instead of a file.
  const ProcessOutput text = RunProgram("pdftotext", {pdf, "-"});
  ASSERT_EQ(text.exitCode, 0);
  EXPECT_TRUE(text.out.contains(QStringLiteral("陈甲 二世"))) << text.out.toStdString();
  EXPECT_TRUE(text.out.contains(QStringLiteral("陈丙 三世"))) << text.out.toStdString();
  EXPECT_TRUE(text.out.contains(QStringLiteral("陈父子。生一子，陈丙。"))) << text.out.toStdString();
  const ProcessOutput images = RunProgram("pdfimages", {"-list", pdf});
  ASSERT_EQ(images.exitCode, 0);
  // A header, a rule and one line per picture.
  EXPECT_EQ(images.Lines().size(), 3) << images.out.toStdString();
}

}  // namespace

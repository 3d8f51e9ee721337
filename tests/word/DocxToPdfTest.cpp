// A written document as another program reads it: the tree document of a
// genealogy, with a member's photo, converted to PDF by LibreOffice.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../support/PictureBytes.h"
#include "../support/TestSupport.h"
#include "DriverProcess.h"

namespace {

TEST(DocxToPdf, TheTreeDocumentConvertsWithItsHeadingsTextAndPhoto) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed: nothing converted";
  QTemporaryDir dir;
  auto driver = [&](const QStringList& args) { return RunDriverIn(dir.path(), args); };
  ASSERT_EQ(driver({"init"}).exitCode, 0);
  ASSERT_EQ(driver({"create", "陈氏"}).exitCode, 0);
  for (const auto& [parent, name] : {std::pair{"陈氏", "陈父"}, {"陈父", "陈甲"}, {"陈甲", "陈丙"}})
    ASSERT_EQ(driver({"add-child", "陈氏", parent, name, "男"}).exitCode, 0) << name;
  QDir(dir.path()).mkpath("in");
  WriteFileBytes(dir.filePath("in/default.jpg"), PictureBytes(Qt::red, "JPG", QSize(64, 48)));
  ASSERT_EQ(driver({"add-picture", "陈氏", "陈甲", dir.filePath("in/default.jpg")}).exitCode, 0);
  const ProcessOutput out = driver({"word-out", "陈氏", "tree", dir.filePath("tree.docx"), "--select", "陈甲"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();

  // A profile of its own, so a running office or another test does not hold
  // it; a first start on a busy machine takes a while.
  QProcess convert;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), dir.filePath("home"));
  convert.setProcessEnvironment(environment);
  convert.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath("profile"), "--headless",
                          "--convert-to", "pdf", "--outdir", dir.filePath("pdf"), dir.filePath("tree.docx")});
  ASSERT_TRUE(convert.waitForFinished(300000));
  const QString log = QString::fromUtf8(convert.readAllStandardOutput() + convert.readAllStandardError());
  ASSERT_EQ(convert.exitCode(), 0) << log.toStdString();
  const QString pdf = dir.filePath("pdf/tree.pdf");
  ASSERT_TRUE(QFile::exists(pdf)) << log.toStdString();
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

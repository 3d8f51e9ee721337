/*
 * Prints books through CPrintRX in PDF mode and reads the finished file back with poppler's tools,
 * so that the checks rest on what a reader of the file finds and not on the calls made. The shared
 * helper opens the surface, sets a paper before each page, draws between StartPage and EndPage and
 * ends the document. Its output lands in file/app.pdf under the temporary working folder, which is
 * why that folder is set up first in each test that uses it. The other tests cover printing again,
 * a blocked file name, an abandoned document and rare characters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "print/PrintRX.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"

namespace {

// Prints a three-page book into ".\file\app.pdf": an A4 page, an A3 page and
// an A2 page, each with texts in several faces and a frame.
int PrintBook(CPrintRX& surface) {
  surface.outputMode = 1;
  surface.SetMainFontName(QStringLiteral("宋体"));
  // A failed open or page start gives -1 at once, with no further drawing; otherwise the result is
  // that of ending the document, 0 on success.
  if (surface.OpenPrinter() != 0) return -1;
  const int papers[] = {0, 1, 2};
  const char* const faces[] = {"宋体", "黑体", "楷体", "Arial"};
  for (int paper : papers) {
    // Set before StartPage, since the page takes its size from it: the tests expect index 0 to
    // give 595 x 842 points and index 2 to give 1684 x 1190.
    surface.paperIndex = paper;
    if (surface.StartPage() != 0) return -1;
    surface.DrawThickLine(30, 30, 500, 30, 12);
    int y = 60;
    for (const char* face : faces) {
      surface.SetMainFontName(QString::fromUtf8(face));
      // The same words are drawn once per face, at y 60, 90, 120 and 150, so each page's text must
      // be found four times.
      surface.DrawTextLine(40, y, 12, 12, QStringLiteral("孙氏宗谱第%1页").arg(paper + 1));
      y += 30;
    }
    // The loop leaves Arial as the main font, so the page label needs its face set again.
    surface.SetMainFontName(QStringLiteral("宋体"));
    surface.DrawTextRight(480, 300, 10, 10, QStringLiteral("Page%1").arg(paper + 1));
    surface.EndPage();
  }
  return surface.EndPdfDocument();
}

}  // namespace

TEST(PdfFile, PagesFontsAndTextAsPopplerSeesThem) {
  TempWorkingFolder folder(false);
  QDir(folder.file(QStringLiteral("file"))).removeRecursively();  // the folder is made when missing
  ScriptedMessages messages;
  CPrintRX surface;
  ASSERT_EQ(PrintBook(surface), 0);
  EXPECT_TRUE(messages.shown().empty());
  const QString pdf = folder.file(QStringLiteral("file/app.pdf"));
  ASSERT_TRUE(QFile::exists(pdf));

  // Given a page range, pdfinfo prints a size line for each page instead of one for the first page
  // alone.
  const QString info =
      RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("3"), pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+595 x 842 pts"))));
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+2 size:\\s+1190 x 842 pts"))));
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+3 size:\\s+1684 x 1190 pts"))));
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+app"))));

  // The first two lines of the pdffonts output are the column titles and a row of dashes.
  const QStringList fonts =
      RunTool(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_GE(fonts.size(), 3) << "宋体, 黑体 and 楷体 stand in through different faces";
  for (const QString& line : fonts) {
    const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 7) << line.toStdString();
    // A subset font's name starts with a tag of six capitals and a plus sign.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+")).match(columns[0]).hasMatch())
        << "subset name: " << line.toStdString();
    // Columns are counted from the end because the font type may hold a space. In "ABCDEF+Face CID
    // TrueType Identity-H yes yes yes 12 0", n is 9 and n - 5 is the embedded column; the object
    // ID takes the last two.
    const int n = columns.size();
    EXPECT_EQ(columns[n - 5], QStringLiteral("yes")) << "embedded: " << line.toStdString();
    EXPECT_EQ(columns[n - 4], QStringLiteral("yes")) << "subset: " << line.toStdString();
    EXPECT_EQ(columns[n - 3], QStringLiteral("yes")) << "to Unicode: " << line.toStdString();
  }

  const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(text.count(QStringLiteral("孙氏宗谱第%1页").arg(page)), 4) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page%1").arg(page)));
  }
}

TEST(PdfFile, SecondPrintReplacesTheFile) {
  TempWorkingFolder folder(false);
  ScriptedMessages messages;
  CPrintRX surface;
  ASSERT_EQ(PrintBook(surface), 0);
  // The same surface goes on without a second OpenPrinter, so StartPage has to begin a new
  // document by itself.
  surface.outputMode = 1;
  surface.paperIndex = 0;
  ASSERT_EQ(surface.StartPage(), 0);
  surface.DrawTextLine(40, 40, 12, 12, QStringLiteral("第二次"));
  surface.EndPage();
  ASSERT_EQ(surface.EndPdfDocument(), 0);
  const QString pdf = folder.file(QStringLiteral("file/app.pdf"));
  // One page shows a replaced file: an untouched one would have three pages, an appended one four.
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(
      QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
  EXPECT_TRUE(RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                  .contains(QStringLiteral("第二次")));
  EXPECT_TRUE(messages.shown().empty());
}

TEST(PdfFile, FileThatCannotBeCreatedStopsThePrint) {
  TempWorkingFolder folder(false);
  // Something that is no file stands where app.pdf goes.
  ASSERT_TRUE(QDir(folder.file(QStringLiteral("file"))).mkpath(QStringLiteral("app.pdf")));
  ScriptedMessages messages;
  CPrintRX surface;
  EXPECT_EQ(PrintBook(surface), -1);
  // The whole list is compared, so a second message about the same failure would fail the test
  // too.
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无法创建输出文件，该名称已是一个文件夹：%1\n请换一个文件名。")
                                              .arg(folder.file(QStringLiteral("file/app.pdf")))});
}

TEST(PdfFile, AbandonedDocumentLeavesTheEarlierFile) {
  TempWorkingFolder folder(false);
  ScriptedMessages messages;
  {
    CPrintRX surface;
    ASSERT_EQ(PrintBook(surface), 0);
  }
  {
    CPrintRX surface;
    surface.outputMode = 1;
    ASSERT_EQ(surface.OpenPrinter(), 0);
    ASSERT_EQ(surface.StartPage(), 0);
    surface.DrawTextLine(40, 40, 12, 12, QStringLiteral("未完成"));
  }  // destroyed without ending the document
  const QString pdf = folder.file(QStringLiteral("file/app.pdf"));
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(
      QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
  // No other file may remain beside app.pdf, such as a partly written one from the dropped
  // document.
  EXPECT_EQ(QDir(folder.file(QStringLiteral("file"))).entryList(QDir::Files),
            QStringList{QStringLiteral("app.pdf")});
}

TEST(PdfFile, NamesBeyondTheBasicPlaneAreEmbedded) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("rare.pdf"));
  // CJK Extension B and D, as in many clan names.
  const char32_t rare[] = {0x20000, 0x2B740};
  // Each rare character takes two UTF-16 units, so these four characters are six QChars; drawing
  // them one QChar at a time would split the pairs.
  const QString name = QStringLiteral("孙") + QString::fromUcs4(rare, 2) + QStringLiteral("公");
  ScriptedMessages messages;
  ASSERT_TRUE(WritePdfPage(pdf, [&](CPrintRX& surface) {
    surface.DrawTextLine(40, 40, 12, 12, name);      // PDF face
    surface.DrawTextLineBold(40, 80, 12, 12, name);  // printer face on the PDF page
  }));
  EXPECT_TRUE(messages.shown().empty());
  const QString fonts = RunTool(QStringLiteral("pdffonts"), {pdf});
  // Rows of other faces belong to the common characters. The test needs a HanaMin face on the
  // machine that runs it.
  const QStringList rows = fonts.split(u'\n').filter(QStringLiteral("HanaMin"));
  ASSERT_FALSE(rows.isEmpty()) << "no face for the rare characters was embedded:\n" << fonts.toStdString();
  for (const QString& row : rows) {
    const QStringList columns = row.split(u' ', Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 7) << row.toStdString();
    EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << "embedded: " << row.toStdString();
  }
  const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  // One match per drawing call. The name must come back unbroken, with both pairs whole and in
  // order.
  EXPECT_EQ(text.count(name), 2) << text.toStdString();
}

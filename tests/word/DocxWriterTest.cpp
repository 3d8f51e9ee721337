// The .docx document and its writer: what is typed, filled and embedded
// comes back from the saved file, and python3-docx opens every document.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../support/PictureBytes.h"
#include "WordTestSupport.h"
#include "word/DocxDocument.h"
#include "word/DocxWriter.h"

namespace {

class DocxWriterTest : public ::testing::Test {
 protected:
  // Saves the document and loads it back, as a reader of the file sees it.
  DocxDocument SavedAndLoaded(const DocxDocument& document, const QString& name = QStringLiteral("out.docx")) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(document.Save(path));
    std::optional<DocxDocument> loaded = DocxDocument::Load(path);
    EXPECT_TRUE(loaded.has_value());
    return loaded ? std::move(*loaded) : DocxDocument();
  }
  QTemporaryDir dir;
};

DocxDocument TableTemplate() {
  return *DocxDocument::FromBodyXml(
      "<w:p/><w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid>"
      "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:rPr><w:b/>"
      "<w:sz w:val=\"28\"/></w:rPr><w:t>姓名</w:t></w:r></w:p></w:tc>"
      "<w:tc><w:tcPr><w:tcW w:w=\"3000\" w:type=\"dxa\"/></w:tcPr><w:p/></w:tc></w:tr></w:tbl>");
}

TEST_F(DocxWriterTest, TypedTextMakesParagraphsAndRunsInTheFontSetBeforeIt) {
  DocxDocument document;
  DocxWriter writer(document);
  writer.SetBold(true);
  writer.TypeText(QStringLiteral("  陈甲 \r\n"));
  writer.SetBold(false);
  writer.SetFace(QStringLiteral("黑体"));
  writer.SetSize(14);
  writer.SetUnderline(true);
  writer.TypeText(QStringLiteral("生于1900\r\n\r\n末\nA\r\n"));

  const DocxDocument read = SavedAndLoaded(document);
  // "A\r\n" leaves "A" and an empty last paragraph.
  EXPECT_EQ(read.BodyParagraphTexts(), (QStringList{"  陈甲 ", "生于1900", "", "末", "A", ""}));
  const std::vector<DocxDocument::Run> runs = read.BodyRuns();
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "  陈甲 ");
  EXPECT_EQ(runs[0].format.face, "楷体");
  EXPECT_DOUBLE_EQ(runs[0].format.size, 11);
  EXPECT_TRUE(runs[0].format.bold);
  EXPECT_FALSE(runs[0].format.underline);
  EXPECT_EQ(runs[1].format.face, "黑体");
  EXPECT_DOUBLE_EQ(runs[1].format.size, 14);
  EXPECT_FALSE(runs[1].format.bold);
  EXPECT_TRUE(runs[1].format.underline);
}

TEST_F(DocxWriterTest, BlanksAtTheEdgesArePreservedAndUnwritableCharactersLeftOut) {
  DocxDocument document;
  DocxWriter(document).TypeText(QStringLiteral(" 甲\x01乙\t丙 "));
  ASSERT_TRUE(document.Save(dir.filePath("edge.docx")));
  const DocxDocument read = *DocxDocument::Load(dir.filePath("edge.docx"));
  EXPECT_EQ(read.BodyParagraphTexts(), QStringList{" 甲乙\t丙 "});
  // The XML itself marks the edge blanks, or Word would drop them.
  QProcess unzip;
  unzip.start(QStringLiteral("python3"), {"-c",
                                          "import zipfile,sys;print(zipfile.ZipFile(sys.argv[1]).read("
                                          "'word/document.xml').decode())",
                                          dir.filePath("edge.docx")});
  ASSERT_TRUE(unzip.waitForFinished(600000));
  const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
  EXPECT_TRUE(xml.contains(QStringLiteral("<w:t xml:space=\"preserve\"> 甲乙</w:t>"))) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<w:t xml:space=\"preserve\">丙 </w:t>"))) << xml.toStdString();
}

TEST_F(DocxWriterTest, RepeatedBlocksStaySeparateTablesAndCellsTakeTheirFirstRunsLook) {
  DocxDocument document = TableTemplate();
  DocxWriter writer(document);
  writer.TypeText(QStringLiteral("陈氏"));
  writer.RepeatBlock(3);
  EXPECT_TRUE(writer.SetCellText(1, 1, 1, QStringLiteral("陈甲\r\n陈乙")));
  EXPECT_TRUE(writer.SetCellText(3, 1, 2, QStringLiteral("第三")));
  EXPECT_FALSE(writer.SetCellText(4, 1, 1, QStringLiteral("无")));
  EXPECT_FALSE(writer.SetCellText(1, 1, 3, QStringLiteral("无")));

  const DocxDocument read = SavedAndLoaded(document);
  EXPECT_EQ(read.TableCount(), 3);
  const std::vector<DocxDocument::Cell> cells = read.Cells();
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[0].paragraphs, (QStringList{"陈甲", "陈乙"}));
  EXPECT_EQ(cells[2].paragraphs, QStringList{"姓名"});  // the second copy keeps the template's text
  EXPECT_EQ(cells[5].table, 3);
  EXPECT_EQ(cells[5].paragraphs, QStringList{"第三"});
  EXPECT_EQ(read.BodyParagraphTexts().first(), "陈氏");

  const QString python = PythonWithDocx();
  if (python.isEmpty()) GTEST_SKIP() << "python3-docx is not installed: the documents were not opened by it";
  const QString seen = ReadWithPythonDocx(python, dir.filePath("out.docx"));
  EXPECT_EQ(seen.count(QStringLiteral("t=1x2")), 3) << seen.toStdString();
}

// A long document leaves memory as it is written (typed paragraphs far
// behind the insertion point, copies of the block once filled): the file
// still holds every paragraph, copy and picture in order, and nothing of
// how it was kept.
TEST_F(DocxWriterTest, ALongDocumentComesBackWholeAndInOrder) {
  DocxDocument document = TableTemplate();
  DocxWriter writer(document);
  const int copies = 80, filled = 60;
  writer.RepeatBlock(copies);
  QStringList typed;
  for (int i = 0; i < 700; ++i) {
    writer.TypeText(QStringLiteral("段%1\r\n").arg(i));
    typed << QStringLiteral("段%1").arg(i);
  }
  typed << QString();
  const QByteArray jpeg = PictureBytes(Qt::red, "JPG", QSize(40, 30));
  for (int k = 1; k <= filled; ++k) {
    ASSERT_TRUE(writer.SetCellText(k, 1, 2, QStringLiteral("表%1").arg(k))) << k;
    if (k % 20 == 0) {
      ASSERT_TRUE(writer.AddCellPicture(k, 1, 1, jpeg)) << k;
    }
  }
  // A copy just behind can still be reached; one long written out cannot.
  EXPECT_TRUE(writer.SetCellText(filled - 10, 1, 2, QStringLiteral("表%1").arg(filled - 10)));
  EXPECT_FALSE(writer.SetCellText(2, 1, 2, QStringLiteral("晚")));
  EXPECT_FALSE(writer.SetCellText(copies + 1, 1, 1, QStringLiteral("无")));

  const DocxDocument read = SavedAndLoaded(document);
  // Copies of a table are kept apart by an empty paragraph each.
  QStringList paragraphs = typed;
  for (int k = 1; k < copies; ++k) paragraphs << QString();
  const QStringList readParagraphs = read.BodyParagraphTexts();
  ASSERT_EQ(readParagraphs.size(), paragraphs.size());
  for (qsizetype i = 0; i < paragraphs.size(); ++i)
    ASSERT_EQ(readParagraphs[i], paragraphs[i]) << i;
  EXPECT_EQ(read.TableCount(), copies);
  const std::vector<DocxDocument::Cell> cells = read.Cells();
  ASSERT_EQ(cells.size(), std::size_t(copies * 2));
  for (int k = 1; k <= copies; ++k) {
    SCOPED_TRACE(k);
    const DocxDocument::Cell& name = cells[std::size_t(2 * (k - 1))];
    const DocxDocument::Cell& value = cells[std::size_t(2 * (k - 1) + 1)];
    EXPECT_EQ(name.table, k);
    EXPECT_EQ(name.paragraphs.first(), QStringLiteral("姓名"));
    EXPECT_EQ(value.paragraphs, k <= filled ? QStringList{QStringLiteral("表%1").arg(k)} : QStringList{QString()});
  }
  EXPECT_EQ(read.Pictures(), std::vector<QByteArray>(filled / 20, jpeg));

  QProcess unzip;
  unzip.start(QStringLiteral("python3"), {"-c",
                                          "import zipfile,sys;print(zipfile.ZipFile(sys.argv[1]).read("
                                          "'word/document.xml').decode())",
                                          dir.filePath("out.docx")});
  ASSERT_TRUE(unzip.waitForFinished(600000));
  const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
  EXPECT_FALSE(xml.contains(QStringLiteral("clanbook-")));
  EXPECT_TRUE(xml.endsWith(QStringLiteral("</w:body></w:document>\n"))) << xml.right(200).toStdString();
}

// The document part of a saved package, as its bytes.
QByteArray DocumentXml(const QString& path) {
  QProcess unzip;
  unzip.start(QStringLiteral("python3"), {"-c",
                                          "import zipfile,sys;sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1])"
                                          ".read('word/document.xml'))",
                                          path});
  if (!unzip.waitForFinished(600000)) return {};
  return unzip.readAllStandardOutput();
}

// A repeated block is written out copy by copy as it is filled, each copy
// reused for a later one: the document must be the very one that the same
// filling of all the copies set down in the template makes. The tables
// hold cells a writer reaches and ones it does not (in a content control,
// in a nested table); some copies are widened, some hold pictures, the
// last ones are never reached.
TEST_F(DocxWriterTest, AStreamedRepeatedBlockIsTheDocumentOfItsCopiesFilledInPlace) {
  const QByteArray cell =
      "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:rPr><w:b/></w:rPr>"
      "<w:t>姓名</w:t></w:r></w:p></w:tc>";
  const QByteArray empty = "<w:tc><w:tcPr><w:tcW w:w=\"3000\" w:type=\"dxa\"/></w:tcPr><w:p/></w:tc>";
  const struct {
    const char* name;
    QByteArray table;
  } cases[] = {
      {"plain cells", "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid><w:tr>" +
                          cell + empty + "</w:tr><w:tr>" + empty + empty + "</w:tr></w:tbl>"},
      {"a cell in a content control", "<w:tbl><w:tr><w:sdt><w:sdtContent>" + cell + "</w:sdtContent></w:sdt>" +
                                          cell + empty + "</w:tr><w:tr>" + empty + empty + "</w:tr></w:tbl>"},
      {"a nested table", "<w:tbl><w:tr><w:tc><w:tbl><w:tr>" + cell + "</w:tr></w:tbl><w:p/></w:tc>" + empty +
                             "</w:tr><w:tr>" + cell + empty + "</w:tr></w:tbl>"},
  };
  const QByteArray jpeg = PictureBytes(Qt::red, "JPG", QSize(40, 30));
  const int copies = 60, filled = 50;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray inPlace = "<w:p/>" + c.table;
    for (int k = 1; k < copies; ++k) inPlace += "<w:p/>" + c.table;
    std::optional<DocxDocument> streamed = DocxDocument::FromBodyXml("<w:p/>" + c.table);
    std::optional<DocxDocument> reference = DocxDocument::FromBodyXml(inPlace);
    ASSERT_TRUE(streamed && reference);
    DocxWriter streamedWriter(*streamed), referenceWriter(*reference);
    streamedWriter.RepeatBlock(copies);
    for (DocxWriter* writer : {&streamedWriter, &referenceWriter}) {
      writer->TypeText(QStringLiteral("陈氏"));
      for (int k = 1; k <= filled; ++k) {
        if (k % 9 == 0) writer->WidenTable(k, 3, 1);
        ASSERT_TRUE(writer->SetCellText(k, 2, 1, QStringLiteral("表%1\r\n第二行").arg(k)));
        if (k % 2 == 0) writer->SetCellText(k, 1, 2, QStringLiteral("偶%1").arg(k));
        if (k % 7 == 0) {
          ASSERT_TRUE(writer->AddCellPicture(k, 2, 2, jpeg));
        }
      }
    }
    ASSERT_TRUE(streamed->Save(dir.filePath("streamed.docx")));
    ASSERT_TRUE(reference->Save(dir.filePath("reference.docx")));
    const QByteArray xml = DocumentXml(dir.filePath("streamed.docx"));
    EXPECT_TRUE(xml.contains("表50") && !xml.contains("clanbook-"));
    EXPECT_EQ(xml, DocumentXml(dir.filePath("reference.docx")));
  }
}

TEST_F(DocxWriterTest, PicturesAreEmbeddedByteEqualNarrowedToTheTextAndUnreadableBytesLeftOut) {
  DocxDocument document = TableTemplate();
  DocxWriter writer(document);
  const QByteArray jpeg = PictureBytes(Qt::red, "JPG", QSize(40, 30));
  const QByteArray wide = PictureBytes(Qt::blue, "PNG", QSize(2000, 100));
  EXPECT_TRUE(writer.AddPicture(jpeg));
  writer.TypeText(QStringLiteral("\r\n"));
  EXPECT_TRUE(writer.AddPicture(wide));
  EXPECT_FALSE(writer.AddPicture(QByteArray("not a picture")));
  EXPECT_FALSE(writer.AddPicture(QByteArray()));
  EXPECT_TRUE(writer.AddCellPicture(1, 1, 2, jpeg));

  const DocxDocument read = SavedAndLoaded(document);
  const std::vector<QByteArray> pictures = read.Pictures();
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_EQ(pictures[0], jpeg);
  EXPECT_EQ(pictures[1], wide);
  EXPECT_EQ(pictures[2], jpeg);

  const QString python = PythonWithDocx();
  if (python.isEmpty()) GTEST_SKIP() << "python3-docx is not installed: the documents were not opened by it";
  QProcess sizes;
  sizes.start(python, {"-c",
                       "import sys, docx\nd = docx.Document(sys.argv[1])\n"
                       "print(' '.join('%dx%d' % (s.width, s.height) for s in d.inline_shapes))",
                       dir.filePath("out.docx")});
  ASSERT_TRUE(sizes.waitForFinished(60000));
  // 40 x 30 pixels at 96 dpi; the wide one narrowed to the text width
  // (A4 less two 1800-twip margins), its height in proportion; the one in
  // the cell fits it as it is.
  EXPECT_EQ(QString::fromUtf8(sizes.readAllStandardOutput()).trimmed(),
            QStringLiteral("381000x285750 5274310x263715 381000x285750"));
}

TEST_F(DocxWriterTest, AFailedSaveLeavesTheEarlierFileWholeAndAMissingFileDoesNotLoad) {
  DocxDocument first;
  DocxWriter(first).TypeText(QStringLiteral("第一版"));
  const QString path = dir.filePath("keep.docx");
  ASSERT_TRUE(first.Save(path));
  EXPECT_FALSE(DocxDocument::Load(dir.filePath("none.docx")).has_value());
  QFile junk(dir.filePath("junk.docx"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("PK but not a zip");
  junk.close();
  EXPECT_FALSE(DocxDocument::Load(junk.fileName()).has_value());

  // A folder standing where the file would go cannot be replaced.
  QDir(dir.path()).mkpath("taken.docx");
  EXPECT_FALSE(first.Save(dir.filePath("taken.docx")));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"junk.docx", "keep.docx"}));  // no temporary left behind
  EXPECT_EQ(DocxDocument::Load(path)->BodyParagraphTexts(), QStringList{"第一版"});
}

TEST_F(DocxWriterTest, EveryShippedTemplateOpensWithItsInsertionPointFirst) {
  const QString python = PythonWithDocx();
  for (const char* name : {"temp", "temp_rel", "temp_rar", "temp_wife", "temp_su_3", "temp_su_5", "temp_gene"}) {
    const QString path = QStringLiteral(CLANBOOK_BINARY_DIR "/res/") + name + ".docx";
    std::optional<DocxDocument> document = DocxDocument::Load(path);
    ASSERT_TRUE(document.has_value()) << name;
    EXPECT_EQ(document->BodyParagraphTexts().value(0, "<none>"), "") << name;
    if (!python.isEmpty()) {
      EXPECT_FALSE(ReadWithPythonDocx(python, path).startsWith("error")) << name;
    }
  }
  if (python.isEmpty()) GTEST_SKIP() << "python3-docx is not installed: the templates were not opened by it";
}

}  // namespace

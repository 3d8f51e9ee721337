// The notable figures' 打印输出: the description in a Word document beside
// the database.
#include <QFile>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "WordTestSupport.h"
#include "word/DocxDocument.h"
#include "word/WorkingFolderDocument.h"

namespace {

// Checks that WriteFiguresDocument refuses unusable input with a message and an empty path, then
// writes a valid description and reads it back from the saved file. ScriptedMessages collects the
// texts shown, in call order.
TEST(FiguresDocument, TheDescriptionTypedIntoTheTemplate) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  ASSERT_TRUE(ShipWordTemplates());
  EXPECT_EQ(WriteFiguresDocument(QString(), QStringLiteral("文")), QString());
  EXPECT_EQ(WriteFiguresDocument(QStringLiteral("陈氏"), QString()), QString());
  EXPECT_EQ(WriteFiguresDocument(QStringLiteral("../陈氏"), QStringLiteral("文")), QString());
  EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("请先打开家谱   !"), QStringLiteral("输出错误   !"),
                                           QStringLiteral("名称不能含有 / \\ 或 .. ！")}));
  // The call with the empty description had a usable name, so this is the file it could have left
  // behind.
  EXPECT_FALSE(QFile::exists(folder.file("陈氏.docx")));
  // Cleared so that the next comparison sees only the success message, which is the written path
  // itself.
  messages.clear();

  // The newline splits the description into two paragraphs.
  const QString written = WriteFiguresDocument(QStringLiteral("陈氏"), QStringLiteral("陈公，字子厚\n善书"));
  EXPECT_EQ(written, folder.file("陈氏.docx"));
  EXPECT_EQ(messages.texts(), QStringList{written});
  const std::optional<DocxDocument> document = DocxDocument::Load(written);
  ASSERT_TRUE(document);
  EXPECT_EQ(document->BodyParagraphTexts(), (QStringList{"陈公，字子厚", "善书"}));
  if (const QString python = PythonWithDocx(); !python.isEmpty()) {
    EXPECT_EQ(ReadWithPythonDocx(python, written), QStringLiteral("p=陈公，字子厚\np=善书\npictures=0\n"));
  }
}

}  // namespace

// What a built-in preset writes beside its form: every key staged first and
// key.ini replaced once at the end, or, when it cannot be, nothing written
// and the held print settings as they were.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "settings/PresetPrintValues.h"

namespace {

TEST(PresetKeyWrite, KeysReachTheFileTogetherAtTheCommit) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  const QString ini = folder.file("key.ini");
  WriteFileBytes(ini, "[PRINT]\nSU_POS=1\n[GUA]\nGENE_HIGHT=3\n");
  PresetKeyWrite keys(nullptr, QStringLiteral(".\\key.ini"));
  WritePresetSuPos(15, keys);
  WritePresetTextSpacing(keys);
  keys.Set(QStringLiteral("GUA"), QStringLiteral("GENE_HIGHT"), QStringLiteral("58"));
  EXPECT_EQ(ReadFileBytes(ini), "[PRINT]\nSU_POS=1\n[GUA]\nGENE_HIGHT=3\n");
  ASSERT_TRUE(keys.Commit());
  const QByteArray written = ReadFileBytes(ini);
  for (const char* line : {"SU_POS=15", "WORD_DIFFER_2=2.25", "NAME_DIFFER_2=2.25", "GENE_HIGHT=58"})
    EXPECT_TRUE(written.contains(line)) << line << "\n" << written.toStdString();
  EXPECT_EQ(keys->m_nSuPos, 15);
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(PresetKeyWrite, AFileThatCannotBeReplacedLeavesTheHeldSettingsAsBefore) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  // A folder where key.ini should be: it is never read, so never replaced.
  QFile::remove(folder.file("key.ini"));
  ASSERT_TRUE(QDir().mkpath(folder.file("key.ini")));
  PresetKeyWrite keys(nullptr, QStringLiteral(".\\key.ini"));
  const int before = keys->m_nSuPos;
  const QString glyphsBefore = keys->m_strGeneFontWidth;
  WritePresetSuPos(before + 15, keys);
  WritePresetGeneFontWidth(keys);
  EXPECT_EQ(keys->m_nSuPos, before + 15);
  EXPECT_FALSE(keys.Commit());
  EXPECT_EQ(keys->m_nSuPos, before);
  EXPECT_EQ(keys->m_strGeneFontWidth, glyphsBefore);
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("保存失败，数据未改变！")});
  EXPECT_TRUE(QFileInfo(folder.file("key.ini")).isDir());
}

}  // namespace

// A new working folder's key.ini: each print dialog opens on the values of
// the preset its list shows, the print configuration's [PRINT] stays its own
// preset's, and a section the user already set is left alone.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "settings/ChartFormLayouts.h"
#include "styles/su/NewFolderPrintKeys.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuOutputSettings.h"
#include "styles/su/SuPresets.h"

namespace {

class NewFolderPrintKeysTest : public ::testing::Test {
 protected:
  TempWorkingFolder folder;  // a fresh database, and with it the [PRINT] preset values
  ScriptedMessages messages;
};

// The form read back from the new key.ini does not change when its list's
// first preset is applied: it already shows that preset.
TEST_F(NewFolderPrintKeysTest, TheSuFormOpensOnItsFirstPreset) {
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  SuOutputSettings opened;
  opened.LoadForm();
  SuOutputSettings preset;
  preset.LoadForm();
  ApplyBuiltInSuPreset(0, preset);
  for (const SuFormKey& key : SuFormKeys()) {
    if (!key.control) continue;
    EXPECT_EQ(opened.form.Text(key.control), preset.form.Text(key.control)) << key.key;
  }
  // The page the preset names fits A4 (210 x 297 mm), unlike the bare defaults.
  EXPECT_EQ(opened.form.Text(kSuPageWidth), QStringLiteral("178"));
  EXPECT_EQ(opened.form.Text(kSuPageHeight), QStringLiteral("273"));
  EXPECT_EQ(opened.form.Text(kSuBodyFontSize), QStringLiteral("12"));
}

TEST_F(NewFolderPrintKeysTest, TheChartDialogsOpenOnTheirPresetAndPrintKeepsItsOwn) {
  const QStringList printBefore = IniFile::Keys(QStringLiteral("PRINT"), SuKeyIni());
  QStringList valuesBefore;
  for (const QString& key : printBefore) valuesBefore << IniFile::GetString(QStringLiteral("PRINT"), key, {}, SuKeyIni());
  ASSERT_FALSE(printBefore.isEmpty());

  ASSERT_TRUE(WriteNewFolderPrintKeys());
  QStringList valuesAfter;
  for (const QString& key : printBefore) valuesAfter << IniFile::GetString(QStringLiteral("PRINT"), key, {}, SuKeyIni());
  EXPECT_EQ(valuesAfter, valuesBefore);
  for (const ChartFormLayout* layout : {&ChartPrintFormLayout(), &ChartScreenFormLayout()}) {
    ChartForm opened(*layout, nullptr);
    opened.Open();
    ChartForm preset(*layout, nullptr);
    preset.Open();
    preset.ApplyBuiltIn();
    const ChartKeyTexts shown = opened.KeyTexts();
    const ChartKeyTexts wanted = preset.KeyTexts();
    ASSERT_EQ(shown.size(), wanted.size());
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].text, wanted[i].text) << shown[i].key.toStdString();
  }
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(NewFolderPrintKeysTest, ASectionTheUserSetIsKept) {
  ASSERT_TRUE(IniFile::WriteString(QStringLiteral("SPRINT"), QStringLiteral("WIDTH"), QStringLiteral("300"), SuKeyIni()));
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  EXPECT_EQ(IniFile::GetString(QStringLiteral("SPRINT"), QStringLiteral("WIDTH"), {}, SuKeyIni()), QStringLiteral("300"));
  EXPECT_EQ(IniFile::GetString(QStringLiteral("SPRINT"), QStringLiteral("HIGHT"), QStringLiteral("<none>"), SuKeyIni()),
            QStringLiteral("<none>"));
  // The chart sections were empty: they get their preset.
  EXPECT_FALSE(IniFile::Keys(QStringLiteral("GPRINT"), SuKeyIni()).isEmpty());
}

}  // namespace

// A new working folder's key.ini: each print dialog opens on the values of
// the preset its list shows, the print configuration's [PRINT] stays its own
// preset's, and a section the user already set is left alone.
#include <gtest/gtest.h>

#include <QHash>
#include <functional>
#include <optional>

#include "TestSupport.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "pageindex/PageIndexFormTable.h"
#include "pageindex/PageIndexPresets.h"
#include "pageindex/PageIndexSettings.h"
#include "platform/IniFile.h"
#include "print/PrintRX.h"
#include "store/PrintDefaults.h"
#include "settings/ChartFormLayouts.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/a3ou/A3OuOutputSettings.h"
#include "styles/a3ou/A3OuPresets.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuOutputSettings.h"
#include "styles/a3su/A3SuPresets.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/GuaOutputSettings.h"
#include "styles/gua/GuaPresets.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuFormTable.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPresets.h"
#include "styles/sujp/SuJiapuFormTable.h"
#include "styles/sujp/SuJiapuLayoutValues.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "styles/sujp/SuJiapuPresets.h"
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

// What the user set stays; a key the section lacks takes the first preset's
// value, not the bare fallback of the form's control table (HIGHT 750).
TEST_F(NewFolderPrintKeysTest, ASectionTheUserSetIsKept) {
  ASSERT_TRUE(IniFile::WriteString(QStringLiteral("SPRINT"), QStringLiteral("WIDTH"), QStringLiteral("300"), SuKeyIni()));
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  EXPECT_EQ(IniFile::GetString(QStringLiteral("SPRINT"), QStringLiteral("WIDTH"), {}, SuKeyIni()), QStringLiteral("300"));
  EXPECT_EQ(IniFile::GetString(QStringLiteral("SPRINT"), QStringLiteral("HIGHT"), QStringLiteral("<none>"), SuKeyIni()),
            QStringLiteral("273"));
  // The chart sections were empty: they get their preset.
  EXPECT_FALSE(IniFile::Keys(QStringLiteral("GPRINT"), SuKeyIni()).isEmpty());
}

// An older folder's [SPRINT] that holds only the fold positions (a preset
// applied there writes those beside the form, the form's own values only
// when it prints): the Su form opened on the bare fallbacks of its control
// table, a frame of 480 x 750 millimetres with 60-point text, and the book
// came out about 2.4 times too large. It opens on the first preset's page
// now, the fold positions as they were.
TEST_F(NewFolderPrintKeysTest, ASuSectionHoldingOnlyTheFoldPositionsOpensOnThePresetPage) {
  ASSERT_TRUE(IniFile::WriteString(QStringLiteral("SPRINT"), QStringLiteral("GENE_HIGHT"), QStringLiteral("91"), SuKeyIni()));
  ASSERT_TRUE(IniFile::WriteString(QStringLiteral("SPRINT"), QStringLiteral("TANGHIGHT"), QStringLiteral("213"), SuKeyIni()));
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  SuOutputSettings opened;
  opened.LoadForm();
  EXPECT_EQ(opened.form.Text(kSuPageWidth), QStringLiteral("178"));
  EXPECT_EQ(opened.form.Text(kSuPageHeight), QStringLiteral("273"));
  EXPECT_EQ(opened.form.Text(kSuTopMargin), QStringLiteral("35"));
  EXPECT_EQ(opened.form.Text(kSuBodyFontSize), QStringLiteral("12"));
  EXPECT_EQ(opened.form.Text(kSuAddressFontSize), QStringLiteral("24"));
  EXPECT_EQ(opened.form.Text(kSuFishTailPos), QStringLiteral("91"));
  EXPECT_EQ(opened.form.Text(kSuHallNamePos), QStringLiteral("213"));
  // A section holding every key is not written again.
  ASSERT_TRUE(IniFile::WriteString(QStringLiteral("SPRINT"), QStringLiteral("WIDTH"), QStringLiteral("150"), SuKeyIni()));
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  EXPECT_EQ(IniFile::GetString(QStringLiteral("SPRINT"), QStringLiteral("WIDTH"), {}, SuKeyIni()), QStringLiteral("150"));
}

// What a page-layout form shows of its keyed values as it opens, what it
// shows once its list's first preset is applied over that, and whether the
// form as it opened can be laid out on the printer's and the PDF's surface.
struct OpenedForm {
  QStringList opened;
  QStringList preset;
  QString refusal;
  QString iniValue(const char* key) const { return values.value(QLatin1String(key)); }
  QHash<QString, QString> values;  // the section as written, by key
};

template <class Settings>
OpenedForm OpenForm(const FormTable& table, const QString& iniFile, const std::function<void(Settings&)>& preset) {
  const auto keyed = [&](const Settings& s) {
    QStringList values;
    for (const FormField& f : table.controls)
      if (f.key && f.loaded) values << QString::fromLatin1(f.key) + u'=' + FormValue(f, s.form);
    return values;
  };
  OpenedForm result;
  for (const QString& key : IniFile::Keys(table.section, iniFile))
    result.values.insert(key, IniFile::GetString(table.section, key, {}, iniFile));
  Settings opened;
  opened.LoadForm();
  result.opened = keyed(opened);
  // (The page-number form has no layout rule of its own to ask.)
  if constexpr (requires { opened.Refusal(600); })
    for (const int dpi : {600, CPrintRX::kPdfResolution})
      if (result.refusal.isEmpty()) result.refusal = opened.Refusal(dpi);
  Settings applied;
  applied.LoadForm();
  preset(applied);
  result.preset = keyed(applied);
  return result;
}

// Every form with presets opens on a new folder on the values of the first
// entry of its list, and those stand on its paper: the frame's margin and
// width within the sheet's width, its foot within its height (A4 portrait;
// A3 landscape for the A3 books, the printing house and the page-number
// form, which opens on its A3 paper).
TEST_F(NewFolderPrintKeysTest, EveryLayoutFormOpensOnItsFirstPresetAndFitsItsPaper) {
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  const struct {
    const char* form;
    int paperWidth, paperHeight;  // millimetres
    std::function<OpenedForm()> open;
  } cases[] = {
      {"Ou [EPRINT]", 210, 297,
       [] {
         return OpenForm<OuOutputSettings>(OuFormTable(), OuKeyIni(), [](OuOutputSettings& s) { ApplyBuiltInOuPreset(s); });
       }},
      {"A3 Ou [EPRINT2]", 420, 297,
       [] {
         return OpenForm<A3OuOutputSettings>(A3OuFormTable(), A3OuKeyIni(),
                                             [](A3OuOutputSettings& s) { ApplyBuiltInA3OuPreset(s); });
       }},
      {"Gua [GUA]", 210, 297,
       [] {
         return OpenForm<GuaOutputSettings>(GuaFormTable(), GuaKeyIni(),
                                            [](GuaOutputSettings& s) { ApplyBuiltInGuaPreset(s); });
       }},
      {"A3 Su [SPRINT2]", 420, 297,
       [] {
         return OpenForm<A3SuOutputSettings>(A3SuFormTable(), A3SuKeyIni(),
                                             [](A3SuOutputSettings& s) { ApplyBuiltInA3SuPreset(s); });
       }},
      {"printing house [SPRINT2_JIAPU]", 420, 297,
       [] {
         return OpenForm<SuJiapuOutputSettings>(SuJiapuFormTable(), SuJiapuKeyIni(),
                                                [](SuJiapuOutputSettings& s) { ApplyBuiltInSuJiapuPreset(s); });
       }},
      {"page numbers [PRINT_PAGE]", 420, 297,
       [] {
         return OpenForm<PageIndexSettings>(PageIndexFormTable(), PageIndexKeyIni(),
                                            [](PageIndexSettings& s) { ApplyBuiltInPageIndexPreset(s); });
       }},
  };
  for (const auto& c : cases) {
    const OpenedForm f = c.open();
    ASSERT_FALSE(f.values.isEmpty()) << c.form << ": nothing written";
    EXPECT_EQ(f.opened, f.preset) << c.form;
    EXPECT_EQ(f.refusal, QString()) << c.form;
    const auto number = [&](const char* key) { return f.iniValue(key).toDouble(); };
    EXPECT_LE(number("LEFT") + number("WIDTH"), c.paperWidth) << c.form;
    EXPECT_LE(number("HIGHT"), c.paperHeight) << c.form;
    EXPECT_GT(number("WIDTH"), 0) << c.form;
  }
  // The printing house's frame also stands whole on its A3 sheet, on either face.
  SuJiapuOutputSettings house;
  house.LoadForm();
  EXPECT_EQ(SuJiapuSheetRefusal(SuJiapuLayoutFromForm(house.form, house.styleChoice, 600), 1190, 842), QString());
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// A folder made before a form kept every key of its section (an older
// version's key.ini): the keys the section lacks take the form's first
// preset on the next start, the ones it holds stay as the user left them.
TEST_F(NewFolderPrintKeysTest, ASectionLackingKeysTakesTheFirstPresetForThoseAlone) {
  const struct {
    const char* form;
    const FormTable& table;
    QString ini;
    std::function<OpenedForm()> open;
  } cases[] = {
      {"Ou", OuFormTable(), OuKeyIni(),
       [] { return OpenForm<OuOutputSettings>(OuFormTable(), OuKeyIni(), [](OuOutputSettings& s) { ApplyBuiltInOuPreset(s); }); }},
      {"A3 Ou", A3OuFormTable(), A3OuKeyIni(),
       [] {
         return OpenForm<A3OuOutputSettings>(A3OuFormTable(), A3OuKeyIni(),
                                             [](A3OuOutputSettings& s) { ApplyBuiltInA3OuPreset(s); });
       }},
      {"Gua", GuaFormTable(), GuaKeyIni(),
       [] { return OpenForm<GuaOutputSettings>(GuaFormTable(), GuaKeyIni(), [](GuaOutputSettings& s) { ApplyBuiltInGuaPreset(s); }); }},
      {"A3 Su", A3SuFormTable(), A3SuKeyIni(),
       [] {
         return OpenForm<A3SuOutputSettings>(A3SuFormTable(), A3SuKeyIni(),
                                             [](A3SuOutputSettings& s) { ApplyBuiltInA3SuPreset(s); });
       }},
      {"printing house", SuJiapuFormTable(), SuJiapuKeyIni(),
       [] {
         return OpenForm<SuJiapuOutputSettings>(SuJiapuFormTable(), SuJiapuKeyIni(),
                                                [](SuJiapuOutputSettings& s) { ApplyBuiltInSuJiapuPreset(s); });
       }},
      {"page numbers", PageIndexFormTable(), PageIndexKeyIni(),
       [] {
         return OpenForm<PageIndexSettings>(PageIndexFormTable(), PageIndexKeyIni(),
                                            [](PageIndexSettings& s) { ApplyBuiltInPageIndexPreset(s); });
       }},
  };
  for (const auto& c : cases) ASSERT_TRUE(IniFile::WriteString(c.table.section, QStringLiteral("LEFT"), QStringLiteral("7"), c.ini));
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  const auto withoutLeft = [](QStringList values) {
    values.removeIf([](const QString& v) { return v.startsWith(QStringLiteral("LEFT=")); });
    return values;
  };
  for (const auto& c : cases) {
    const OpenedForm f = c.open();
    EXPECT_EQ(f.iniValue("LEFT"), QStringLiteral("7")) << c.form;
    EXPECT_GT(f.values.size(), 1) << c.form << ": no key added";
    EXPECT_EQ(withoutLeft(f.opened), withoutLeft(f.preset)) << c.form;
  }
  // A section holding every key is not written again.
  const QString before = IniFile::GetString(GuaFormTable().section, QStringLiteral("WIDTH"), {}, GuaKeyIni());
  ASSERT_TRUE(IniFile::WriteString(GuaFormTable().section, QStringLiteral("WIDTH"), QStringLiteral("150"), GuaKeyIni()));
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  EXPECT_EQ(IniFile::GetString(GuaFormTable().section, QStringLiteral("WIDTH"), {}, GuaKeyIni()), QStringLiteral("150"));
  EXPECT_NE(before, QString());
}

// An older folder's chart sections: [GPRINT] without the font size and the
// spacings, [GPRINT2] without the horizontal spacing and the spouse font.
// Both dialogs open on their preset for those keys (not on the key table's
// fallbacks of 65 / 65 / 197 and 41 / 15); the keys the user set stay.
TEST_F(NewFolderPrintKeysTest, AnOlderChartSectionTakesThePresetForTheKeysItLacks) {
  const struct {
    const ChartFormLayout& layout;
    QStringList absent;
  } cases[] = {
      {ChartPrintFormLayout(), {"WIDTH", "XWIDTH", "YWIDTH"}},
      {ChartScreenFormLayout(), {"XWIDTH", "WIFE_2"}},
  };
  const QString userKey = QStringLiteral("WIDTH_NAME");
  for (const auto& c : cases) {
    ChartForm preset(c.layout, nullptr);
    preset.Open();
    preset.ApplyBuiltIn();
    // Every key the section holds, as the preset writes it, but the absent ones; one set by the user.
    for (const ChartKeyText& t : preset.KeyTexts()) {
      if (c.absent.contains(t.key)) continue;
      ASSERT_TRUE(IniFile::WriteString(c.layout.section, t.key, t.key == userKey ? QStringLiteral("3") : t.text, SuKeyIni()));
    }
  }
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  for (const auto& c : cases) {
    ChartForm opened(c.layout, nullptr);
    opened.Open();
    ChartForm preset(c.layout, nullptr);
    preset.Open();
    preset.ApplyBuiltIn();
    const ChartKeyTexts shown = opened.KeyTexts();
    const ChartKeyTexts wanted = preset.KeyTexts();
    ASSERT_EQ(shown.size(), wanted.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      const QString expected = shown[i].key == userKey ? QStringLiteral("3") : wanted[i].text;
      EXPECT_EQ(shown[i].text, expected) << c.layout.section.toStdString() << " " << shown[i].key.toStdString();
    }
  }
}

// The Ou form's 普通设置 differs by style group (plain, modern, table): on
// a new folder every Ou style opens on its own group's, while values the
// user typed stay as typed whatever the style.
TEST_F(NewFolderPrintKeysTest, TheOuFormOpensOnItsStyleGroupsPreset) {
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  const auto keyed = [](const OuOutputSettings& s) {
    QStringList values;
    for (const FormField& f : OuFormTable().controls)
      if (f.key && f.loaded) values << QString::fromLatin1(f.key) + u'=' + FormValue(f, s.form);
    return values;
  };
  for (const int style : {0, 2, 3, 4, 6}) {
    OuOutputSettings opened;
    opened.style = style;
    opened.LoadForm();
    OuOutputSettings preset;
    preset.style = style;
    preset.LoadForm();
    ApplyBuiltInOuPreset(preset);
    EXPECT_EQ(keyed(opened), keyed(preset)) << "style " << style;
  }
  OuOutputSettings table;
  table.style = 3;
  table.LoadForm();
  EXPECT_EQ(table.form.Text(kOuPageWidth), QStringLiteral("185"));
  ASSERT_TRUE(IniFile::WriteString(QStringLiteral("EPRINT"), QStringLiteral("WIDTH"), QStringLiteral("170"), OuKeyIni()));
  OuOutputSettings typed;
  typed.style = 3;
  typed.LoadForm();
  EXPECT_EQ(typed.form.Text(kOuPageWidth), QStringLiteral("170"));
  EXPECT_EQ(typed.form.Text(kOuColumnChars), QStringLiteral("32"));
}

// Seeding one form never changes the book-wide values the print
// configuration's preset wrote, whichever preset wrote its own last.
TEST_F(NewFolderPrintKeysTest, SharedSectionsKeepThePrintConfigurationsValues) {
  QHash<QString, QString> before;
  for (const char* section : {"PRINT", "CONTENT"})
    for (const QString& key : IniFile::Keys(QLatin1String(section), SuKeyIni()))
      before.insert(QLatin1String(section) + u'.' + key, IniFile::GetString(QLatin1String(section), key, {}, SuKeyIni()));
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  QHash<QString, QString> after;
  for (const char* section : {"PRINT", "CONTENT"})
    for (const QString& key : IniFile::Keys(QLatin1String(section), SuKeyIni()))
      after.insert(QLatin1String(section) + u'.' + key, IniFile::GetString(QLatin1String(section), key, {}, SuKeyIni()));
  EXPECT_EQ(after, before);
}

// A folder whose [PRINT] section lacks keys (its database made elsewhere,
// only the Su form's preset written) gets the print configuration preset's
// values for them; a value the user set stays. A missing LINE_OUT drew the
// frame's rules from the reader's fallback, many points wide.
TEST_F(NewFolderPrintKeysTest, PrintKeysTheFolderLacksTakeTheConfigurationPreset) {
  struct Case {
    const char* key;
    const char* held;  // nullptr: the key is missing
    const char* after;
  };
  const Case cases[] = {
      {"LINE_OUT", nullptr, "4"},
      {"LINE_INTER", nullptr, "2"},
      {"LINE_CONTENT", nullptr, "1.6"},
      {"GENE_WIDTH", "3", "3"},
  };
  const QString print = QStringLiteral("PRINT");
  for (const Case& c : cases)
    ASSERT_TRUE(IniFile::WriteString(print, QLatin1String(c.key),
                                     c.held ? std::optional<QString>(QLatin1String(c.held)) : std::nullopt, SuKeyIni()));
  ASSERT_TRUE(WriteNewFolderPrintKeys());
  for (const Case& c : cases) {
    EXPECT_EQ(IniFile::GetString(print, QLatin1String(c.key), QStringLiteral("absent"), SuKeyIni()), QLatin1String(c.after))
        << c.key;
    if (!c.held) {
      EXPECT_EQ(QLatin1String(c.after), PresetKeyValue(print, QLatin1String(c.key))) << c.key;
    }
  }
}

}  // namespace

#include "styles/sujp/SuJiapuOutputSettings.h"

#include "booktext/FormGenerations.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "settings/LayoutFormSteps.h"
#include "settings/PresetPrintValues.h"
#include "styles/sujp/SuJiapuPresets.h"
#include "store/GenealogyData.h"
#include "store/PrintConfigKeys.h"
#include "store/SettingsWriteSet.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuFormTable.h"
#include "settings/FormNumberRanges.h"

namespace {

// The stored headings' rows carry names of their own; this book keeps its
// fold texts in the date rows and its branch name in the address row.
constexpr HeadingControls kSjHeadings{kSjBookName, kSjHallName,   kSjFoldText,  kSjLineageText,
                                      kSjBranchName, kSjVolumeText, kSjFontCombo};

}  // namespace

QString SuJiapuKeyIni() { return QStringLiteral(".\\key.ini"); }

void SuJiapuOutputSettings::LoadForm() {
  const FormTable& table = SuJiapuFormTable();
  if (tree) form.SetFontList(tree->LoadFontChoices());
  form.SetText(kSjSideCombo, QStringLiteral("正面"));
  ShowStoredHeadings(tree, kSjHeadings, form);
  LoadKeyedValues(table, SuJiapuKeyIni(), form);
  if (form.Text(kSjNameFontSize).isEmpty())
    form.SetText(kSjNameFontSize, QString::number(int(LeadingDecimal(form.Text(kSjTextFontSize)) * 1.5)));
  const int style = WToI(IniFile::GetString(table.section, QStringLiteral("CHECK_RADIO"), QStringLiteral("0"),
                                            SuJiapuKeyIni(), 10));
  // A stored style outside the radios leaves none checked.
  styleChoice = style >= 0 && style <= 5 ? style : -1;
  form.SetText(kSjStartGeneration, QString::number(lowestGeneration));
  form.SetText(kSjEndGeneration, QString::number(highestGeneration));
  layout.startGene = lowestGeneration;
  layout.endGene = GenerationPlus(lowestGeneration, 4);
  form.SetChecked(kSjCurrentNode, true);
  form.SetChecked(kSjLeftPageNumber, false);
}

QString SuJiapuOutputSettings::Refusal(int dpi) const {
  return LayoutOrGenerationRefusal(SuJiapuLayoutRefusal(SuJiapuLayoutFromForm(form, styleChoice, dpi)), form,
                                   kSjStartGeneration, kSjEndGeneration);
}

bool SuJiapuOutputSettings::ReadLayoutSettings(int dpi) {
  const FormTable& table = SuJiapuFormTable();
  // A key.ini that could not be read gave the form no values to run on.
  if (IniFile::Refused(SuJiapuKeyIni())) return false;
  if (const QString refusal = Refusal(dpi); !refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  // The headings, the form's keys and the style are saved together or not at all.
  SettingsWriteSet keys;
  StageKeyedValues(table, form, SuJiapuKeyIni(), keys);
  keys.SetValue(SuJiapuKeyIni(), table.section, QStringLiteral("CHECK_RADIO"), QString::number(styleChoice));
  if (!SaveKeysWithHeadings(keys, tree, HeadingsOfForm(form, kSjHeadings))) return false;
  layout = SuJiapuLayoutFromForm(form, styleChoice, dpi);
  return true;
}

/*
 * Fills the A3 Su form from the stored headings and key.ini, checks it, and turns it into the
 * layout values and page model of a run. PrepareCommand goes from the refusal checks through the
 * caller's surface step to SaveSettings, which alone sets `layout` and `page`. Both are therefore
 * current only after a save that returned true, while edits to `form` leave them as they were.
 */
#include "styles/a3su/A3SuOutputSettings.h"

#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "settings/FormHeadings.h"
#include "settings/PresetPrintValues.h"
#include "store/GenealogyData.h"
#include "store/SettingsWriteSet.h"
#include "styles/a3su/A3SuCommands.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuPresets.h"
#include "settings/FormNumberRanges.h"

namespace {

constexpr HeadingControls kHeadings{kA3SuBookName, kA3SuHallName, kA3SuFrontDate, kA3SuBackDate,
                                    kA3SuAddress,  kA3SuVolume,   kA3SuFontCombo};

// Asks whether the key is listed, not what it holds, so a key stored with an empty value counts as
// present. The form's text cannot tell this once the keyed values are loaded.
bool KeyPresent(const char* key) {
  return IniFile::Keys(A3SuFormTable().section, A3SuKeyIni()).contains(QLatin1String(key), Qt::CaseInsensitive);
}

// The id must have a row in the form table, since the lookup result is dereferenced directly.
QString FallbackOf(int id) { return QString::fromUtf8(A3SuFormTable().FindId(id)->fallback); }

}  // namespace

QString A3SuKeyIni() { return QStringLiteral(".\\key.ini"); }

void A3SuOutputSettings::LoadForm() {
  if (tree) form.SetFontList(tree->LoadFontChoices());
  PrintHeadings headings;
  if (tree) tree->LoadPrintHeadings(&headings);
  ShowHeadingTexts(headings, kHeadings, form);
  // A stored face the list lacks leaves the first entry chosen.
  const std::optional<QStringList>& faces = form.FontList();
  // The first face goes in before the stored one is selected; without a list the stored name
  // itself is the text.
  form.SetText(kA3SuFontCombo, faces && !faces->isEmpty() ? faces->first() : headings.bodyFont);
  if (!headings.bodyFont.isEmpty()) form.SelectFont(kA3SuFontCombo, headings.bodyFont);

  LoadKeyedValues(A3SuFormTable(), A3SuKeyIni(), form);
  if (form.Text(kA3SuNameFontSize).isEmpty()) {
    // The body size is read from key.ini, or from the table's fallback when the key is missing.
    // The product is cut to a whole number: 13 gives 19.5, stored as 19.
    const int body = IniFile::GetInt(A3SuFormTable().section, QStringLiteral("TEXT_WIDTH"),
                                     FallbackOf(kA3SuBodyFontSize).toInt(), A3SuKeyIni());
    form.SetText(kA3SuNameFontSize, QString::number(int(body * 1.5)));
  }
  // Without stored positions the fold's headings stand where 普通设置 puts them.
  const auto [fish, hall] = A3SuPresetHeadingPlaces(form);
  // The two positions are judged separately, so one stored key keeps its value while the other
  // takes the preset place.
  if (!KeyPresent("GENE_HIGHT")) form.SetText(kA3SuFishTailPos, fish);
  if (!KeyPresent("TANGHIGHT")) form.SetText(kA3SuHallNamePos, hall);

  // Set after the keyed load, these values win over anything it put in the same controls.
  form.SetText(kA3SuSideCombo, QStringLiteral("正面"));
  form.SetChecked(kA3SuLeftPageNumber, false);
  form.SetText(kA3SuStartGeneration, QString::number(lowestGeneration));
  form.SetText(kA3SuEndGeneration, QString::number(highestGeneration));
  form.SetChecked(kA3SuBiographyStyle, true);
  form.SetChecked(kA3SuSmallFiveStyle, false);
  form.SetChecked(kA3SuCurrentNode, true);
}

QString A3SuOutputSettings::Refusal(int dpi, FrameCheck check) const {
  if (QString frame = FrameSizeRefusal(A3SuFormTable(), form, kA3SuPageWidth, kA3SuPageHeight); !frame.isEmpty())
    return frame;
  const OversizeLetThrough let = OversizeLetThroughOf(check, A3SuFormTable(), form, kA3SuPageWidth, kA3SuPageHeight);
  return LayoutOrGenerationRefusal(A3SuLayoutRefusal(form, A3SuLayoutFromForm(form, dpi), dpi, let), form,
                                   kA3SuStartGeneration, kA3SuEndGeneration);
}

bool A3SuOutputSettings::SaveSettings(int dpi) {
  // The fold's headings as typed move positions placed for others.
  KeepHeadingsClear(form, kA3SuFishTailPos, kA3SuHallNamePos,
                    PlaceHeadingsA3(form.Text(kA3SuBookName), form.Text(kA3SuHallName), kA3SuPresetWordStep,
                                    kA3SuPresetHeadingHeight, kA3SuPresetFrameBottom));
  // Checked after the headings were moved, so the moved positions are the ones judged; they stay
  // in the form even when it is refused.
  const QString refusal = Refusal(dpi);
  if (!refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  // The headings and the form's keys are saved together or not at all.
  SettingsWriteSet keys;
  StageKeyedValues(A3SuFormTable(), form, A3SuKeyIni(), keys);
  if (!SaveKeysWithHeadings(keys, tree, HeadingsOfForm(form, kHeadings))) return false;
  // Reached only once the write succeeded, so a failed save keeps the earlier layout and page
  // model. The page model is built from the new layout and must follow it.
  layout = A3SuLayoutFromForm(form, dpi);
  page = A3SuPageModel(layout);
  return true;
}

QString A3SuOutputSettings::CommandRefusal(int command, bool pagesRecorded, int dpi) const {
  const A3SuCommandSteps steps = A3SuStepsOf(command);
  if (steps.needsSelection && !(tree && tree->Tree().GetSelectedItem()))
    return QStringLiteral("请在左边窗口树选择族人！");
  // Only the 小五代 style depends on recorded pages; with that box clear the command goes on without
  // them.
  if (steps.needsRecordedPages && form.Checked(kA3SuSmallFiveStyle) && !pagesRecorded)
    return QStringLiteral("请排版再打印！");
  // A command runs: a frame larger than the sheet is refused whatever the
  // form held before.
  return Refusal(dpi, FrameCheck::Run);
}

bool A3SuOutputSettings::PrepareCommand(int command, bool pagesRecorded, int dpi,
                                        const std::function<bool()>& openSurface) {
  // A key.ini that could not be read gave the form no values to run on.
  if (IniFile::Refused(A3SuKeyIni())) return false;
  if (const QString refusal = CommandRefusal(command, pagesRecorded, dpi); !refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  // Opening comes before saving, so a surface that fails to open leaves key.ini and the headings
  // unwritten. An empty function skips the step.
  if (openSurface && !openSurface()) return false;
  return SaveSettings(dpi);
}

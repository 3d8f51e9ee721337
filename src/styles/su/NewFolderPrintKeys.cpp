/*
 * Fills the empty print sections of key.ini with the values of each dialog's built-in preset. The
 * [PRINT] values are captured before any preset is applied and put back afterwards, so the order
 * of these steps matters. Each step runs even when an earlier one failed, and the failures are
 * gathered into one result.
 */
#include "styles/su/NewFolderPrintKeys.h"

#include <utility>
#include <vector>

#include "platform/IniFile.h"
#include "settings/ChartFormLayouts.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuOutputSettings.h"
#include "styles/su/SuPresets.h"

namespace {

// Serves as the default when reading, so a key that has gone missing differs from one stored with
// an empty value.
const QString kAbsent = QStringLiteral("\x01absent\x01");

bool SectionIsEmpty(const QString& section) { return IniFile::Keys(section, SuKeyIni()).isEmpty(); }

// Applying a dialog's preset also writes [PRINT] values of its own; the new
// folder keeps those of the print configuration's preset.
class KeepPrintSection {
 public:
  KeepPrintSection() {
    for (const QString& key : IniFile::Keys(QStringLiteral("PRINT"), SuKeyIni()))
      kept_.emplace_back(key, IniFile::GetString(QStringLiteral("PRINT"), key, kAbsent, SuKeyIni()));
  }
  // Writes back only the values that changed. The write stands left of && so that one failure does
  // not stop the remaining keys.
  bool Restore() const {
    bool ok = true;
    for (const auto& [key, value] : kept_)
      if (IniFile::GetString(QStringLiteral("PRINT"), key, kAbsent, SuKeyIni()) != value)
        ok = IniFile::WriteString(QStringLiteral("PRINT"), key, value, SuKeyIni()) && ok;
    return ok;
  }

 private:
  std::vector<std::pair<QString, QString>> kept_;
};

bool WriteSuPresetKeys() {
  SuOutputSettings settings;
  settings.LoadForm();
  // The form is loaded before the preset is laid over it.
  ApplyBuiltInSuPreset(0, settings);
  const QString section = QStringLiteral("SPRINT");
  bool ok = true;
  // Entries without a control have no form text to store and are skipped.
  for (const SuFormKey& key : SuFormKeys())
    if (key.control)
      ok = IniFile::WriteString(section, QString::fromLatin1(key.key), settings.form.Text(key.control),
                                SuKeyIni()) && ok;
  ok = IniFile::WriteString(section, QStringLiteral("DOUBLE"), settings.form.Text(kSuSideCombo), SuKeyIni()) && ok;
  ok = IniFile::WriteString(section, QStringLiteral("PRINT_NAME"),
                            settings.form.Checked(kSuAlignNames) ? QStringLiteral("1") : QStringLiteral("0"),
                            SuKeyIni()) && ok;
  return ok;
}

bool WriteChartPresetKeys(const ChartFormLayout& layout) {
  ChartForm form(layout, nullptr);
  form.Open();
  form.ApplyBuiltIn();
  return form.Ok();
}

}  // namespace

bool WriteNewFolderPrintKeys() {
  // Must be constructed before the writers below, as it captures [PRINT] at that moment.
  const KeepPrintSection print;
  bool ok = true;
  if (SectionIsEmpty(QStringLiteral("SPRINT"))) ok = WriteSuPresetKeys() && ok;
  if (SectionIsEmpty(QStringLiteral("GPRINT"))) ok = WriteChartPresetKeys(ChartPrintFormLayout()) && ok;
  if (SectionIsEmpty(QStringLiteral("GPRINT2"))) ok = WriteChartPresetKeys(ChartScreenFormLayout()) && ok;
  // Restore comes first so that it runs even when a section could not be written.
  return print.Restore() && ok;
}

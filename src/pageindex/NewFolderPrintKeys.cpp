#include "pageindex/NewFolderPrintKeys.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "pageindex/PageIndexFormTable.h"
#include "pageindex/PageIndexPresets.h"
#include "pageindex/PageIndexSettings.h"
#include "platform/IniFile.h"
#include "settings/ChartFormLayouts.h"
#include "settings/FormFields.h"
#include "store/PrintDefaults.h"
#include "store/SettingsWriteSet.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/a3ou/A3OuOutputSettings.h"
#include "styles/a3ou/A3OuPresets.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuOutputSettings.h"
#include "styles/a3su/A3SuPresets.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/GuaOutputSettings.h"
#include "styles/gua/GuaPresets.h"
#include "styles/ou/OuFormTable.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPresets.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuOutputSettings.h"
#include "styles/su/SuPresets.h"
#include "styles/sujp/SuJiapuFormTable.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "styles/sujp/SuJiapuPresets.h"

namespace {

const QString kAbsent = QStringLiteral("\x01absent\x01");

bool SectionIsEmpty(const QString& section) { return IniFile::Keys(section, SuKeyIni()).isEmpty(); }

// Applying a form's preset also writes book-wide values of its own ([PRINT],
// and the page switch in [CONTENT]); the new folder keeps those of the print
// configuration's preset, whichever form was seeded last.
class KeepSharedSections {
 public:
  KeepSharedSections() {
    for (const QString& section : Sections())
      for (const QString& key : IniFile::Keys(section, SuKeyIni()))
        kept_.push_back({section, key, IniFile::GetString(section, key, kAbsent, SuKeyIni())});
  }
  bool Restore() const {
    bool ok = true;
    for (const QString& section : Sections())
      for (const QString& key : IniFile::Keys(section, SuKeyIni()))
        if (!Holds(section, key)) ok = IniFile::WriteString(section, key, std::nullopt, SuKeyIni()) && ok;
    for (const Kept& k : kept_)
      if (IniFile::GetString(k.section, k.key, kAbsent, SuKeyIni()) != k.value)
        ok = IniFile::WriteString(k.section, k.key, k.value, SuKeyIni()) && ok;
    return ok;
  }

 private:
  static QStringList Sections() { return {QStringLiteral("PRINT"), QStringLiteral("CONTENT")}; }
  struct Kept {
    QString section;
    QString key;
    QString value;
  };
  bool Holds(const QString& section, const QString& key) const {
    for (const Kept& k : kept_)
      if (k.section == section && k.key.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
  }
  std::vector<Kept> kept_;
};

// The [SPRINT] keys the Su form keeps: its keyed edits, its side and the
// name alignment.
QStringList SuSectionKeys() {
  QStringList keys;
  for (const SuFormKey& key : SuFormKeys())
    if (key.control) keys << QString::fromLatin1(key.key);
  return keys << QStringLiteral("DOUBLE") << QStringLiteral("PRINT_NAME");
}

// The Su form's section as its first preset fills it. A section that holds
// some of the form's keys (an older folder, or a preset applied there that
// wrote its fold positions alone) gets the preset's values for the others:
// the form would open on the bare fallbacks of its control table for them
// otherwise (a frame of 480 x 750 millimetres). The keys it holds stay, the
// fold positions the preset also writes among them.
bool WriteSuPresetKeys() {
  const QString section = QStringLiteral("SPRINT");
  const QStringList held = IniFile::Keys(section, SuKeyIni());
  QStringList missing;
  for (const QString& key : SuSectionKeys())
    if (!held.contains(key, Qt::CaseInsensitive)) missing << key;
  if (missing.isEmpty()) return true;
  std::vector<std::pair<QString, QString>> kept;
  for (const QString& key : held) kept.emplace_back(key, IniFile::GetString(section, key, {}, SuKeyIni()));
  SuOutputSettings settings;
  settings.LoadForm();
  ApplyBuiltInSuPreset(0, settings);
  const auto shown = [&](const QString& key) {
    if (key == u"DOUBLE") return settings.form.Text(kSuSideCombo);
    if (key == u"PRINT_NAME") return settings.form.Checked(kSuAlignNames) ? QStringLiteral("1") : QStringLiteral("0");
    for (const SuFormKey& k : SuFormKeys())
      if (key == QLatin1String(k.key)) return settings.form.Text(k.control);
    return QString();
  };
  bool ok = true;
  for (const QString& key : missing) ok = IniFile::WriteString(section, key, shown(key), SuKeyIni()) && ok;
  for (const auto& [key, value] : kept)
    if (IniFile::GetString(section, key, {}, SuKeyIni()) != value)
      ok = IniFile::WriteString(section, key, value, SuKeyIni()) && ok;
  return ok;
}

// A chart form's section as its preset fills it. A section the user set
// that lacks some of the form's keys (a folder made before the form kept
// them) gets the preset's values for those keys alone: the dialog would open
// on the bare fallbacks of its key table for them otherwise (a font of 65,
// spacings of 65 and 197). The keys it holds stay as they are.
bool WriteChartPresetKeys(const ChartFormLayout& layout) {
  const QStringList held = IniFile::Keys(layout.section, SuKeyIni());
  ChartForm form(layout, nullptr);
  form.Open();
  const auto isMissing = [&](const ChartKeyText& t) { return !held.contains(t.key, Qt::CaseInsensitive); };
  const ChartKeyTexts opened = form.KeyTexts();
  if (std::none_of(opened.begin(), opened.end(), isMissing)) return true;
  if (!form.ApplyBuiltIn()) return false;
  if (held.isEmpty()) return form.Ok();
  SettingsWriteSet missing;
  for (const ChartKeyText& t : form.KeyTexts())
    if (isMissing(t)) missing.SetValue(kChartKeyIni, layout.section, t.key, t.text);
  return missing.Commit();
}

// A page-layout form's section as its first preset fills it: the form opens
// on the empty section (its fallbacks), the preset goes in as the list's
// first entry puts it, and every keyed value is written as the form then
// shows it, so the next opening shows the same.
// A section the user set but that lacks some of the form's keys (a folder
// made before the form kept them) gets the first preset's values for those
// keys alone: the form would open on the bare fallbacks of its control table
// for them otherwise. The keys it holds stay as they are.
template <class Settings>
bool WriteLayoutPresetKeys(const FormTable& table, const QString& iniFile,
                           const std::function<void(Settings&)>& applyFirst) {
  const QStringList held = IniFile::Keys(table.section, iniFile);
  const auto missing = [&](const QString& section, const QString& key) {
    return section.compare(table.section, Qt::CaseInsensitive) == 0 && !held.contains(key, Qt::CaseInsensitive);
  };
  bool anyMissing = false;
  for (const FormField& f : table.controls)
    if (f.key && missing(table.SectionOf(f), QString::fromLatin1(f.key))) anyMissing = true;
  if (!anyMissing) return true;
  Settings settings;
  settings.LoadForm();
  applyFirst(settings);
  SettingsWriteSet keys;
  if (held.isEmpty())
    StageKeyedValues(table, settings.form, iniFile, keys);
  else
    StageKeyedValues(table, settings.form, iniFile, keys, missing);
  return keys.Commit();
}

struct SeededForm {
  QString section;
  std::function<bool()> write;
  bool seedsMissingKeys = false;  // seeds a section that lacks some keys, not only an empty one
};

std::vector<SeededForm> SeededForms() {
  return {
      {QStringLiteral("SPRINT"), WriteSuPresetKeys, true},
      {QStringLiteral("GPRINT"), [] { return WriteChartPresetKeys(ChartPrintFormLayout()); }, true},
      {QStringLiteral("GPRINT2"), [] { return WriteChartPresetKeys(ChartScreenFormLayout()); }, true},
      {OuFormTable().section,
       [] {
         return WriteLayoutPresetKeys<OuOutputSettings>(OuFormTable(), OuKeyIni(),
                                                        [](OuOutputSettings& s) { ApplyBuiltInOuPreset(s); });
       },
       true},
      {A3OuFormTable().section,
       [] {
         return WriteLayoutPresetKeys<A3OuOutputSettings>(A3OuFormTable(), A3OuKeyIni(),
                                                          [](A3OuOutputSettings& s) { ApplyBuiltInA3OuPreset(s); });
       },
       true},
      {GuaFormTable().section,
       [] {
         return WriteLayoutPresetKeys<GuaOutputSettings>(GuaFormTable(), GuaKeyIni(),
                                                         [](GuaOutputSettings& s) { ApplyBuiltInGuaPreset(s); });
       },
       true},
      {A3SuFormTable().section,
       [] {
         return WriteLayoutPresetKeys<A3SuOutputSettings>(A3SuFormTable(), A3SuKeyIni(),
                                                          [](A3SuOutputSettings& s) { ApplyBuiltInA3SuPreset(s); });
       },
       true},
      {SuJiapuFormTable().section,
       [] {
         return WriteLayoutPresetKeys<SuJiapuOutputSettings>(
             SuJiapuFormTable(), SuJiapuKeyIni(), [](SuJiapuOutputSettings& s) { ApplyBuiltInSuJiapuPreset(s); });
       },
       true},
      {PageIndexFormTable().section,
       [] {
         return WriteLayoutPresetKeys<PageIndexSettings>(
             PageIndexFormTable(), PageIndexKeyIni(), [](PageIndexSettings& s) { ApplyBuiltInPageIndexPreset(s); });
       },
       true},
  };
}

}  // namespace

bool WriteNewFolderPrintKeys() {
  const KeepSharedSections shared;
  bool ok = true;
  for (const SeededForm& form : SeededForms())
    if (form.seedsMissingKeys || SectionIsEmpty(form.section)) ok = form.write() && ok;
  // A print configuration key the folder lacks (a folder whose database was
  // made elsewhere, or a key.ini the Su form's preset alone wrote) takes the
  // configuration preset's value: the reader's bare fallbacks would draw the
  // frame's rules many points wide. The values the folder holds stay.
  return shared.Restore() && WriteMissingPresetKeys() && ok;
}

// The Ou-style output form: presets, 对称, the settings step of a print and
// 保存配置, and the layout values a run reads from it.
#include <algorithm>

#include "DriverCommand.h"
#include "DriverFormOpen.h"
#include "DriverGenealogy.h"
#include "platform/IniFile.h"
#include "settings/SymmetricMargin.h"
#include "store/NamedConfigurations.h"
#include "store/TreeListData.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPresets.h"

namespace {

bool ReadInt(const QString& text, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok;
}

// A key.ini key as written on the command line: SECTION.KEY, or a bare key
// of the form's section. A label (any other text) names a control.
bool IsIniKey(const QString& key) {
  return std::all_of(key.begin(), key.end(), [](QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'.';
  });
}

// ou-settings GENEALOGY [--style N] [--preset NAME] [--mirror]
// [--save-config NAME] [KEY=VALUE...]: the key.ini values are written, the
// form opens on the genealogy as the dialog of style N opens it, the labelled
// controls are typed into, the preset is applied, 对称 pressed, the settings
// step of a print run (key.ini [EPRINT] and the headings written), then the
// configuration saved under NAME. Prints the layout values one "name=value"
// a line, sorted; a refused form prints its message and fails.
int OuSettings(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.isEmpty()) return UsageError(context);
  int style = 0;
  QString preset;
  bool mirror = false;
  QString configuration;
  QList<std::pair<QString, QString>> keys;   // key.ini: SECTION.KEY or an [EPRINT] key
  QList<std::pair<QString, QString>> typed;  // controls by label
  for (int i = 1; i < a.size(); ++i) {
    const QString& o = a.at(i);
    const bool hasValue = i + 1 < a.size();
    if (o == u"--style" && hasValue && ReadInt(a.at(i + 1), style)) ++i;
    else if (o == u"--preset" && hasValue) preset = a.at(++i);
    else if (o == u"--mirror") mirror = true;
    else if (o == u"--save-config" && hasValue) configuration = a.at(++i);
    else if (const qsizetype eq = o.indexOf(u'='); eq > 0) {
      (IsIniKey(o.left(eq)) ? keys : typed).append({o.left(eq), o.mid(eq + 1)});
    } else {
      return UsageError(context);
    }
  }
  for (const auto& [key, value] : keys) {
    const qsizetype dot = key.indexOf(u'.');
    const QString section = dot < 0 ? QStringLiteral("EPRINT") : key.left(dot);
    if (!IniFile::WriteString(section, key.mid(dot + 1), value, OuKeyIni())) {
      PrintLine(QStringLiteral("key.ini not written"));
      return kDriverFailed;
    }
  }

  CTreeListData tree;
  if (!OpenNamedGenealogy(tree, a.at(0))) return kDriverFailed;
  OuOutputSettings settings;
  HandFormTheGenealogy(settings, tree);
  settings.style = style;
  settings.LoadForm();
  for (const auto& [label, value] : typed) {
    const FormField* field = OuFormTable().Find(label);
    if (!field) {
      PrintLine(QStringLiteral("unknown field: ") + label);
      return kDriverFailed;
    }
    EnterFormValue(*field, value, settings.form);
  }
  if (!preset.isEmpty()) {
    const int position = int(OuPresetFamily().ListEntries().indexOf(preset));
    if (position < 0) {
      PrintLine(QStringLiteral("unknown preset: ") + preset);
      return kDriverFailed;
    }
    if (!ApplyOuPresetEntry(position, preset, settings)) return kDriverFailed;
  }
  if (mirror)
    settings.form.SetText(kOuBackMargin, SymmetricBackMargin(settings.form.Text(kOuPageWidth),
                                                             settings.form.Text(kOuFrontMargin)));
  if (!settings.PrepareRun(false)) return kDriverFailed;
  if (!configuration.isEmpty() && !SaveNamedConfiguration(configuration)) return kDriverFailed;

  auto values = OuLayoutNamedValues(settings.layout);
  std::sort(values.begin(), values.end());
  for (const auto& [name, value] : values) PrintLine(name + u'=' + value);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("ou-settings",
               "ou-settings GENEALOGY [--style N] [--preset NAME] [--mirror] [--save-config NAME] "
               "[KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               OuSettings);

#include "DriverOuForm.h"

#include <QStringList>
#include <algorithm>

#include "DriverCommand.h"
#include "DriverFormKeys.h"
#include "DriverFormOpen.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "styles/ou/OuFormTable.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPresets.h"

namespace {

// A key.ini key as written on the command line: SECTION.KEY, or a bare key
// of the form's section. A label (any other text) names a control.
bool IsOuIniKey(const QString& key) {
  return std::all_of(key.begin(), key.end(), [](QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'.';
  });
}

}  // namespace

bool ReadOuFormArg(const QStringList& a, int& i, OuFormArgs& form) {
  const QString& o = a.at(i);
  const bool hasValue = i + 1 < a.size();
  if (o == u"--style" && hasValue) {
    bool ok = false;
    form.style = a.at(i + 1).toInt(&ok);
    if (!ok) return false;
    ++i;
    return true;
  }
  if (o == u"--preset" && hasValue) {
    form.preset = a.at(++i);
    return true;
  }
  const qsizetype eq = o.indexOf(u'=');
  if (eq <= 0) return false;
  (IsOuIniKey(o.left(eq)) ? form.keys : form.typed).append({o.left(eq), o.mid(eq + 1)});
  return true;
}

bool WriteOuFormKeys(const OuFormArgs& form) {
  for (const auto& [key, value] : form.keys) {
    const qsizetype dot = key.indexOf(u'.');
    const QString section = dot < 0 ? QStringLiteral("EPRINT") : key.left(dot);
    if (!IniFile::WriteString(section, key.mid(dot + 1), value, OuKeyIni())) {
      PrintLine(QStringLiteral("key.ini not written"));
      return false;
    }
  }
  return true;
}

bool OpenOuForm(OuOutputSettings& settings, CTreeListData& tree, const OuFormArgs& form) {
  HandFormTheGenealogy(settings, tree);
  settings.style = form.style;
  settings.LoadForm();
  if (!TypeFormValues(form.typed, OuFormTable(), settings.form)) return false;
  if (form.preset.isEmpty()) return true;
  const int position = int(OuPresetFamily().ListEntries().indexOf(form.preset));
  if (position < 0) {
    PrintLine(QStringLiteral("unknown preset: ") + form.preset);
    return false;
  }
  if (!ApplyOuPresetEntry(position, form.preset, settings)) return false;
  // The preset reads the headings typed before it (its fish-tail and hall
  // positions follow their lengths); what was typed still wins over what
  // the preset filled in, as when the user adjusts a preset's form.
  return TypeFormValues(form.typed, OuFormTable(), settings.form);
}

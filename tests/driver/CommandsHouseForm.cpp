/*
 * Turns the house commands' arguments into an open printing-house form. They are first sorted into
 * a preset name, key.ini values and typed control values, and whatever is not recognised goes back
 * to the caller. The form is then opened from that result in a fixed order, and the first stage
 * that fails ends the work. The opened genealogy also decides the resolution sizes are converted
 * for.
 */
#include "CommandsHouseForm.h"

#include "DriverCommand.h"
#include "DriverFormKeys.h"
#include "DriverFormOpen.h"
#include "DriverGenealogy.h"
#include "print/PrintRX.h"
#include "settings/PrintPresets.h"
#include "store/TreeListData.h"
#include "styles/sujp/SuJiapuFormTable.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "styles/sujp/SuJiapuPresets.h"

bool ReadHouseFormArgs(const QStringList& args, HouseFormArgs& out, QStringList& rest) {
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args.at(i);
    if (a == u"--preset") {
      if (i + 1 >= args.size()) return false;
      out.preset = args.at(++i);
    } else if (a.startsWith(u"--") || !a.contains(u'=')) {
      // An option's value usually has no equals sign, so "--mode 1" leaves both words here in
      // their order for the caller to pair up.
      rest << a;
    } else if (!ReadFormKeyArg(a, out.form)) {
      return false;
    }
  }
  return SortFormNames(out.form.keys, out.form.typed, SuJiapuFormTable(), SuJiapuKeyIni(),
                       {QStringLiteral("CHECK_RADIO")});
}

bool OpenHouseForm(const HouseFormArgs& args, const QString& genealogy, CTreeListData& tree,
                   SuJiapuOutputSettings& settings) {
  const FormTable& table = SuJiapuFormTable();
  // The genealogy opens after key.ini is written, so its print settings
  // are the ones given.
  if (!WriteFormKeys(args.form, table.section, SuJiapuKeyIni())) return false;
  if (!OpenNamedGenealogy(tree, genealogy)) return false;
  HandFormTheGenealogy(settings, tree);
  settings.LoadForm();
  if (!TypeFormValues(args.form.typed, table, settings.form)) return false;
  if (args.preset.isEmpty()) return true;
  // The preset is applied by its place in the list; a name not in the list gives -1.
  const int position = int(SuJiapuPresetFamily().ListEntries().indexOf(args.preset));
  if (position < 0) {
    PrintLine(QStringLiteral("unknown preset: ") + args.preset);
    return false;
  }
  if (!ConfirmApplyPreset()) return false;
  return ApplySuJiapuPresetEntry(position, args.preset, settings);
}

int HouseFormDpi(const CTreeListData& tree) {
  return tree.Config().m_nPrintPdf == 1 ? CPrintRX::kPdfResolution : 600;
}

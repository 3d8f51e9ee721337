// Spouse commands through the spouse page's own paths (its editor): list,
// add, rename and delete a member's spouses, and the spouse list dialog's
// rows. Messages the page shows are printed as "box:" lines.
#include <algorithm>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "forms/SpouseEditor.h"
#include "forms/SpouseListRows.h"
#include "store/TreeListData.h"

namespace {

// The page's field of each key an add-spouse argument may name.
struct FieldKey {
  // Matched whole and case-sensitively against the text before the argument's first equals sign.
  const char* key;
  // A pointer to member, so one assignment in AddSpouse reaches whichever field the key names,
  // without a branch for each key.
  QString SpouseFields::*field;
};
// The keys don't always resemble their fields: "happy" fills the burial address and "hight" the
// native place. The spouse's name has no key here, as AddSpouse takes it from its third argument.
// A further key needs just a row in this table.
constexpr FieldKey kFieldKeys[] = {
    {"name1", &SpouseFields::appellation},   {"order", &SpouseFields::orderWord},
    {"father", &SpouseFields::father},       {"mother", &SpouseFields::mother},
    {"gene", &SpouseFields::generation},     {"sename", &SpouseFields::generationName},
    {"rank", &SpouseFields::rankWord},       {"brother", &SpouseFields::brothers},
    {"sister", &SpouseFields::sisters},      {"bdate", &SpouseFields::birthDate},
    {"date2", &SpouseFields::deathDate},     {"ad", &SpouseFields::birthAddress},
    {"happy", &SpouseFields::burialAddress}, {"live", &SpouseFields::contact},
    {"love", &SpouseFields::nationality},    {"hight", &SpouseFields::nativePlace},
    {"weight", &SpouseFields::formerName},   {"face", &SpouseFields::literaryName},
    {"name2", &SpouseFields::courtesyName},  {"study", &SpouseFields::education},
    {"guan", &SpouseFields::occupation},     {"memo", &SpouseFields::description},
};

// Opens the genealogy and shows the member's spouses on the editor, as a
// click on the member shows them on the page.
bool ShowMember(CTreeListData& data, CSpouseEditor& editor, const QString& genealogy,
                const QString& member) {
  // The genealogy is opened first because the member is then selected in the data it loaded.
  // Either failure returns before the editor is touched.
  if (!OpenNamedGenealogy(data, genealogy)) return false;
  if (!SelectNamedMember(data, member)) return false;
  // The editor keeps a pointer to the caller's data, so the data must outlive it; the commands
  // declare the data before the editor for that. Tree and genealogy are set before the page calls
  // below, which get no arguments.
  editor.m_pTreeList = &data;
  editor.m_strGenealogy = genealogy;
  editor.FillSpouseCombos();
  editor.OnPageReset();
  return true;
}

// Selects the spouse's entry and shows it without storing the fields.
bool SelectSpouse(CSpouseEditor& editor, const QString& name) {
  // An exact match on the name; indexOf gives the first of equal entries, and -1 when there is
  // none.
  editor.selected = static_cast<int>(editor.entries.indexOf(name));
  if (editor.selected < 0) {
    PrintLine(QStringLiteral("unknown spouse: ") + name);
    return false;
  }
  // Takes no name, so the selection has to be set beforehand. RenameSpouse and DeleteSpouse then
  // work on this selected entry.
  editor.ShowSelectedSpouse();
  return true;
}

int Spouses(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  CSpouseEditor editor;
  if (!ShowMember(data, editor, context.args.at(0), context.args.at(1))) return kDriverFailed;
  // With no entries nothing is printed and the command still succeeds.
  for (const QString& name : editor.entries)
    PrintLine(name + u'|' + data.GetSpouseOrder(editor.m_strMemberName, name));
  return kDriverOk;
}

int AddSpouse(DriverContext& context) {
  if (context.args.size() < 3) return UsageError(context);
  CTreeListData data;
  CSpouseEditor editor;
  if (!ShowMember(data, editor, context.args.at(0), context.args.at(1))) return kDriverFailed;
  // Called before the fields are filled, so the name and the key values are laid over whatever it
  // leaves in them.
  editor.PrepareNewSpouse();
  editor.fields.name = context.args.at(2);
  for (const QString& argument : context.args.mid(3)) {
    // Splitting at the first equals sign lets a value contain more of them: "memo=a=b" stores
    // "a=b", and "memo=" stores an empty text. Without a sign the index is -1, and with an empty
    // key it is 0; both fail the test for a position above 0.
    const qsizetype equals = argument.indexOf(u'=');
    const auto known = std::find_if(std::begin(kFieldKeys), std::end(kFieldKeys), [&](const FieldKey& k) {
      return equals > 0 && argument.left(equals) == QLatin1String(k.key);
    });
    // Nothing has been saved yet at this point, so a bad argument after good ones leaves the store
    // as it was. A key given twice keeps its last value.
    if (known == std::end(kFieldKeys)) return UsageError(context);
    editor.fields.*known->field = argument.mid(equals + 1);
  }
  if (!editor.SaveSpouse()) return kDriverFailed;
  PrintLine(editor.fields.name);
  return kDriverOk;
}

int RenameSpouse(DriverContext& context) {
  if (context.args.size() != 4) return UsageError(context);
  CTreeListData data;
  CSpouseEditor editor;
  if (!ShowMember(data, editor, context.args.at(0), context.args.at(1)) ||
      !SelectSpouse(editor, context.args.at(2)))
    return kDriverFailed;
  // Just the name is replaced; the other fields stay as SelectSpouse showed them, and the
  // selection still points at the old entry when SaveSpouse runs.
  editor.fields.name = context.args.at(3);
  if (!editor.SaveSpouse()) return kDriverFailed;
  PrintLine(editor.fields.name);
  return kDriverOk;
}

int DeleteSpouse(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  CTreeListData data;
  CSpouseEditor editor;
  if (!ShowMember(data, editor, context.args.at(0), context.args.at(1)) ||
      !SelectSpouse(editor, context.args.at(2)))
    return kDriverFailed;
  return editor.DeleteSpouse() ? kDriverOk : kDriverFailed;
}

int SpouseList(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  // The data object serves for this check alone; the rows are read by genealogy name. An unknown
  // name therefore fails with a line, while a known genealogy without rows prints nothing and
  // succeeds.
  if (!data.GenealogyExists(context.args.at(0))) {
    PrintLine(QStringLiteral("unknown genealogy: ") + context.args.at(0));
    return kDriverFailed;
  }
  for (const QStringList& row : ReadSpouseListRows(context.args.at(0))) PrintLine(row.join(u'|'));
  return kDriverOk;
}

DRIVER_COMMAND("spouses", "spouses GENEALOGY MEMBER", Spouses);
DRIVER_COMMAND("add-spouse", "add-spouse GENEALOGY MEMBER NAME [field=value...]", AddSpouse);
DRIVER_COMMAND("rename-spouse", "rename-spouse GENEALOGY MEMBER OLD NEW", RenameSpouse);
DRIVER_COMMAND("delete-spouse", "delete-spouse GENEALOGY MEMBER NAME", DeleteSpouse);
DRIVER_COMMAND("spouse-list", "spouse-list GENEALOGY", SpouseList);

}  // namespace

// The word-list editors (信息管理), the generation list and the generation
// names from the command line. Messages are printed as "box:" lines.
#include "DriverCommand.h"
#include "DriverOpeners.h"
#include "platform/IniFile.h"
#include "shell/CommandIds.h"
#include "store/TreeListData.h"
#include "tools/FontMetricsFields.h"
#include "tools/GenerationNames.h"
#include "tools/GenerationSettings.h"
#include "tools/LookupEditor.h"
#include "tools/RankListEditor.h"
#include "tools/SpouseOrderEditor.h"

namespace {

// Lets a test press the buttons of the word-list and generation editors from the command line and
// read the results as printed lines. A handler checks its argument count, opens the genealogy into
// a local CTreeListData and only then builds an editor, because the editor is made from the opened
// genealogy's name. The general list commands share OpenEditor, which picks the editor class by
// the list's code, while the rank, spouse and generation commands open their own launcher. The
// editor's answer becomes the exit status, and the registrations at the end tie command words to
// handlers.
struct ListCommand {
  const char* code;
  int command;
};
// A code here is also the key given to FindLookupList, whose result OpenEditor dereferences
// untested. A new entry therefore needs a list under the same code there, or an editor class of
// its own as "listnum" and "wifelist" have.
constexpr ListCommand kLists[] = {
    {"guan", ID_OCCUPATION_LIST}, {"marry", ID_MARRIAGE_LIST}, {"study", ID_EDUCATION_LIST},
    {"listnum", ID_RANK_LIST},    {"wifelist", ID_SPOUSE_ORDER_LIST}, {"word", ID_FONT_LIST},
    {"gene", ID_GENERATION_LIST},
};

// The match is exact, so "Guan" does not find "guan". The result 0 means no such list, so no entry
// of kLists may have the command 0.
int LauncherOf(const QString& code) {
  for (const ListCommand& list : kLists)
    if (code == QLatin1String(list.code)) return list.command;
  return 0;
}

// The editor of the list, loaded as the dialog opens it; nullptr (with the
// message or the usage) when it cannot open.
std::unique_ptr<CLookupEditor> OpenEditor(DriverContext& context, CTreeListData& data) {
  const QString code = context.args.value(1);
  const int command = LauncherOf(code);
  if (!command) {
    PrintLine(QStringLiteral("unknown list: ") + code);
    return nullptr;
  }
  // This has to come before the editors are made, since their constructors take
  // data.GenealogyName().
  if (!OpenForLauncher(command, data, context.args.at(0))) return nullptr;
  std::unique_ptr<CLookupEditor> editor;
  if (code == QLatin1String("listnum")) editor = std::make_unique<CRankListEditor>(data.GenealogyName());
  else if (code == QLatin1String("wifelist")) editor = std::make_unique<CSpouseOrderEditor>(data.GenealogyName());
  else editor = std::make_unique<CLookupEditor>(*FindLookupList(code), data.GenealogyName());
  // Loading here lets the callers use Rows, Click or the buttons at once.
  editor->LoadList();
  return editor;
}

// Prints name|number for each row, and name|number|extra when the list has an extra column. The
// column depends on the list and not on the row, so a row with an empty extra still ends in "|".
int Lookup(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  const std::unique_ptr<CLookupEditor> editor = OpenEditor(context, data);
  if (!editor) return kDriverFailed;
  const bool withExtra = editor->List().extra != LookupExtra::None;
  for (const LookupRow& row : editor->Rows())
    PrintLine(row.name + u'|' + QString::number(row.number) + (withExtra ? u'|' + row.extra : QString()));
  return kDriverOk;
}

// The text an editor stores beside the name for EXTRA: the printed name, or
// the font metrics typed as four fields joined by ",".
QString ExtraText(const CLookupEditor& editor, const QString& extra, FontMetricsUse use) {
  // For the other lists EXTRA goes through unchanged, and is an empty string when it was left out.
  if (editor.List().extra != LookupExtra::FontMetrics) return extra;
  FontMetricsFields fields;
  const QStringList typed = extra.split(u',');
  // Both bounds are needed, as too few or too many fields may be typed: "1,2" sets the first two
  // and leaves the others as they were created, and in "1,2,3,4,5" the fifth is ignored.
  for (size_t i = 0; i < fields.size() && qsizetype(i) < typed.size(); ++i) fields[i] = typed.at(qsizetype(i));
  return ComposeFontMetrics(fields, use);
}

// The registrations choose the button: 'a' adds, 'm' modifies and any other letter deletes. The
// command succeeds only when the editor reports a change.
int LookupButton(DriverContext& context, char button) {
  if (context.args.size() < 4 || context.args.size() > 5) return UsageError(context);
  CTreeListData data;
  const std::unique_ptr<CLookupEditor> editor = OpenEditor(context, data);
  if (!editor) return kDriverFailed;
  const QString& name = context.args.at(2);
  const QString& number = context.args.at(3);
  const QString extra = context.args.value(4);
  bool changed = false;
  // The FontMetricsUse must match the button, because ComposeFontMetrics is told which of the two
  // operations the text is for.
  if (button == 'a') changed = editor->Add(name, number, ExtraText(*editor, extra, FontMetricsUse::Add));
  else if (button == 'm') changed = editor->Modify(name, number, ExtraText(*editor, extra, FontMetricsUse::Modify));
  else changed = editor->Delete(name, number);
  return changed ? kDriverOk : kDriverFailed;
}

// The name is echoed as typed. When no row has it, the same keys are still printed, the number is
// blank, and the command fails afterwards, so a test can read the output in both cases.
int LookupClick(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  CTreeListData data;
  const std::unique_ptr<CLookupEditor> editor = OpenEditor(context, data);
  if (!editor) return kDriverFailed;
  const std::optional<LookupRow> row = editor->Click(context.args.at(2));
  PrintLine(QStringLiteral("name=") + context.args.at(2));
  PrintLine(QStringLiteral("number=") + (row ? QString::number(row->number) : QString()));
  if (editor->List().extra == LookupExtra::PrintedName)
    PrintLine(QStringLiteral("printed=") + (row ? row->extra : QString()));
  if (editor->List().extra == LookupExtra::FontMetrics) {
    const FontMetricsFields fields = SplitFontMetrics(row ? row->extra : QString());
    // The keys are matched to the fields by position, so their order must follow FontMetricsFields
    // and there must be at least as many keys as fields.
    const char* keys[] = {"body_ratio=", "body_weight=", "name_ratio=", "name_weight="};
    for (size_t i = 0; i < fields.size(); ++i) PrintLine(QString::fromLatin1(keys[i]) + fields[i]);
  }
  return row ? kDriverOk : kDriverFailed;
}

int ListnumBatch(DriverContext& context) {
  if (context.args.size() != 4) return UsageError(context);
  CTreeListData data;
  if (!OpenForLauncher(ID_RANK_LIST, data, context.args.at(0))) return kDriverFailed;
  CRankListEditor editor(data.GenealogyName());
  editor.LoadList();
  const QString& how = context.args.at(1);
  // Once this has passed, the choice below can take whatever is not "add" as "delete". It stands
  // after the opening, so a genealogy that cannot be opened is reported before a wrong word.
  if (how != QLatin1String("add") && how != QLatin1String("delete")) return UsageError(context);
  const bool done = how == QLatin1String("add") ? editor.BatchAdd(context.args.at(2), context.args.at(3))
                                                : editor.BatchDelete(context.args.at(2), context.args.at(3));
  return done ? kDriverOk : kDriverFailed;
}

// Without flags the command only prints the present values. Flags are applied one by one, so those
// before a malformed one have already been set when the usage error is returned.
int ListnumFlags(DriverContext& context) {
  if (context.args.size() < 1) return UsageError(context);
  CTreeListData data;
  if (!OpenForLauncher(ID_RANK_LIST, data, context.args.at(0))) return kDriverFailed;
  for (const QString& flag : context.args.mid(1)) {
    // Only the ending "=1" turns a flag on: "fan=1" gives true and "fan=0" gives false.
    const bool on = flag.endsWith(QLatin1String("=1"));
    if (flag.startsWith(QLatin1String("fan="))) CRankListEditor::SetTraditionalFirstBorn(on, &data);
    else if (flag.startsWith(QLatin1String("son="))) CRankListEditor::SetSonPrefix(on, &data);
    else return UsageError(context);
  }
  // The first two lines come from the open genealogy's configuration and the third from the
  // editor's static getters, so a test can see whether both hold the same flags.
  PrintLine(QStringLiteral("fan=%1").arg(data.Config().m_nListnumFan));
  PrintLine(QStringLiteral("son=%1").arg(data.Config().m_nListnumSonPre));
  PrintLine(QStringLiteral("key.ini fan=%1 son=%2")
                .arg(int(CRankListEditor::TraditionalFirstBorn()))
                .arg(int(CRankListEditor::SonPrefix())));
  return kDriverOk;
}

// Shared by showing and saving, so both outputs can be compared line by line. The numbers are the
// ones in the usage text of spouse-words-save.
void PrintWords(const SpouseOrderWords& words) {
  PrintLine(QStringLiteral("100=") + words.wife);
  PrintLine(QStringLiteral("101=") + words.husband);
  PrintLine(QStringLiteral("200=") + words.modernWife);
  PrintLine(QStringLiteral("201=") + words.modernHusband);
  PrintLine(QStringLiteral("202=") + words.baseOrder);
}

int SpouseWords(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  if (!OpenForLauncher(ID_SPOUSE_ORDER_LIST, data, context.args.at(0))) return kDriverFailed;
  CSpouseOrderEditor editor(data.GenealogyName());
  editor.LoadList();
  PrintWords(editor.Words());
  return kDriverOk;
}

int SpouseWordsSave(DriverContext& context) {
  if (context.args.size() != 6) return UsageError(context);
  CTreeListData data;
  if (!OpenForLauncher(ID_SPOUSE_ORDER_LIST, data, context.args.at(0))) return kDriverFailed;
  CSpouseOrderEditor editor(data.GenealogyName());
  editor.LoadList();
  const QStringList& a = context.args;
  // The braces fill SpouseOrderWords by position, so the arguments must stay in the order of its
  // members.
  if (!editor.SaveWords({a.at(1), a.at(2), a.at(3), a.at(4), a.at(5)})) return kDriverFailed;
  PrintWords(editor.Words());
  return kDriverOk;
}

// Even the form with one argument writes: it saves the loaded settings again, as confirming an
// unedited dialog would. The two printed lines are read from the configuration and appear even
// when saving failed.
int GeneSettings(DriverContext& context) {
  if (context.args.size() != 1 && context.args.size() != 3) return UsageError(context);
  CTreeListData data;
  if (!OpenForLauncher(ID_GENERATION_LIST, data, context.args.at(0), true)) return kDriverFailed;
  GenerationSettings settings = LoadGenerationSettings(data);
  // Offset and heading are replaced together; there is no form that changes just one.
  if (context.args.size() == 3) settings = {context.args.at(1), context.args.at(2)};
  const bool saved = SaveGenerationSettings(data, settings);
  PrintLine(QStringLiteral("offset=%1").arg(data.Config().m_nTotalGenerationOffset));
  PrintLine(QStringLiteral("heading=") + data.Config().m_strTotalTitle);
  return saved ? kDriverOk : kDriverFailed;
}

int GenerationNameButton(DriverContext& context, char button) {
  // Deleting needs only the genealogy and the generation, while the other buttons need a name too.
  const qsizetype wanted = button == 'd' ? 2 : 3;
  if (context.args.size() != wanted) return UsageError(context);
  CTreeListData data;
  // The tree is loaded for 'u' alone, the one button whose method is given the data.
  if (!OpenForLauncher(ID_MANAGE_GENERATION_NAMES, data, context.args.at(0), button == 'u'))
    return kDriverFailed;
  CGenerationNames names(data.GenealogyName());
  const QString& gene = context.args.at(1);
  const QString name = context.args.value(2);
  bool done = false;
  // The command line has the generation before the name but the methods take the name first:
  // "bf-add G 5 X" calls Add("X", "5"). The default case is 'u'.
  switch (button) {
    case 'a': done = names.Add(name, gene); break;
    case 'm': done = names.Modify(name, gene); break;
    case 'd': done = names.Delete(gene); break;
    default: done = names.UpdateMembers(name, gene, &data); break;
  }
  return done ? kDriverOk : kDriverFailed;
}

// Prints text|x|y for each label. An empty genealogy argument skips the opening, and the labels
// are then asked for with the name of a CTreeListData that was never opened.
int BfShow(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  // The display opens without a test: none open shows an empty grid.
  if (!context.args.at(0).isEmpty() && !OpenForLauncher(ID_SHOW_GENERATION_NAMES, data, context.args.at(0)))
    return kDriverFailed;
  for (const GenerationNameLabel& label : GenerationNameLabels(data.GenealogyName()))
    PrintLine(QStringLiteral("%1|%2|%3").arg(label.text).arg(label.x).arg(label.y));
  return kDriverOk;
}

DRIVER_COMMAND("lookup", "lookup GENEALOGY LIST", Lookup);
// The three buttons differ only in the letter, which a lambda without captures adds to the call.
DRIVER_COMMAND("lookup-add", "lookup-add GENEALOGY LIST NAME NUMBER [EXTRA]",
               [](DriverContext& c) { return LookupButton(c, 'a'); });
DRIVER_COMMAND("lookup-modify", "lookup-modify GENEALOGY LIST NAME NUMBER [EXTRA]",
               [](DriverContext& c) { return LookupButton(c, 'm'); });
DRIVER_COMMAND("lookup-delete", "lookup-delete GENEALOGY LIST NAME NUMBER",
               [](DriverContext& c) { return LookupButton(c, 'd'); });
DRIVER_COMMAND("lookup-click", "lookup-click GENEALOGY LIST NAME", LookupClick);
DRIVER_COMMAND("listnum-batch", "listnum-batch GENEALOGY add|delete FIRST LAST", ListnumBatch);
DRIVER_COMMAND("listnum-flags", "listnum-flags GENEALOGY [fan=0|1] [son=0|1]", ListnumFlags);
DRIVER_COMMAND("spouse-words", "spouse-words GENEALOGY", SpouseWords);
DRIVER_COMMAND("spouse-words-save", "spouse-words-save GENEALOGY W100 W101 W200 W201 BASE",
               SpouseWordsSave);
DRIVER_COMMAND("gene-settings", "gene-settings GENEALOGY [OFFSET HEADING]", GeneSettings);
DRIVER_COMMAND("bf-add", "bf-add GENEALOGY GENE NAME", [](DriverContext& c) { return GenerationNameButton(c, 'a'); });
DRIVER_COMMAND("bf-modify", "bf-modify GENEALOGY GENE NAME",
               [](DriverContext& c) { return GenerationNameButton(c, 'm'); });
DRIVER_COMMAND("bf-delete", "bf-delete GENEALOGY GENE", [](DriverContext& c) { return GenerationNameButton(c, 'd'); });
DRIVER_COMMAND("bf-update", "bf-update GENEALOGY GENE NAME",
               [](DriverContext& c) { return GenerationNameButton(c, 'u'); });
DRIVER_COMMAND("bf-show", "bf-show GENEALOGY", BfShow);

}  // namespace

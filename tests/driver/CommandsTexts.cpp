// A genealogy's own texts from the command line: the overview, the chronicle
// and the notable figures through their pages' paths, the script tool's two
// conversions, and the relations dialog's texts. Messages are "box:" lines.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "store/TreeListData.h"
#include "tools/MemberRelations.h"
#include "tools/OverviewText.h"
#include "tools/TitledTexts.h"

namespace {

// A missing optional means the text could not be loaded and fails the command. An empty text is a
// success that prints no line, so a caller tells the two apart by the exit code.
int Overview(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  const std::optional<QString> text = LoadOverviewText(data.GenealogyName());
  if (!text) return kDriverFailed;
  if (!text->isEmpty()) PrintLine(*text);
  return kDriverOk;
}

int SaveOverview(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  // The name passed on is the one the opened data reports, not the argument. The second argument
  // becomes the whole text as given.
  return SaveOverviewFromPage(data.GenealogyName(), context.args.at(1)) ? kDriverOk : kDriverFailed;
}

// The page of one table, with the genealogy loaded as opening it loads the page.
struct EntryPage {
  CTreeListData data;
  TitledTextsEditor editor;
  explicit EntryPage(const TitledTextTable& table) : editor(table) {}
  bool Open(const QString& genealogy) {
    if (!OpenNamedGenealogyOrNone(data, genealogy)) return false;
    // The editor gets its genealogy here, so Open must succeed before Titles, Select or any step
    // is used.
    editor.Reset(data.GenealogyName());
    return true;
  }
  // Selects the title as a click would; false (with a line) when it is not listed.
  bool Select(const QString& title) {
    // The match is exact and case-sensitive. Of equal titles the first is taken, and a title not
    // found gives -1.
    const qsizetype index = editor.Titles().indexOf(title);
    if (index < 0) {
      PrintLine(QStringLiteral("unknown title: ") + title);
      return false;
    }
    editor.Select(static_cast<int>(index));
    return true;
  }
};

// One command of the page: the number of arguments after the genealogy and
// what it does with the page.
using EntryStep = bool (*)(EntryPage& page, const QStringList& args);

// count leaves out the genealogy: chronicle-save has count 2 and so needs three arguments. This
// check is what lets the steps read args.at(0) up to args.at(count - 1) without testing the size
// themselves.
int RunEntryStep(DriverContext& context, const TitledTextTable& table, int count, EntryStep step) {
  if (context.args.size() != count + 1) return UsageError(context);
  EntryPage page(table);
  if (!page.Open(context.args.at(0))) return kDriverFailed;
  // mid(1) drops the genealogy, so a step's args.at(0) is the title.
  return step(page, context.args.mid(1)) ? kDriverOk : kDriverFailed;
}

bool ListTitles(EntryPage& page, const QStringList&) {
  for (const QString& title : page.editor.Titles()) PrintLine(title);
  return true;
}

// Select brings the entry's text into editor.text, which is read only afterwards. An entry with
// empty text prints nothing and still succeeds.
bool ShowEntry(EntryPage& page, const QStringList& args) {
  if (!page.Select(args.at(0))) return false;
  if (!page.editor.text.isEmpty()) PrintLine(page.editor.text);
  return true;
}

bool SaveEntry(EntryPage& page, const QStringList& args) {
  // An unlisted title is added first, so one command serves both new and existing entries. Add is
  // not called for a listed title, and a failed Add ends the step before any text is set.
  if (!page.editor.Titles().contains(args.at(0)) && !page.editor.Add(args.at(0))) return false;
  if (!page.Select(args.at(0))) return false;
  // Assigned after Select, because selecting is what fills editor.text; set earlier, the new text
  // could be replaced by the stored one.
  page.editor.text = args.at(1);
  return page.editor.Save();
}

bool RenameEntry(EntryPage& page, const QStringList& args) {
  return page.Select(args.at(0)) && page.editor.Rename(args.at(1));
}

bool DeleteEntry(EntryPage& page, const QStringList& args) {
  // The genealogy is checked before the title, so when that check fails no "unknown title" line is
  // printed.
  if (!page.editor.CheckGenealogy() || !page.Select(args.at(0))) return false;
  // A declined confirmation returns true without calling Delete: the command exits with kDriverOk
  // and the entry stays.
  return !ConfirmEntryDelete() || page.editor.Delete();
}

int ScriptConvert(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  const QString& direction = context.args.at(0);
  // Any other direction is refused here, so the choice below can take whatever is not "fan" as
  // "jian".
  if (direction != QLatin1String("fan") && direction != QLatin1String("jian")) return UsageError(context);
  LoadSimplifiedOutput();
  // Both conversions take UTF-8, so the argument is encoded once and the direction only picks the
  // function.
  const std::string utf8 = WideToUtf8(context.args.at(1));
  PrintLine(direction == QLatin1String("fan") ? ToDisplayText(utf8) : ToSimplifiedText(utf8));
  return kDriverOk;
}

int Relations(DriverContext& context) {
  // The flag counts only as the third and last argument. Three arguments ending in anything else
  // leave plain false and fail the size test below.
  const bool plain = context.args.size() == 3 && context.args.at(2) == QLatin1String("--plain");
  if (context.args.size() != 2 && !plain) return UsageError(context);
  CTreeListData data;
  // Set before the genealogy is opened, so that the setting is already in force while the tree is
  // loaded.
  data.SetShowDetails(!plain);
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  const TreeItem* item = FindNamedMember(data, context.args.at(1));
  if (!item) return kDriverFailed;
  // The caption is printed even for a member without juniors; the junior lines then simply do not
  // follow.
  PrintLine(ElderCaption(item->text));
  for (const QString& junior : ListJuniors(item)) PrintLine(junior);
  return kDriverOk;
}

// Table, count and step are template arguments, so each instantiation is an ordinary function
// taking only the context, which is the form a command entry needs. TableEntry<kFiguresTable, 1,
// ShowEntry>, for example, runs ShowEntry on the figures with one title.
template <const TitledTextTable& table, int count, EntryStep step>
int TableEntry(DriverContext& context) {
  return RunEntryStep(context, table, count, step);
}

}  // namespace

DRIVER_COMMAND("overview", "overview GENEALOGY", Overview);
DRIVER_COMMAND("save-overview", "save-overview GENEALOGY TEXT", SaveOverview);
// The chronicle page and the figures page take the same commands.
static const DriverCommandRegistrar kEntryCommands[] = {
    {"chronicle", "chronicle GENEALOGY", TableEntry<kChronicleTable, 0, ListTitles>},
    {"chronicle-show", "chronicle-show GENEALOGY TITLE", TableEntry<kChronicleTable, 1, ShowEntry>},
    {"chronicle-save", "chronicle-save GENEALOGY TITLE TEXT", TableEntry<kChronicleTable, 2, SaveEntry>},
    {"chronicle-rename", "chronicle-rename GENEALOGY OLD NEW", TableEntry<kChronicleTable, 2, RenameEntry>},
    {"chronicle-delete", "chronicle-delete GENEALOGY TITLE", TableEntry<kChronicleTable, 1, DeleteEntry>},
    {"figures", "figures GENEALOGY", TableEntry<kFiguresTable, 0, ListTitles>},
    {"figure-show", "figure-show GENEALOGY TITLE", TableEntry<kFiguresTable, 1, ShowEntry>},
    {"figure-save", "figure-save GENEALOGY TITLE TEXT", TableEntry<kFiguresTable, 2, SaveEntry>},
    {"figure-rename", "figure-rename GENEALOGY OLD NEW", TableEntry<kFiguresTable, 2, RenameEntry>},
    {"figure-delete", "figure-delete GENEALOGY TITLE", TableEntry<kFiguresTable, 1, DeleteEntry>},
};
DRIVER_COMMAND("script-convert", "script-convert fan|jian TEXT", ScriptConvert);
DRIVER_COMMAND("relations", "relations GENEALOGY MEMBER [--plain]", Relations);

/*
 * Describes, as plain data, which dialog class each launcher command opens and what that dialog is
 * to be given: the name, the tree, a style code, a title, a generation range. BuildTable writes
 * the rows through RowBuilder and Layout, LauncherTable keeps the one finished copy, and
 * FindLauncher searches it by command id. Nothing here opens a dialog, so a new launcher needs a
 * row here, while a new kind of argument also needs a field in LauncherRow.
 */
#include "shell/DialogLaunchers.h"

#include "shell/CommandIds.h"
#include "shell/OpenGenealogyCheck.h"

namespace {

// Builds the rows of the tables in their recurring shapes.
struct RowBuilder {
  LauncherRow entry;
  RowBuilder(int id, const char* dialog, const QString& warning = {}) {
    entry.id = id;
    entry.dialogClass = QString::fromLatin1(dialog);
    entry.warning = warning;
  }
  // Each setter returns the builder itself, so calls chain in a single expression and `.entry` at
  // the end is copied into the table before the temporary builder is gone. The setters touch
  // separate fields, so their order does not matter.
  RowBuilder& Name() { entry.passName = true; return *this; }
  RowBuilder& Tree() { entry.passTree = true; return *this; }
  RowBuilder& Style(int code) { entry.styleCode = code; return *this; }
  // Titles hold Chinese text and are decoded as UTF-8, whereas the class names are plain Latin-1.
  RowBuilder& Title(const char* text) { entry.title = QString::fromUtf8(text); return *this; }
  RowBuilder& Range() { entry.passGenerationRange = true; return *this; }
};

// A page-layout dialog: name, tree, optional style code, generation range.
LauncherRow Layout(int id, const char* dialog, std::optional<int> style) {
  RowBuilder row(id, dialog, kWarnOpenGenealogy);
  row.Name().Tree().Range();
  // Set directly because Style() takes an int and could not pass on "no style". An empty optional
  // differs from style 0: ID_OU_PLAIN carries 0, ID_OU_NO_STYLE carries none.
  row.entry.styleCode = style;
  return row.entry;
}

std::vector<LauncherRow> BuildTable() {
  std::vector<LauncherRow> t;
  // Ou-style book.
  for (const auto& [id, style] : std::vector<std::pair<int, int>>{
           {ID_OU_PLAIN, 0}, {ID_OU_PARALLEL_SPOUSES, 1}, {ID_OU_MODERN, 2}, {ID_OU_TABLE, 3},
           {ID_OU_TABLE_SPOUSES, 4}, {ID_OU_LINEAGE, 5}, {ID_OU_FAMILY, 6},
           {ID_OU_GENERATION, 7}, {ID_OU_CUSTOMER, 8}, {ID_OU_SU_DATA, 9},
           {ID_OU_CHILU_LAYOUT, 9}, {ID_OU_CHILU_OUTPUT, 10}, {ID_OU_CHILU_HORIZONTAL_LAYOUT, 11},
           {ID_OU_CHILU_HORIZONTAL_OUTPUT, 12}, {ID_OU_TABLE_GENERATION, 13}})
    t.push_back(Layout(id, "CDialogEp", style));
  t.push_back(Layout(ID_OU_NO_STYLE, "CDialogEp", std::nullopt));
  // Su-style tree book.
  for (const auto& [id, style] : std::vector<std::pair<int, int>>{
           {ID_SU_PLAIN, 0}, {ID_SU_FIVE_GENERATIONS, 1}, {ID_SU_OU_LINEAGE, 2},
           {ID_SU_HORIZONTAL, 3}, {ID_SU_SIMPLE_FRAME, 4}, {ID_SU_LINEAGE_LAYOUT, 5},
           {ID_SU_LINEAGE_OUTPUT, 6}, {ID_SU_SIMPLE_LINEAGE, 7}, {ID_SU_DATA_PAGES, 8}})
    t.push_back(Layout(id, "CDialogPrint_su", style));
  t.push_back(Layout(ID_SU_NO_STYLE, "CDialogPrint_su", std::nullopt));
  // Other page-layout dialogs.
  t.push_back(Layout(ID_SU_A3, "CDialogPrint_su2", std::nullopt));
  // A style code has meaning only together with its dialog class: 1 goes with ID_OU_A3_FAMILY
  // here, but with ID_OU_PARALLEL_SPOUSES on CDialogEp.
  t.push_back(Layout(ID_OU_A3_PLAIN, "CDialogEp2", 0));
  t.push_back(Layout(ID_OU_A3_FAMILY, "CDialogEp2", 1));
  t.push_back(Layout(ID_OU_A3_GENERATION, "CDialogEp2", 2));
  // For this class and CDialogPrint_su_jiapu the first command passes no code at all, and the
  // coded variants start at 1.
  t.push_back(Layout(ID_GUA, "CDialogGua", std::nullopt));
  t.push_back(Layout(ID_GUA_PRINT, "CDialogGua", 1));
  t.push_back(Layout(ID_SU_JIAPU_CUSTOMER, "CDialogPrint_su_jiapu", std::nullopt));
  t.push_back(Layout(ID_SU_JIAPU_FIVE_GENERATIONS, "CDialogPrint_su_jiapu", 1));
  t.push_back(Layout(ID_SU_JIAPU_DIRECT_LINE, "CDialogPrint_su_jiapu", 2));
  // The CDialogPrintPage rows are built by hand because Layout would also ask for a generation
  // range, which they do not pass.
  t.push_back(RowBuilder(ID_PAGE_OVERVIEW, "CDialogPrintPage", kWarnOpenGenealogy).Name().Tree().entry);
  t.push_back(
      RowBuilder(ID_PAGE_OUTPUT, "CDialogPrintPage", kWarnOpenGenealogy).Name().Tree().Style(1).entry);
  t.push_back(RowBuilder(ID_PAGE_HORIZONTAL_OUTPUT, "CDialogPrintPage", kWarnOpenGenealogy)
                  .Name().Tree().Style(2).entry);
  // Word and text output: no open-genealogy test.
  t.push_back(RowBuilder(ID_WORD_LINEAGE, "CDialogPrint").Name().Tree().Style(6).Title("家谱世系图").entry);
  t.push_back(RowBuilder(ID_WORD_TREE_LAYOUT, "CDialogPrintInfo")
                  .Name().Tree().Style(2).Title("树形排列格式 ").Range().entry);
  t.push_back(RowBuilder(ID_WORD_PLAIN_BOOK, "CDialogPrintInfo")
                  .Name().Tree().Style(1).Title("普通家谱格式").Range().entry);
  t.push_back(
      RowBuilder(ID_WORD_PLAIN_OUTPUT, "CDialogPrint").Name().Tree().Style(1).Title("普通家谱格式输出").entry);
  t.push_back(
      RowBuilder(ID_WORD_COUPLES, "CDialogPrint").Name().Tree().Style(3).Title("夫妻方式家谱输出").entry);
  t.push_back(RowBuilder(ID_WORD_THREE_GENERATIONS, "CDialogPrint")
                  .Name().Tree().Style(4).Title("三代表格形式").entry);
  t.push_back(RowBuilder(ID_WORD_FIVE_GENERATIONS, "CDialogPrint")
                  .Name().Tree().Style(5).Title("五代表格形式").entry);
  t.push_back(RowBuilder(ID_WORD_THREE_GENERATION_LIST, "CDialogPrint")
                  .Name().Tree().Style(7).Title("三代族人列表").entry);
  // Unlike the other Word and text rows, this one passes no tree, style or title.
  t.push_back(RowBuilder(ID_FIVE_GENERATION_MANAGER, "CDialogPrint2").Name().Range().entry);
  // Lists, lookups and tools.
  t.push_back(RowBuilder(ID_SHOW_GENERATION_NAMES, "CDialogBfd").Name().entry);
  // The only row with kWarnNewOrOpenGenealogy; the rows below use kWarnNewOrOpenClanBook or give
  // no warning.
  t.push_back(RowBuilder(ID_MANAGE_GENERATION_NAMES, "CDialogBf", kWarnNewOrOpenGenealogy).Name().entry);
  t.push_back(RowBuilder(ID_FONT_LIST, "CDialogWord", kWarnNewOrOpenClanBook).Name().entry);
  t.push_back(RowBuilder(ID_EDUCATION_LIST, "CDialogStudy", kWarnNewOrOpenClanBook).Name().entry);
  t.push_back(RowBuilder(ID_RANK_LIST, "CDialogListnum", kWarnNewOrOpenClanBook).Tree().Name().entry);
  t.push_back(RowBuilder(ID_GENERATION_LIST, "CDialogGene", kWarnNewOrOpenClanBook).Name().Tree().entry);
  t.push_back(RowBuilder(ID_MARRIAGE_LIST, "CDialogMarry", kWarnNewOrOpenClanBook).Name().entry);
  t.push_back(RowBuilder(ID_OCCUPATION_LIST, "CDialogGuan", kWarnNewOrOpenClanBook).Name().entry);
  t.push_back(RowBuilder(ID_SPOUSE_ORDER_LIST, "CDialogMarrylist", kWarnNewOrOpenClanBook).Name().entry);
  t.push_back(RowBuilder(ID_PRINT_FIELD_SETTINGS, "CDialogInfoCfg", kWarnNewOrOpenClanBook).Tree().Name().entry);
  t.push_back(RowBuilder(ID_MEMBER_STATISTICS, "CDialogStatistic", kWarnNewOrOpenClanBook).Name().Tree().entry);
  t.push_back(RowBuilder(ID_MEMBER_QUERY, "CDialogChax").Tree().entry);
  // The two album rows set nothing beyond the id and the dialog class.
  t.push_back(RowBuilder(ID_MEMBER_ALBUM, "CDialogRp").entry);
  t.push_back(RowBuilder(ID_FAMILY_ALBUM, "CDialogJp").entry);
  t.push_back(RowBuilder(ID_SPOUSE_LIST, "CDialogWifelist", kWarnNewOrOpenClanBook).Name().entry);
  t.push_back(RowBuilder(ID_NETWORK_DATABASE_1, "CDialogInternet_1").Tree().entry);
  t.push_back(RowBuilder(ID_NETWORK_DATABASE_2, "CDialogInternet_2").Tree().entry);
  t.push_back(RowBuilder(ID_BATCH_FIELD_UPDATE, "CDialogInfoModify", kWarnNewOrOpenClanBook).Tree().entry);
  t.push_back(RowBuilder(ID_RELATIONS, "CDialogRel").Tree().entry);
  return t;
}

}  // namespace

const std::vector<LauncherRow>& LauncherTable() {
  // Built on the first call and never changed afterwards, so the row pointers FindLauncher returns
  // stay valid while the program runs.
  static const std::vector<LauncherRow> table = BuildTable();
  return table;
}

const LauncherRow* FindLauncher(int id) {
  // If an id were listed twice, the first row would win. Null is the ordinary answer for a command
  // that is not a launcher, so callers must test for it.
  for (const LauncherRow& entry : LauncherTable())
    if (entry.id == id) return &entry;
  return nullptr;
}

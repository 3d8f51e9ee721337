#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "store/GenealogyData.h"
#include "store/MemberRecord.h"
#include "store/PrintHeadings.h"
#include "store/TreeModel.h"

struct SpouseRows;

// The data side of the member tree: the open genealogy as GenealogyData
// holds it (session, item tree and lookups), the program's own settings, and
// every command that opens, loads or changes a genealogy. The tree view
// (CTreeList) derives from it.
//
// The session is a base so every part keeps reading its fields by their
// names; it is only ever replaced whole (StartSession), when a genealogy is
// opened, created or closed.
class CTransaction;

// How a text family tree draws an item. The member tree's branch chart is
// the plain form; the lineage chart of the Word and text output puts a
// connector line ("┃" under the open columns) before every item, draws a
// closed column as two blanks and shortens the item texts.
struct TextChartForm {
  bool connectorLines = false;
  QString closedColumn = QStringLiteral(" ");
  std::function<QString(const QString&)> itemText;  // null: the item text
};

class CTreeListData : public GenealogyData {
 public:
  // Receives the lines of the text family tree, without line ends.
  using TextLineWriter = std::function<void(const QString& line)>;

  CTreeListData();
  virtual ~CTreeListData();
  CTreeListData(const CTreeListData&) = delete;
  CTreeListData& operator=(const CTreeListData&) = delete;

  // ---- Member queries (database) ----
  QString GetChildGenerationName(const QString& parent) const;
  bool QueryMemberSexIdGene(const QString& name, QString& sex, QString& id, QString& gene) const;
  bool QueryMaxTreeId(QString& id) const;
  bool MemberTreeRowExists(const QString& name) const;
  bool QueryMemberSummary(const QString& name, QString& wife, QString& gene, QString& listnum,
                          QString& bdate, QString& date2) const;
  // Page numbers are kept in memory; the page table is never read.
  void LoadPageNumbers() {}

  // ---- Item texts and member names ----
  QString ReplaceItemSpouseText(const TreeItem* item, const QString& spouses) const;
  QString MakeUniqueMemberName(const QString& name, int* number) const;
  QString MakeUniqueMemberNameTwin(const QString& name, int* number) const;
  QString MakeUniqueImportName(const QString& name, int* number) const;
  // The first free duplicate number of the stored name (the text before "*").
  int NextDuplicateNumber(const QString& name) const;
  // The item text of a member under the current display flags.
  QString FormatItemText(const QString& name, const QString& wife, const QString& gene,
                         const QString& rankName, const QString& bdate,
                         const QString& date2) const;
  int GetItemDepth(const TreeItem* item, QString& indentation) const;
  // Writes the items below item as a text family tree: a title line ("谱"
  // and the first item), then the items with their columns and branch marks.
  void WriteTextTree(const TreeItem* item, const TextLineWriter& write, const TextChartForm& form = {});
  void CollapseGeneration(TreeItem* item, int* gene);

  // ---- Genealogies ----
  static QStringList ListGenealogies();
  bool GenealogyExists(const QString& name) const;
  void InsertGenealogyRoot();
  bool IsMemberNameFree(const QString& genealogy, const QString& candidate) const;
  bool RenameGenealogy(const QString& oldName, const QString& newName);
  void QueryRemark(QString& text) const;
  QString GetMaxGene() const;
  QString GetMinGene() const;
  // The lowest and the highest generation (GetMinGene, GetMaxGene) read in
  // one pass over the genealogy's rows instead of two.
  struct GeneRange {
    QString lowest, highest;
  };
  // Made from the rows the open read while nothing was written since;
  // else read.
  GeneRange GetGeneRange() const;
  QString GetLowestRankName() const;
  // Shows why a name cannot name a new genealogy and returns false. The
  // name is checked (and stored by create and rename) without the blanks at
  // its ends.
  bool CheckNewGenealogyName(const QString& name) const;
  // Whether a genealogy of the name exists, names compared without their end
  // blanks; nothing when the list cannot be read.
  static std::optional<bool> GenealogyNameInUse(const QString& name);

  bool CreateGenealogy(const QString& name);
  // Opens the genealogy with the options: the session of the one open so far
  // is dropped whole first. False (with a message, and no genealogy open)
  // when the genealogy could not be read whole: a tree short of members must
  // not be worked on.
  bool OpenGenealogy(const QString& name, const CTreeListOpenOptions& options);
  // Reads the open genealogy again, with the options it was opened with.
  bool OpenGenealogy();
  // Empties the tree and drops the session: afterwards no genealogy is open
  // and nothing of the closed one can be read.
  void CloseGenealogy();
  // After a load that could not read every row: empties the tree and the
  // maps, closes the genealogy and tells the user.
  void CloseUnreadableGenealogy();
  bool DeleteGenealogy(const QString& name);
  void DeleteGenealogyPictures(const QString& name);
  void VacuumDatabase();

  // ---- Default rows of a genealogy ----
  void FillDefaultLookupLists();
  void FillDefaultLookupListsForImport();
  void FillDefaultLookupListsWithFonts(QString name);
  void FillDefaultPrintFields();
  void WriteDefaultPrintFields(QString name);

  // ---- Loading ----
  // Each returns false when its rows could not all be read (the maps then
  // hold only some of them).
  bool LoadTree();
  bool LoadTreeFromView();
  bool LoadTreeSimple();
  bool LoadTreeQuick();
  bool LoadSpouseMap();
  // The same from rows already read (ReadSpouseRows, ReadSpouseRowsAside).
  bool LoadSpouseMap(SpouseRows&& read);
  bool LoadPortraitMarks();
  // The portrait marks follow a renamed member (spouses: his spouse names
  // before the rename, whose portrait keys carry his name).
  void RenamePortraitMarks(const QString& oldName, const QString& newName,
                           const QString& spouses);
  // Drops the marks of a deleted member and of his spouses.
  void ForgetPortraitMarks(const QString& member, const QStringList& spouses);
  bool LoadTreeRowMap();
  bool LoadInfoRowMap();
  bool LoadRankNameMap();
  QString GetTreeRowField(const QString& name, const QString& column) const;
  QString GetRankNameField(const QString& code, const QString& column) const;
  void LoadPrintConfig();
  // The key.ini part of the print configuration (LoadPrintConfig runs it).
  void LoadPrintSwitches();
  // Son and daughter labels before and after the count, from the children
  // label (row 106): "生*子" gives 生 / 子 and 生 / 女.
  void SplitChildrenLabel(const QString& label);
  // The label of the member field live (key.ini [CONTENT] IDC_LIVE).
  void LoadContactLabel();
  // Empties the spouse-order words and their base code first, so a
  // genealogy without them never prints another genealogy's words.
  void LoadSpouseOrderWords();
  void LoadGenerationNames();
  void LoadRankWords();
  void SelectSavedTreeName();
  void SaveTreeName();

  // ---- Stored book headings, chart faces, total-genealogy pair ----
  // A save replaces the set in one transaction: false, with the save-failed
  // message and the old rows kept, when it could not be written. A load sets
  // only the outputs whose row exists.
  bool SavePrintHeadings(const PrintHeadings& headings);
  bool SaveChartFonts(const ChartFonts& fonts);
  void LoadChartFonts(ChartFonts* fonts) const;
  bool SaveGeneDiffer(const QString& totalGeneration, const QString& totalHeading);
  void LoadGeneDiffer(QString* totalGeneration, QString* totalHeading) const;
  // The smallest of five integers (the printing-house book compares five
  // widths at once).
  static int Min5(int a, int b, int c, int d, int e);

  // ---- Item expansion ----
  void ExpandBranch(TreeItem* item);

  // ---- Member writes: one member's rows ----
  // The writers take the command's transaction and write inside it. Each
  // returns false when it could not write its part (a refused row, a failed
  // read or statement, a transaction that did not begin) and then marks the
  // transaction failed, so the whole command rolls back. None of them
  // changes the maps unless its name says so.
  bool InsertTreeRow(CTransaction& tx, const QString& name, const QString& sex,
                     const QString& parent, QString& parentId, QString& parentSex,
                     QString& newId);
  // birthOrder, when given, receives the birth-order code the row stores.
  bool InsertInfoRow(CTransaction& tx, const QString& name, const QString& sex, const QString& parent,
                     QString& gene, QString& rankText, QString& generationName, QString& mother,
                     QString& homeAddress, QString& birthAddress, QString& father,
                     int* birthOrder = nullptr);
  // Raises theMaxMemberId to the largest id the genealogy's rows hold now;
  // false when they cannot be read.
  bool RaiseMaxMemberIdToStored();
  // The stored children of a parent that this tree has no item or record
  // for and that its open options would show: children another copy of the
  // program added. Nothing when they cannot be read.
  std::optional<int> CountChildrenAddedElsewhere(const QString& parent) const;
  // The generation name of the member's generation, written into his row;
  // empty when the genealogy has none (or it failed, marking tx failed).
  QString FillGenerationName(CTransaction& tx, const QString& member, const QString& gene);
  bool UpdateMemberRows(CTransaction& tx, const QString& newParent, const QString& oldParent,
                        const QString& oldName, const QString& newName, const QString& sex,
                        const QString& id, const QString& parentId);
  void CollectGenerationShift(const TreeItem* item, int delta);
  bool ApplyGenerationShift(CTransaction& tx);
  bool RenameMemberFiles(CTransaction& tx, const QString& newName, const QString& oldName);
  void RenameInMemberMap(const QString& oldName, const QString& newName);
  void RenameInSpouseMap(const QString& oldName, const QString& newName);
  bool DeleteMemberRows(CTransaction& tx, const QString& name);
  bool DeleteMemberRowsAndPictures(CTransaction& tx, const QString& name);
  // Writes the husband's spouse list into his row and returns it; an empty
  // text, with the save-failed message, when it could not be read or written.
  QString UpdateWifeColumn(const QString& husband);
  // The husband's spouse names in spouse order, as his wife rows hold them
  // inside tx, written into his info row also when there are none; nothing
  // (tx marked failed) when they could not be read or written.
  std::optional<QString> WriteSpouseColumn(CTransaction& tx, const QString& husband);
  // After a member's spouse rows changed and committed: his record, the
  // member page and his tree item show the new list.
  void ShowMemberSpouses(const QString& member, const QString& spouses);
  // True when one of the husband's spouse records holds the page's texts
  // (spouse.husband names him): an automatic save has nothing to write.
  bool IsSpouseUnchanged(const struInfo& spouse) const;
  void RelinkAdoptedChildren(const QString& unused, const QString& name);

  // ---- Member commands (the checks and steps of add, modify, delete) ----
  // The window layer runs the name dialog and then calls these; they work on
  // the selected item, write in one transaction and change the maps and the
  // tree only after the commit. False when refused or failed (with a message).
  static int ContainsAsciiChar(const QString& text, char ch);
  // False when the name holds "[" or "]".
  static bool PassesMemberNameTest(const QString& name);
  // Shows the open-genealogy warning of the member commands when none is open.
  bool CheckGenealogyOpenForMembers() const;
  // sexChoice: 0 男, 1 女. storedName receives the name stored ("*N" when taken).
  bool AddMember(const QString& name, int sexChoice, QString* storedName = nullptr);
  // The same under a given parent item; parent is the parent's member name
  // (the genealogy's name under the root). A name already taken is marked
  // "*N" after the tree's question (Ask) or at once (Mark, the member
  // page's adds, whose user sees the marked name on the page).
  enum class TakenName { Ask, Mark };
  bool AddMemberUnder(TreeItem* parentItem, const QString& parent, const QString& name,
                      int sexChoice, QString* storedName = nullptr, TakenName taken = TakenName::Ask);
  // The genealogy's own item, under which top members hang.
  TreeItem* GenealogyRootItem() const;
  // Where a brother or a child of the selected member goes. Nothing, with
  // the warning, when the command cannot run; saveShownMember tells whether
  // the member page's member is to be stored first (not when the root is
  // the parent of a new child).
  enum class Relative { Brother, Child };
  struct NewMemberParent {
    TreeItem* item = nullptr;
    QString name;
    bool saveShownMember = false;
  };
  std::optional<NewMemberParent> ParentForNewRelative(Relative relative) const;
  // 增加兄弟 / 增加子女: the member page's member is stored first (unless the
  // new member goes under the root), then the name dialog runs and the new
  // member is added and selected. False when refused, cancelled or failed.
  bool AddRelative(Relative relative, QString* storedName = nullptr);
  // What the modify dialog starts with: false (nothing shown) when no member
  // is selected or no genealogy is open (then with the warning).
  bool PrepareModifyMember(QString* name, QString* id, QString* parent, int* sexChoice) const;
  bool ModifyMember(const QString& newName, const QString& newParent, int sexChoice);
  bool DeleteMember();
  // 展开族谱: the selected branch, or the whole tree when nothing is selected.
  bool OnExpandGenealogy();
  // True when the name has a row in tre or info of the open genealogy or is a
  // key of theMemberMap: members the open options hid count as well.
  // Nothing when the tables cannot be read.
  std::optional<bool> IsMemberNameTaken(const QString& name) const;
  // The first N for which base*N is taken neither in the map nor in the
  // table; nothing when the tables cannot be read.
  std::optional<int> FirstFreeDuplicateNumber(const QString& base) const;
  // Every member below name by the parent names of tre (hidden ones
  // included), not name; nothing when the rows cannot all be read.
  std::optional<QStringList> StoredDescendants(const QString& name) const;

  // ---- Branch text file ----
  // The file of an item text; empty when the text would leave the folder.
  QString BranchTextFilePath(const QString& itemText) const;
  // The selected branch written as a text family tree into
  // "<folder prefix>file\<item text>.txt" (the folder is made when missing),
  // replacing the file of an earlier export; the file's path, empty (with a
  // message) when the item text would leave the folder or the file could not
  // be written.
  QString WriteBranchTextFile();

  // ---- Picture import ----
  // Portraits of every member and spouse from the working folder's bmp
  // folder, replacing the stored ones in one unit. Files that do not decode
  // are refused (listed in the message) and their stored portraits stay.
  bool ImportMemberPictures();

  // ---- Batch delete ----
  bool OnBatchDeleteMembers();
  bool DeleteDescendants(CTransaction& tx, const TreeItem* item);
  // Spouse list of the selected member after the spouse dialog (command 32939).
  void OnAddSpouse();
  // The spouse dialog for the member of `item`, then his spouse list read
  // back into his record, his item text and the panes (an empty list is
  // written nowhere).
  void EditSpousesOf(TreeItem* item);

  // ---- Database password ----
  void LoadDatabasePassword();
  bool AskDatabasePassword();
  bool MatchDatabasePassword(QString entry) const;
  // The request's OK: trailing blanks dropped, " 请填密码 " / " 密码错误 ".
  bool CheckPasswordEntry(const QString& entry) const;
  enum class PasswordChange { KeepOpen, Close };
  // The change dialog's OK.
  PasswordChange ChangeDatabasePassword(const QString& oldText, const QString& newText);
  bool OnSetDatabasePassword();
  // "密码不能重复设置！ " when the file has a password.
  bool CanSetDatabasePassword() const;
  // The setting dialog's OK: both entries given and equal; accepted receives
  // the password without its trailing blanks.
  static bool AcceptNewPassword(const QString& first, const QString& second, QString* accepted);
  bool SetDatabasePassword(const QString& accepted);

  // ---- Data-format upgrades ----
  // The two commands do nothing; the conversion they stand for is
  // ConvertDataFormat (FormatUpgrades.h), which no command reaches.
  void OnUpgradeDataFormat() {}
  void OnUpgradeCustomerFormat() {}

  // ---- State of the program (kept when another genealogy is opened) ----
  int m_nDeleteFather = 0;
  QString m_strDeletePic;
  bool m_bHasPassword = false;
  QString m_strPassword;

  // Text family tree export: first-line flag and base depth.
  bool m_bTextFirstLine = false;
  int m_nTextBaseDepth = 0;

  bool IsHiddenWoman(const QString& name) const;
  // Stores the configuration text of infocfg row `number` (100 to 118, 300 to 304).
  void StoreConfigurationText(int number, const QString& text);
  bool IsHiddenHeir(const QString& name) const;

  // The confirmations the member commands ask for.
  enum class Confirmation {
    DeleteMember,        // "删除节点吗？"
    BatchDelete,         // "删除节点吗？"
    DuplicateMember,     // "族人重名，继续添加吗？"
    RenameToDuplicate,   // "同名节点存在，修改族人名称 %s*%d ？"
    UpgradeDatabase,     // "升级数据库 ?"
  };
  // True to go on. Without a window: a message box with OK and Cancel.
  virtual bool Confirm(Confirmation kind, const QString& text);

 protected:
  // Hooks for the view: tell the panes that a genealogy was created or
  // opened, and run the click handling for a restored selection.
  virtual void OnGenealogyCreated() {}
  virtual void OnGenealogyOpened() {}
  virtual void OnSelectionRestored() {}
  // After a member command committed: the view tells the pages.
  virtual void OnMemberAdded(TreeItem* /*item*/, const QString& /*name*/, const QString& /*generationName*/) {}
  virtual void OnMemberModified(TreeItem* /*item*/, const QString& /*name*/) {}
  virtual void OnMemberDeleted(const QString& /*name*/) {}
  virtual void OnMembersReloaded() {}
  // The dialogs the data side cannot show: the password request (entry
  // typed), the password setting (accepted password) and the spouse page.
  // False = cancelled.
  virtual bool RunPasswordRequest(QString& /*entry*/) { return false; }
  virtual bool RunPasswordSetting(QString& /*accepted*/) { return false; }
  virtual bool RunSpouseDialog(const QString& /*husband*/) { return false; }
  // The name dialog of a new member under parent (the parent's member
  // name): false = cancelled; else the typed name and the sex (0 男, 1 女).
  virtual bool RunNewMemberDialog(const QString& /*parent*/, QString& /*name*/,
                                  int& /*sexChoice*/) { return false; }
  // The member page stores the member it shows, without asking.
  virtual void SaveShownMember() {}
  // Puts a new spouse list into the member page.
  virtual void OnSpouseListChanged(const QString& /*husband*/, const QString& /*spouses*/) {}

 private:
  // Replaces the session with a fresh one of the name and options.
  void StartSession(const QString& name, const CTreeListOpenOptions& options);
  // The generation range from the generations the open read, while the
  // database stands where it stood then; nothing otherwise.
  std::optional<GeneRange> GeneRangeFromOpen() const;
};

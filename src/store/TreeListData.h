#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "MemberRecord.h"
#include "TreeListSettings.h"
#include "TreeModel.h"

// The data side of the member tree: the open genealogy, its open options and
// print settings, the member maps every other part reads, and the tree of
// items the member tree view shows. The tree view (CTreeList) derives from
// it. An empty genealogy name means no genealogy is open.
//
// Every map is refilled from the database when a genealogy is opened and
// emptied when another one is opened or created, so nothing of one genealogy
// is ever read while another is open.
class CTreeListData : public CTreeListSettings, public CTreeListOpenOptions {
 public:
  // Receives the lines of the text family tree, without line ends.
  using TextLineWriter = std::function<void(const QString& line)>;

  CTreeListData();
  virtual ~CTreeListData();
  CTreeListData(const CTreeListData&) = delete;
  CTreeListData& operator=(const CTreeListData&) = delete;

  const QString& GenealogyName() const { return m_strGenealogy; }
  bool IsGenealogyOpen() const { return !m_strGenealogy.isEmpty(); }

  TreeModel& Tree() { return m_tree; }
  const TreeModel& Tree() const { return m_tree; }

  // ---- Member records from the maps (no database access) ----
  const struInfo* FindMember(const QString& name) const;
  int GetMemberGene(const QString& name) const;
  QString GetMemberSex(const QString& name) const;
  QString GetMemberWife(const QString& name) const;
  QString GetMemberParent(const QString& name) const;
  QString GetMemberFather(const QString& name) const;
  QString GetMemberNativePlace(const QString& name) const;
  QString GetMemberAddress(const QString& name) const;
  QString GetMemberEthnicity(const QString& name) const;
  QString GetMemberContact(const QString& name) const;
  QString GetSpouseNames(const QString& husband) const;
  int CountWifeNames(const QString& name) const;
  int CountSpouses(const QString& name) const;
  QString GetSpouseOrder(const QString& husband, const QString& spouse) const;
  QString GetCachedGenerationName(const QString& gene) const;
  // The member's adoption mark without its duplicate mark; empty when it is
  // "", "0" or "1" or the member is unknown.
  QString GetHeirName(const QString& name) const;
  bool HasChildUpToId(const QString& name, int id) const;

  // ---- Member queries (database) ----
  QString QueryMemberGene(const QString& name) const;
  QString QueryMemberId(const QString& name) const;
  QString QueryGenerationName(int gene) const;
  QString GetChildGenerationName(const QString& parent) const;
  bool QueryMemberSexIdGene(const QString& name, QString& sex, QString& id, QString& gene) const;
  bool QueryMaxTreeId(QString& id) const;
  bool MemberTreeRowExists(const QString& name) const;
  bool QueryMemberSummary(const QString& name, QString& wife, QString& gene, QString& listnum,
                          QString& bdate, QString& date2) const;
  // Page numbers are kept in memory; the page table is never read.
  void LoadPageNumbers() {}

  // ---- Item texts and member names ----
  QString GetItemMemberName(const QString& text) const;
  QString StripDuplicateMark(const QString& text) const;
  QString GetPrintName(const QString& text) const;
  QString StripChartDuplicateMarks(const QString& text) const;
  QString ReplaceItemSpouseText(const TreeItem* item, const QString& spouses) const;
  QString MakeUniqueMemberName(const QString& name, int* number) const;
  QString MakeUniqueMemberNameTwin(const QString& name, int* number) const;
  QString MakeUniqueImportName(const QString& name, int* number) const;
  // The first free duplicate number of the stored name (the text before "*").
  int NextDuplicateNumber(const QString& name) const;
  // A stored name without its duplicate mark: the text before the first "*".
  static QString DuplicateBaseName(const QString& name);
  static QString GenerationToNumeral(const QString& gene);
  static QString InsertColumnBreak(const QString& text, int width);
  // The item text of a member under the current display flags.
  QString FormatItemText(const QString& name, const QString& wife, const QString& gene,
                         const QString& rankName, const QString& bdate,
                         const QString& date2) const;
  int GetItemDepth(const TreeItem* item, QString& indentation) const;
  // Writes the items below item as a text family tree, one line per item.
  void WriteTextTree(const TreeItem* item, const TextLineWriter& write);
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
  QString GetLowestRankName() const;
  // Shows why a name cannot name a new genealogy and returns false.
  bool CheckNewGenealogyName(const QString& name) const;

  bool CreateGenealogy(const QString& name);
  void OpenGenealogy();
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
  void LoadTree();
  void LoadTreeFromView();
  void LoadTreeSimple();
  void LoadTreeQuick();
  void LoadSpouseMap();
  void LoadPortraitMarks();
  void LoadTreeRowMap();
  void LoadInfoRowMap();
  void LoadRankNameMap();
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
  void LoadSpouseOrderWords();
  void LoadGenerationNames();
  void LoadRankWords();
  void SelectSavedTreeName();
  void SaveTreeName();
  // Empties every map and cache of the genealogy open so far.
  void ResetGenealogyCaches();

  // ---- Item search and expansion ----
  void ExpandBranch(TreeItem* item);
  TreeItem* FindItemByText(const TreeModel& tree, TreeItem* start, const QString& target,
                           int recurse = 1) const;
  TreeItem* FindItemByMemberName(const TreeModel& tree, TreeItem* start, const QString& target,
                                 int recurse = 1) const;
  TreeItem* FindChartItemByName(const TreeModel& tree, TreeItem* start, const QString& target,
                                int recurse = 1) const;
  TreeItem* FindItemContainingName(const TreeModel& tree, TreeItem* start, const QString& target,
                                   int recurse) const;

  // ---- State ----
  QString m_strGenealogy;
  QString m_strMale = QStringLiteral("男");
  QString m_strFemale = QStringLiteral("女");
  bool m_bShowDetails = true;
  QString m_strFolderPrefix = QStringLiteral(".\\");
  QString m_strContactLabel;
  int m_nDeleteFather = 0;
  QString m_strDeletePic;
  bool m_bHasPassword = false;
  QString m_strPassword;
  QString m_strCurrentMember;  // member of the last handled click
  QString m_strItemText;       // item text written by the member modification
  TreeItem* m_hMarkedItem = nullptr;

  // Text family tree export: first-line flag and base depth.
  bool m_bTextFirstLine = false;
  int m_nTextBaseDepth = 0;

  // Spouse-order words of the genealogy's 'wifelist' rows.
  QString m_strWifeWord;
  QString m_strHusbandWord;
  QString m_strSingleWifeWord;
  QString m_strSingleHusbandWord;
  int m_nSpouseBaseCode = 0;
  std::map<int, QString> m_spouseOrderWords;

  std::map<QString, int> m_generationShift;
  std::map<int, QString> m_rankWords;  // birth-order code -> rank word
  std::vector<struPrint> m_printFields;
  std::map<QString, int> m_spousePortraits;
  std::map<QString, struInfo> m_importMembers;
  std::map<QString, struInfo> m_importNames;

  // Page numbers of the last layout pass.
  std::map<int, std::map<QString, struPage>> m_pageMap;   // generation -> entry key -> entry
  std::map<int, std::map<QString, int>> m_pageByName;     // generation -> member -> first page
  std::map<int, std::map<QString, struPage>> m_pageIndex; // generation -> index key -> entry
  int m_nIndexCounter = 0;
  int m_nPageIndexReady = 0;
  int m_nPageLinkMode = 0;

  // Whole-table row maps of the quick loader.
  std::map<QString, struTreTable> m_treeRowsByName;
  std::map<QString, struTreTable> m_treeRowsById;
  std::vector<struInfo> m_infoRows;
  std::map<QString, struPublicTable> m_rankNames;

  // Members the open options left out as women or as heirs: their spouses and
  // portraits are left out with them.
  std::set<QString> m_hiddenWomen;
  std::set<QString> m_hiddenHeirs;
  bool IsHiddenWoman(const QString& name) const;
  // Stores the configuration text of infocfg row `number` (100 to 118, 300 to 304).
  void StoreConfigurationText(int number, const QString& text);
  bool IsHiddenHeir(const QString& name) const;

  // Member maps of the open genealogy.
  std::map<QString, struInfo> theMemberMap;              // stored name -> record
  std::map<QString, std::vector<struInfo>> theSpouseMap; // husband -> spouses in order
  std::map<int, QString> theGenerationNameMap;           // generation -> generation name
  std::map<int, TreeItem*> theMemberNodeMap;             // tre id -> item
  int theMaxMemberId = 0;                                // largest tre id of the genealogy
  std::vector<QString> theLayoutMemberList;              // member names in print order

 protected:
  // Hooks for the view: tell the panes that a genealogy was created or
  // opened, and run the click handling for a restored selection.
  virtual void OnGenealogyCreated() {}
  virtual void OnGenealogyOpened() {}
  virtual void OnSelectionRestored() {}

 private:
  TreeModel m_tree;
};

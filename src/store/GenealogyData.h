#pragma once
#include <QString>
#include <QStringList>

#include "store/GenealogySession.h"
#include "store/MemberRecord.h"
#include "store/PrintHeadings.h"
#include "store/TreeModel.h"

// The open genealogy as the composers, charts and print styles read it: the
// session (name, open options, member maps, the loaded print settings), the
// tree of member items, and the lookups over them. Nothing here writes a
// member row; the few reads of the database only read the open genealogy's
// stored rows. The member tree (CTreeListData) derives from it and adds the
// commands that change the genealogy.
class GenealogyData : public GenealogySession {
 public:
  GenealogyData() = default;
  virtual ~GenealogyData() = default;
  GenealogyData(const GenealogyData&) = delete;
  GenealogyData& operator=(const GenealogyData&) = delete;

  const QString& GenealogyName() const { return m_strGenealogy; }
  bool IsGenealogyOpen() const { return !m_strGenealogy.isEmpty(); }
  const CTreeListOpenOptions& OpenOptions() const { return *this; }
  const GenealogySession& Session() const { return *this; }
  unsigned long long SessionNumber() const { return m_sessionNumber; }

  // The print settings the last LoadPrintConfig read. A print run copies
  // them; only loading and the settings dialogs that store a value write here.
  const PrintConfig& Config() const { return m_printConfig; }
  PrintConfig& Config() { return m_printConfig; }

  // Item texts with or without the member details (a display setting of the
  // program, kept when another genealogy is opened).
  void SetShowDetails(bool show) { m_bShowDetails = show; }
  bool ShowsDetails() const { return m_bShowDetails; }
  bool m_bShowDetails = true;

  // The sex words and the working-folder prefix (settings of the program,
  // kept when another genealogy is opened).
  QString m_strMale = QStringLiteral("男");
  QString m_strFemale = QStringLiteral("女");
  QString m_strFolderPrefix = QStringLiteral(".\\");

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
  // The member's statistic field; empty for a name the map does not hold.
  QString GetMemberStatistic(const QString& name) const;

  // ---- Reads of the open genealogy's stored rows ----
  QString QueryMemberGene(const QString& name) const;
  QString QueryMemberId(const QString& name) const;
  QString QueryGenerationName(int gene) const;
  // The stored book headings; sets only the outputs whose row exists.
  void LoadPrintHeadings(PrintHeadings* headings) const;
  // Reloads the font-metrics texts of the print settings (every genealogy's
  // 'word' rows) and returns the faces in stored order, for a print dialog's
  // font box.
  QStringList LoadFontChoices();

  // ---- Item texts and member names ----
  QString GetItemMemberName(const QString& text) const;
  QString StripDuplicateMark(const QString& text) const;
  QString GetPrintName(const QString& text) const;
  QString StripChartDuplicateMarks(const QString& text) const;
  // A spouse list as typed on the member page ("王氏*1,李氏"): every name
  // without its duplicate mark, the commas (ASCII or full-width) kept
  // ("王氏,李氏"); the list trimmed. Unchanged while details are hidden.
  QString StripSpouseListMarks(const QString& list) const;
  // A stored name without its duplicate mark, the "*" and number that make
  // a name unique at its end (blanks around them allowed). Any other "*" is
  // a character of the name ("李*四", a character not known).
  static QString DuplicateBaseName(const QString& name);
  static QString GenerationToNumeral(const QString& gene);
  static QString InsertColumnBreak(const QString& text, int width);
  // Stored settings write blanks as 'q': every ASCII 'q' becomes a blank,
  // and back.
  static void ExpandSpaceMarks(QString& text);
  static void CompressSpaceMarks(QString& text);

  // ---- Item search ----
  // Each searches start, its following siblings and, with recurse 1, their
  // descendants, depth first in tree order; the first match wins.
  TreeItem* FindItemByText(const TreeModel& tree, TreeItem* start, const QString& target,
                           int recurse = 1) const;
  TreeItem* FindItemByMemberName(const TreeModel& tree, TreeItem* start, const QString& target,
                                 int recurse = 1) const;
  TreeItem* FindChartItemByName(const TreeModel& tree, TreeItem* start, const QString& target,
                                int recurse = 1) const;
  TreeItem* FindItemContainingName(const TreeModel& tree, TreeItem* start, const QString& target,
                                   int recurse) const;

 protected:
  TreeModel m_tree;
};

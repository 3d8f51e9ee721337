#pragma once
#include <QStringList>
#include <map>
#include <set>
#include <vector>

#include "word/DocxWriter.h"
#include "word/WordDocumentSource.h"

// 五代表格形式: the genealogy in blocks of five generations, one page (a copy
// of the template's five-row table) per key member: his children, his
// brothers and sisters with himself, and the brother-and-sister groups of
// his father, grandfather and great-grandfather, each in the row of its
// generation within the block. Every member is on a page.
class FiveGenerationTables {
 public:
  explicit FiveGenerationTables(WordDocumentSource source) : source_(std::move(source)) {}

  QString WriteDocument();
  void Fill(DocxWriter& writer);

  // One page before it is written.
  struct Page {
    // lists[0]: the key member's children (generation g + 1), lists[1]: his
    // brothers and sisters with himself (g), lists[2..4]: those of his
    // father, grandfather and great-grandfather.
    QStringList lists[5];
    int generation = 0;  // g
    // Set when the key member was listed before his own group was made:
    // the older groups then stand on the page that listed him.
    bool sharedAncestors = false;
  };
  // The walk alone: the pages in the order they are written (by generation,
  // key order within one).
  std::vector<std::pair<QString, Page>> Pages();

  // The block ends between the lowest and the highest generation: every
  // fifth from the lowest, then the highest when it is not one of them;
  // only those of blocks holding one of `generations` (the generations that
  // have members), so a genealogy reaching a huge generation number walks
  // its few blocks, not every fifth number up to it.
  static std::vector<int> BlockEnds(int lowest, int highest, const std::vector<int>& generations);
  // Where a page's generation stands in its block: 0 to 4.
  static int RowPosition(int generation, int lowest);

  int GetMinGeneration() const;
  int GetMaxGeneration() const;
  // The distinct generations of the genealogy's members.
  std::vector<int> MemberGenerations() const;
  // The distinct parents of a generation's members; 0 when it cannot be read.
  int CountParentsInGeneration(int generation) const;

 private:
  struct ChildRow {
    QString name;
    QString wife;
    QString listnum;
    QString bdate;
    QString date2;
    int flag = 0;
  };
  void WalkGenerationBlock(int lowest, int end);
  void WalkBlockLevel(int level, int generation);
  void AddChildRow(const QString& key, int generation);
  void AddSiblingRow(const QString& key, int generation);
  // The brother-and-sister group `depth` generations above the key member's
  // (1: his father's, 2: his grandfather's, 3: his great-grandfather's).
  void AddAncestorRow(const QString& key, int depth);
  QString MemberLine(const ChildRow& row, const QString& father, bool forefather) const;
  void ReadMembers();
  const std::vector<ChildRow>& Children(const QString& parent);
  const QString& ParentOf(const QString& member);

  WordDocumentSource source_;
  std::map<QString, Page> pages_;
  std::set<QString> listed_;
  // Each parent's children and each member's parent, read once a run.
  std::map<QString, std::vector<ChildRow>> children_;
  std::map<QString, QString> parents_;
};

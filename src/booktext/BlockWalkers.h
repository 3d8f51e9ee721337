#pragma once
#include <QString>

#include "booktext/LayoutVisits.h"

class GenealogyData;
struct PrintConfig;
struct TreeItem;

// The walkers of the five-generation blocks of the Su-style books. A block
// starting at generation g holds the bands g to g + 4; while a layout pass
// places a member, the walkers find the member that continues the block
// after it (the next one laid out that sits in a lower band of the block, or
// that starts a branch in band g) and the width the portraits along that
// continuation need beside the columns. They read the visits of the run's
// layout pass and change nothing. A member the pass never laid out is
// reported ("关闭窗口，重新排版打印！").
class CBlockWalkers {
 public:
  CBlockWalkers(const GenealogyData& tree, const PrintConfig& config, const LayoutVisits& visits)
      : tree_(tree), config_(config), visits_(visits) {}
  // Without a pass: for the questions about the member tree alone
  // (HasTreeChildren, GetFirstChildName).
  CBlockWalkers(const GenealogyData& tree, const PrintConfig& config)
      : CBlockWalkers(tree, config, LayoutVisits::None()) {}
  // The configuration and visits are held by reference: a temporary would
  // not outlive them.
  CBlockWalkers(const GenealogyData&, PrintConfig&&) = delete;
  CBlockWalkers(const GenealogyData&, const PrintConfig&, LayoutVisits&&) = delete;

  // How the scan after the member's entry picks the continuation member.
  enum class Scan {
    Standard,          // a lower band of the block, or band g with children; placeholders "卐" passed over
    WithPlaceholders,  // the same, placeholders counting as members
    LastGeneration,    // standard, lower bands beyond the last printed generation passed over
    SubtreeEnd,        // band g + 4 only: the first entry after the member's descendants
    AnyInBlock,        // the first later entry of the block that is not a placeholder
  };
  // How a member's portraits and its spouses' add up to a width.
  struct PortraitRule {
    int ownWidth = -1;           // the width of the member's own portrait; -1 stands for LEFT_DIFFER_PIC
    bool summed = false;         // every spouse portrait adds a column; else they share the own column
    bool spouseRecords = false;  // spouses from the spouse records; else from the wife field
  };

  // Width in points of the portraits along the continuation chain (first
  // children down to band g + 4); 0 without continuation.
  int MeasureBlockContinuation(const QString& member, int g, int gene) const;      // Su tree book
  int MeasureBlockContinuationJiapu(const QString& member, int g, int gene) const; // printing house
  int MeasureBlockContinuationSu2(const QString& member, int g, int gene) const;   // A3 Su book
  int MeasureBlockContinuationSu2B(const QString& member, int g, int gene) const;  // A3 Su book, band 5
  int Measure(const QString& member, int g, int gene, Scan scan, const PortraitRule& rule) const;
  // As MeasureBlockContinuation with a fixed 60-point portrait column in
  // place of LEFT_DIFFER_PIC.
  int MeasureBlockContinuationFixed(const QString& member, int g, int gene) const;

  // The continuation member's generation; 0 when there is none.
  int FindBlockContinuationGene(const QString& member, int g, int gene) const;
  // The same for a run that prints no generation past `lastGeneration`: a
  // son below it is never placed, so he is no continuation.
  int FindPrintedContinuationGene(const QString& member, int g, int gene, int lastGeneration) const;
  // The continuation member's tree item (null when none); `outGene` gets its
  // generation, or g when there is none (also for a member never laid out).
  TreeItem* FindBlockContinuationItem(const QString& member, int g, int gene, int& outGene) const;
  TreeItem* FindBlockContinuationItemSu(const QString& member, int g, int gene, int& outGene,
                                        int lastGeneration) const;
  // The tree item of the first later entry of the block that is not a
  // placeholder, whatever its band and children; null when none.
  // `outGene` as FindBlockContinuationItem's.
  TreeItem* FindNextBlockEntryItem(const QString& member, int g, int gene, int& outGene) const;
  // Whether the entry right after the member is of generation g + 5 (the
  // next block begins with it); true also when the member is the last.
  bool NextEntryStartsNextBlock(const QString& member, int g) const;
  // The continuation member's name; empty when there is none.
  QString FindBlockContinuation(const QString& member, int g, int gene, Scan scan = Scan::Standard,
                                int lastGeneration = 0) const;

  // The portrait width beside the member itself.
  int MeasureSpouseColumns(const QString& member) const;
  int MeasureSpouseColumnsJiapu(const QString& member) const;
  int PortraitWidth(const QString& member, const PortraitRule& rule) const;

  bool HasTreeChildren(const QString& member) const;
  QString GetFirstChildName(const QString& member) const;

 private:
  struct ScanResult {
    bool stale = false;  // the member was never laid out
    QString found;
  };
  ScanResult ScanContinuation(const QString& member, int g, int gene, Scan scan, int lastGeneration) const;
  TreeItem* ItemOf(const QString& member) const;
  int ColumnWidth() const;

  const GenealogyData& tree_;
  const PrintConfig& config_;
  const LayoutVisits& visits_;
};

// The generation-band page walker: sorts the branch by generation, then lays
// out band after band with the limited layout, a new page (and job) for each
// band member and whenever a member's branch overflows the band limit.
#include "chart/ChartBandPrint.h"

#include <algorithm>
#include <map>

#include "chart/VerticalTree.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"

namespace {

// The x a band member's branch starts from on a fresh page, before the
// layout's own 100.
constexpr int kBandStartX = 300;

class ChartBandDriver {
 public:
  ChartBandDriver(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx, const ChartPrintOptions& o,
                  TreeItem* start, ChartPrintResult& result)
      : chart_(chart),
        rx_(rx),
        o_(o),
        branch_(start),
        result_(result),
        layout_(chart, tree, o, *rx.GetDC(), branch_, page_, result.log) {
    depth_ = std::max(o.generationInterval, 1);
    // A gap below 2 would start every band on the generation it began with.
    step_ = std::max(o.generationInterval - 1, 1);
  }

  void Run() {
    BuildGenerationMap();
    const int top = StartMember();
    long long g = Generation(top);
    const long long end = g + o_.generations;
    layout_.SetStartGeneration(int(g));
    page_.startGeneration = g;
    while (!stopped_) {
      if (g + depth_ - 1 >= end) {
        PrintBand(g);
        break;
      }
      if (!generations_.count(g)) break;
      PrintBand(g);
      // Each band after the first begins with the last generation of the one before.
      g += step_;
    }
    if (pageOpen_) {
      rx_.EndPage();
      rx_.EndDoc();
    }
    result_.printed = !stopped_;
  }

  const ChartPrintTree& branch() const { return branch_; }

 private:
  QString Name(int node) const { return CVerticalTree::CutAtLineBreak(branch_[node].text); }
  long long Generation(int node) const { return WToI64(chart_.GetMemberGeneration(Name(node))); }

  // The start member: the genealogy's own item stands for its first member.
  int StartMember() const {
    return IsGenealogyItem(0) && branch_.HasChildren(0) ? branch_[0].children.front() : 0;
  }
  bool IsGenealogyItem(int node) const {
    const auto own = chart_.theChartNodeMap.find(-1);
    return own != chart_.theChartNodeMap.end() && own->second == branch_[node].source;
  }

  // The branch is copied depth first, so node order is tree order (pre-order).
  void BuildGenerationMap() {
    generations_.clear();
    for (int node = 0; node < branch_.size(); ++node) {
      // The genealogy's own item is no member and heads no band.
      if (IsGenealogyItem(node)) continue;
      const QString gene = chart_.GetMemberGeneration(Name(node));
      if (!gene.isEmpty()) generations_[WToI64(gene)].push_back(node);
    }
  }

  void PrintBand(long long g) {
    const auto found = generations_.find(g);
    if (found == generations_.end()) return;
    for (int node : found->second) {
      if (stopped_) return;
      PrintBandMember(node);
    }
  }

  // One member's branch, page after page, until every member of it down
  // the band has a box; stops the run when a page cannot take one more.
  void PrintBandMember(int node) {
    layout_.ClearBandState();
    for (;;) {
      if (!EnsurePage()) return;
      layout_.StartBandPass();
      layout_.LayoutLimitedItem(node, kBandStartX + 100, 0, depth_);
      if (layout_.overflow().empty()) break;
      if (layout_.childlessInPass() == 0) {
        ReportChartStuck();
        stopped_ = true;
        return;
      }
      NextPrintPage();
      layout_.UnmarkOverflowAncestors(node);
    }
    NextPrintPage();
  }

  bool EnsurePage() {
    if (pageOpen_) return true;
    if (rx_.StartDoc() != 0 || rx_.StartPage() != 0) {
      stopped_ = true;
      return false;
    }
    ++result_.log.jobs;
    page_.page = ++result_.log.pages;
    boxesAtPageStart_ = result_.log.boxes.size();
    pageOpen_ = true;
    return true;
  }

  // Ends the page and its job; a page that holds nothing yet is kept for
  // what comes next, so that no blank sheet is printed.
  void NextPrintPage() {
    if (!pageOpen_ || result_.log.boxes.size() == boxesAtPageStart_) return;
    rx_.EndPage();
    rx_.EndDoc();
    pageOpen_ = false;
  }

  CVerticalTree& chart_;
  CPrintRX& rx_;
  const ChartPrintOptions& o_;
  ChartPrintTree branch_;
  ChartPrintResult& result_;
  ChartPageState page_;
  ChartPrintLayout layout_;
  std::map<long long, std::vector<int>> generations_;
  int depth_ = 1;  // generations a band lays out
  int step_ = 1;   // generations from one band's start to the next
  bool pageOpen_ = false;
  bool stopped_ = false;
  std::size_t boxesAtPageStart_ = 0;
};

}  // namespace

ChartPrintResult PrintChartDirect(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx, TreeItem* start,
                                  ChartPrintOptions options) {
  if (!OpenChartPrinter(tree, rx, options)) return {};
  return RunChartPrintDriver<ChartBandDriver>(chart, tree, rx, start, options);
}

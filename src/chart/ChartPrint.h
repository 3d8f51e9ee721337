#pragma once
#include <QString>
#include <vector>

#include "chart/ChartPrintLayout.h"
#include "chart/ChartPrintOptions.h"

class CPrintRX;
class GenealogyData;
class CVerticalTree;
struct TreeItem;

// What a print run did: the log of pages, boxes, labels and frames, the
// members of the branch that no page shows, and whether it ran.
struct ChartPrintResult {
  bool printed = false;
  ChartPrintLog log;
  QStringList unplaced;
};

// What 打印世系图 checks before its settings dialog: a genealogy is open, a
// member is selected in the member tree and the chart holds it. The chart
// item of that member, or null after the refusal's message.
TreeItem* LineageChartPrintStart(CVerticalTree& chart, const GenealogyData& tree);

// 打印世系图 after its settings: the checks above, then the branch below
// that member's chart item printed through `rx` (the printer dialog chooses
// the printer). The chart on screen is left as it is.
ChartPrintResult PrintLineageChart(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx,
                                   const ChartPrintOptions& options);

// The print itself, from a chart item: opens the printer, lays the branch
// out on one page or page by page and closes the job(s). The depth limit 0
// prints five generations.
ChartPrintResult PrintChart(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx, TreeItem* start,
                            ChartPrintOptions options);

// The field (字体大小, 配偶字体大小, 横向间距, ...) the branch of `start`
// cannot be printed soundly with on the paper PrintChart offers, found
// without a printer; empty when it can.
QString ChartPrintRefusal(CVerticalTree& chart, const GenealogyData& tree, TreeItem* start,
                          ChartPrintOptions options);

// The page driver on a print surface the caller has opened (no printer
// dialog, no margin shifts of framed pages): the settings' fonts and
// spacings, then one layout or the paged passes as PrintChart.
ChartPrintResult PrintChartPages(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx, TreeItem* start,
                                 ChartPrintOptions options);

// What the print entries share before they lay anything out: five
// generations for a depth limit of 0, the printer (dialog), the margins of
// framed pages, the face table and glyph spacings. False, with the message
// shown, when the printer does not open.
bool OpenChartPrinter(const GenealogyData& tree, CPrintRX& rx, ChartPrintOptions& options);
// Hands the member tree's face table and glyph spacings to the print surface.
void UseChartFontMetrics(const GenealogyData& tree, CPrintRX& rx);
// The members of the branch that no box of the log shows.
QStringList UnplacedMembers(const ChartPrintTree& branch, const ChartPrintLog& log);
// Told when a page cannot take even one more box and the run stops.
void ReportChartStuck();
// Told when a print entry has no start item.
void ReportNoStartItem();

// Runs one page driver over the branch of `start` and notes the members no
// page shows; without a start item nothing is printed.
template <class Driver>
ChartPrintResult RunChartPrintDriver(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx, TreeItem* start,
                                     const ChartPrintOptions& options) {
  ChartPrintResult result;
  if (!start) {
    ReportNoStartItem();
    return result;
  }
  Driver driver(chart, tree, rx, options, start, result);
  driver.Run();
  result.unplaced = UnplacedMembers(driver.branch(), result.log);
  return result;
}

// The items where the pages of a paged print begin: the start item itself
// for target depth 0, else every item that many generations below it that
// has children, in tree order.
std::vector<int> CollectStartItems(const ChartPrintTree& branch, int start, int targetDepth);

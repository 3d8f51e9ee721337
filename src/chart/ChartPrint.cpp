// The page driver of the chart print: one document (or one per page when
// the print configuration asks for single-page jobs), the frame of every
// framed page, one layout for the whole branch or one paged pass per page.
#include "chart/ChartPrint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "chart/ChartPageFrames.h"
#include "chart/VerticalTree.h"
#include "pages/BookPageSequence.h"
#include "pages/BookRunSurface.h"
#include "pages/LayoutRefusal.h"
#include "pages/LegibleTextSize.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "print/DrawnBounds.h"
#include "print/PrintRX.h"
#include "print/RecordingDevice.h"
#include "print/StoredFontMetrics.h"
#include "store/GenealogyData.h"

namespace {

const char16_t kStuck[] = u"内容无法排入页面，打印已停止！";
const char16_t kTooLarge[] = u"世系图太大，一页放不下，请选择打印多页或减少打印世代数！";

// The smallest a one-page chart is made to fit its page; below it the
// names could not be read and the print is refused.
constexpr double kSmallestScale = 0.35;

// The branch laid out on one page, labels and all.
void LayOutOnePage(ChartPrintLayout& layout, const ChartPrintOptions& o) {
  const int x = o.marginLeft + 500;
  if (o.compact != 1) {
    layout.LayoutPrintItem(0, x, 0);
    return;
  }
  layout.LayoutCompactItem(0, x, 0);
  if (!o.SpouseLeftHorizontal()) layout.SetGenerationLabels(0, o.generations, o.textDirection == 1);
}

class ChartPageDriver {
 public:
  ChartPageDriver(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx, const ChartPrintOptions& o,
                  TreeItem* start, ChartPrintResult& result)
      : chart_(chart),
        tree_(tree),
        rx_(rx),
        options_(o),
        o_(options_),
        branch_(start),
        result_(result),
        layout_(chart, tree, options_, *rx.GetDC(), branch_, page_, result.log) {
    page_.frontSide = o.front;
    // A single job holds every page unless the configuration asks for one per page.
    singleJob_ = tree.Config().m_nPrintSingle == 1 || tree.Config().m_nPrintAdobe == 1;
  }

  // Readies the run's pages and returns the field (字体大小, ...) the chart
  // cannot be printed soundly with, empty when it can; nothing is drawn.
  QString Prepare() {
    const QString& text = branch_[0].text;
    const QString name = text.indexOf(u'T') < 0 ? QString() : text.left(text.indexOf(u'T'));
    page_.startGeneration = WToI(tree_.QueryMemberGene(name));
    layout_.SetStartGeneration(int(page_.startGeneration));
    page_.su = ChartPageGeometry::ReadSu(rx_.dpi);
    page_.sheet = ChartSheetGeometry::Read();
    page_.numbering = BookPageSequence(o_.a3 == 1 ? page_.sheet.pageBase : page_.su.pageBase, o_.front == 1);
    page_.numbering.StartRun();
    // A chart in the book page's frame or on the A3 sheet spreads its
    // generations down the frame, on one page (before it is fitted into
    // the frame) or many.
    if (o_.a3 == 1 || (o_.printFrame == 1 && o_.frameHorizontal != 1)) SpreadRowsOverTheFrame();
    else if (o_.multiPage == 1 && o_.printFrame != 1) KeepUnframedRowsOnThePaper();
    if (QString field = RefusedField(); !field.isEmpty()) return field;
    return PagedRunStopsField();
  }

  void Run() {
    if (const QString field = Prepare(); !field.isEmpty()) {
      ShowMessage(LayoutRefusalOf(field), AppTitle(), MessageIcon::Warning);
      return;
    }
    if (o_.multiPage != 1 && !FitOnePage()) return;
    rx_.cutTexts.clear();
    if (!StartDocument() || !StartPage()) return;
    if (o_.printFrame == 1 || o_.a3 == 1) Frame();
    if (o_.multiPage != 1) {
      if (!refitted_) {
        LayOutOnePage(layout_, o_);
      } else {
        // The chart drawn smaller through a context of finer units, moved
        // so that it lands where FitOnePage placed it; the frame stays as it is.
        CDC smaller(onePageUnits_);
        smaller.Attach(rx_.GetDC()->device());
        ChartPrintLayout layout(chart_, tree_, fitted_, smaller, branch_, page_, result_.log);
        layout.SetStartGeneration(int(page_.startGeneration));
        LayOutOnePage(layout, fitted_);
      }
    } else {
      PagedWalk walk{layout_, branch_, page_, [this] {
                       if (!NextPage()) return false;
                       if (o_.printFrame == 1 || o_.a3 == 1) Frame();
                       return true;
                     }};
      if (WalkPages(walk) == WalkEnd::Stuck) ReportChartStuck();
    }
    rx_.EndPage();
    rx_.EndDoc();
    result_.printed = true;
    // A fold text the frame still had to cut, once the pages are out.
    ReportCutFrameTexts(rx_);
  }

 private:
  // How far a first page's drawing reaches above its first row and below
  // its last, and how many generation rows the run's pages hold.
  struct RowReach {
    int above = 0, below = 0, rowCount = 0;
  };
  // The paged passes over a branch on one run of pages: the run's own, or
  // a rehearsal's that draws nothing. `turnPage` ends the page and starts
  // the next (its frame drawn), the side already turned; false when it
  // could not.
  struct PagedWalk {
    ChartPrintLayout& layout;
    ChartPrintTree& branch;
    ChartPageState& page;
    std::function<bool()> turnPage;
    int pageBoxes = 0;
    bool pendingPage = false;
  };
  enum class WalkEnd { Done, Stuck, Failed };

  // The field whose value the chart cannot be printed soundly with, before
  // anything is printed; empty for none. Below the smallest legible size
  // the typesetters set a name's glyphs on one another and on its
  // connectors; a name reaching past its row, over the line to its children
  // and their boxes, is too large for the row. Unframed pages set their generation labels left of the
  // chart, as they are: a left margin that leaves them off the paper.
  // Framed pages set them upright inside the inner right rule: a text size
  // or spacing at which a page's first two columns reach them.
  QString RefusedField() const {
    constexpr int kUnused = std::numeric_limits<int>::max();
    if (const QString illegible =
            FirstIllegibleTextField({{QStringLiteral("字体大小"), o_.fontSize},
                                     {QStringLiteral("配偶字体大小"), o_.printSpouses == 1 ? o_.spouseFontSize : kUnused},
                                     {QStringLiteral("排行字体大小"), o_.printRank == 1 ? o_.rankFontSize : kUnused}},
                                    Dpi());
        !illegible.isEmpty())
      return illegible;
    if (const QString crowded = layout_.BoxesOverChildrenField(); !crowded.isEmpty()) return crowded;
    if (!rowsPastTheFoot_.isEmpty()) return rowsPastTheFoot_;
    if (o_.multiPage != 1) return {};
    if (o_.printFrame == 1 && o_.a3 != 1)
      for (const bool front : {true, false})
        if (const QString crowded = layout_.FramedColumnsOverLabelsField(FramedStartX(front), front);
            !crowded.isEmpty())
          return crowded;
    return layout_.PagedLabelsOffPaperField();
  }

  // A paged print stops on a fresh page that cannot take a pass's first
  // box: rehearsed on pages that draw nothing, the field to change before
  // anything is printed; empty where the passes go through. Unframed pages
  // take their boxes between 左边距 + 500 and 页面宽度; a framed page's side within
  // its frame, short of its generation labels (世代边距 moves them) by a
  // column step (字体大小 and 横向间距).
  QString PagedRunStopsField() {
    if (o_.multiPage != 1 || !PagedRunStops()) return {};
    // A left margin that keeps the generation labels on the paper (150
    // units and 世代边距 left of it) leaves the page width the room to change.
    if (o_.printFrame != 1 && o_.a3 != 1)
      return 150 + std::max(o_.generationMargin, 0) + 500 <= o_.pageWidth ? QStringLiteral("左边距")
                                                                           : QStringLiteral("页面宽度");
    const auto goesThroughWith = [this](int ChartPrintOptions::*field, int value) {
      const int kept = options_.*field;
      options_.*field = value;
      const bool through = !PagedRunStops();
      options_.*field = kept;
      return through;
    };
    if (o_.generationMargin > 0 && goesThroughWith(&ChartPrintOptions::generationMargin, 0))
      return QStringLiteral("世代边距");
    if (o_.xSpacing > 0 && goesThroughWith(&ChartPrintOptions::xSpacing, 0)) return QStringLiteral("横向间距");
    return QStringLiteral("字体大小");
  }
  bool PagedRunStops() {
    DryLayout d(*this, branch_, page_);
    ChartPageState& page = d.page;
    ChartPrintLayout& layout = d.layout;
    layout.NewPage();
    PagedWalk walk{layout, d.branch, page, [&page, &layout] {
                     ++page.page;
                     layout.NewPage();
                     return true;
                   }};
    return WalkPages(walk) == WalkEnd::Stuck;
  }

  bool StartDocument() {
    if (rx_.StartDoc() != 0) return false;
    ++result_.log.jobs;
    return true;
  }
  bool StartPage() {
    if (rx_.StartPage() != 0) return false;
    page_.page = ++result_.log.pages;
    layout_.NewPage();
    return true;
  }
  // Ends the page and starts the next (in a new job when pages are single jobs).
  bool NextPage() {
    rx_.EndPage();
    if (!singleJob_) {
      rx_.EndDoc();
      if (!StartDocument()) return false;
    }
    return StartPage();
  }
  void Frame() { DrawChartPageFrame(rx_, chart_, tree_, o_, page_, result_.log); }

  int Dpi() const { return rx_.dpi; }

  // Where a one-page chart may draw: inside the frame, or the paper's
  // printable area.
  QRectF OnePageArea() const {
    const int dpi = Dpi();
    if (o_.printFrame == 1 && o_.frameHorizontal != 1 && o_.a3 != 1) {
      const ChartPageGeometry& g = page_.su;
      // Between the inner rules of the fold and the page edge.
      const bool front = page_.frontSide == 1;
      // The chart keeps 6 points clear of the inner rules: a label or a
      // box pushed in against them would stand on them.
      const int left = (front ? g.frontMargin + 38 : g.backMargin + 8) + 6;
      const int right = (front ? g.frontMargin + g.width + 12 : g.backMargin + g.width - 18) - 6;
      return QRectF(QPointF(left * dpi / 72, (g.top - 63 + 6) * dpi / 72),
                    QPointF(right * dpi / 72, (g.bottom - 8 - 6) * dpi / 72));
    }
    if (o_.a3 == 1) {
      // The sheet's right-hand book page: between the fold band and the
      // frame's inner right rule, 6 points clear of both.
      const ChartSheetGeometry& g = page_.sheet;
      const int foldRight = (g.width + 4) / 2 + g.left + g.fold + 8;
      return QRectF(QPointF((foldRight + 6) * dpi / 72, (g.top - 63 + 6) * dpi / 72),
                    QPointF((g.left + g.width + 12 - 6) * dpi / 72, (g.bottom - 8 - 6) * dpi / 72));
    }
    if (o_.printFrame == 1 && o_.frameHorizontal == 1 && o_.a3 != 1) {
      // A turned page's body lies where the sheet's height puts the frame:
      // on a sheet larger than the page, not at the paper's top. The chart
      // keeps 6 points clear of its rules.
      const QRectF body = TurnedFrameBody(rx_, page_.su, page_.frontSide == 1).adjusted(6, 6, -6, -6);
      return QRectF(body.topLeft() * dpi / 72, body.bottomRight() * dpi / 72);
    }
    // The print dialog reports the printable area 10 points in from every
    // edge: the chart keeps 2 points inside it.
    const double margin = 12.0 * dpi / 72;
    return QRectF(QPointF(margin, margin), QPointF(rx_.deviceWidth - margin, rx_.deviceHeight - margin));
  }

  // A page that records what is drawn on it and shows nothing: a layout pass
  // on it tells where the chart's boxes reach.
  struct DryPage {
    explicit DryPage(int dpi) : dc(dpi) {
      device.BeginDocument({});
      device.BeginPage(QSizeF(1, 1));
      dc.Attach(&device);
    }
    RecordingDevice device;
    CDC dc;
  };

  // A layout of the run's options on a dry page, over its own copies of a
  // branch and a page state: passes on it change nothing of the run's.
  struct DryLayout {
    DryLayout(ChartPageDriver& driver, const ChartPrintTree& from, const ChartPageState& at)
        : dry(driver.Dpi()),
          branch(from),
          page(at),
          layout(driver.chart_, driver.tree_, driver.options_, dry.dc, branch, page, log) {
      layout.SetStartGeneration(int(driver.page_.startGeneration));
    }
    DryPage dry;
    ChartPrintTree branch;
    ChartPageState page;
    ChartPrintLog log;
    ChartPrintLayout layout;
  };

  // Lays the chart out once without drawing; when it reaches past its page
  // it is made smaller (and moved in) to fit. False, with a message, when it
  // would have to become too small to read.
  bool FitOnePage() {
    KeepTurnedLabelsRightOfTheBoxes();
    QRectF drawn;
    LayOutDry([&](const ChartPrintLayout&, DryPage& dry) { drawn = DrawnBounds(dry.device.log()); });
    const QRectF area = OnePageArea();
    if (drawn.isNull() || area.isEmpty() || area.contains(drawn)) return true;
    const double scale = std::min({1.0, area.width() / drawn.width(), area.height() / drawn.height()});
    if (scale < kSmallestScale) {
      ShowMessage(QString::fromUtf16(kTooLarge), AppTitle(), MessageIcon::Warning);
      return false;
    }
    // Finer units: a unit of the smaller chart is `scale` of a printer dot.
    onePageUnits_ = int(std::ceil(Dpi() / scale));
    onePageScale_ = double(Dpi()) / onePageUnits_;
    // The chart keeps its place where it can, pushed inside the area.
    const double w = drawn.width() * onePageScale_, h = drawn.height() * onePageScale_;
    const double left = std::clamp(drawn.left(), area.left(), std::max(area.left(), area.right() - w));
    const double top = std::clamp(drawn.top(), area.top(), std::max(area.top(), area.bottom() - h));
    const int dx = int(std::lround(left / onePageScale_ - drawn.left()));
    const int dy = int(std::lround(top / onePageScale_ - drawn.top()));
    fitted_ = o_;
    fitted_.marginLeft += dx;
    fitted_.pageWidth += dx;
    if (fitted_.turnedLabelX != 0) fitted_.turnedLabelX += dx;
    fitted_.marginTop += dy;
    result_.log.scale = onePageScale_;
    refitted_ = true;
    return true;
  }

  // A one-page chart with its text turned labels its generations at the
  // page width + 500, which a chart wider than the page width has boxes
  // at: the labels then stand a label's width right of the last box, and
  // the page is fitted with them there.
  void KeepTurnedLabelsRightOfTheBoxes() {
    if (o_.textDirection != 1 || o_.compact == 1 || o_.SpouseLeftHorizontal()) return;
    int maxX = 0;
    LayOutDry([&](const ChartPrintLayout& layout, DryPage&) { maxX = layout.maxX(); });
    const int gap = 3 * WToI(tree_.Config().m_strGeneFontWidth);
    if (maxX + gap > o_.pageWidth + 500) options_.turnedLabelX = maxX + gap;
  }

  // Lays the chart out as one page without drawing and hands the layout
  // and what it would have drawn to `read`.
  template <class Read>
  void LayOutDry(Read read) {
    DryPage dry(Dpi());
    ChartPageState page = page_;
    ChartPrintLog log;
    ChartPrintLayout layout(chart_, tree_, o_, dry.dc, branch_, page, log);
    layout.SetStartGeneration(int(page_.startGeneration));
    LayOutOnePage(layout, o_);
    read(layout, dry);
  }

  // The rows of a framed page or an A3 sheet step 3 x 竖向间距 apart from
  // 顶边距 down, which may start them above the frame's top rules and leave
  // most of the frame empty below the last generation. A first page laid out without drawing tells how far the
  // boxes reach above the first row and below the last; the rows then start
  // under the frame's top rules and spread so that the deepest generation a
  // page holds ends above its foot. Rows are only ever moved apart, never
  // closer than the dialog set them. A generation label is set smaller
  // when its rows stand close, so rows moved apart take larger labels:
  // the page is laid out once more at the new spacing and the rows spread
  // for the labels it sets (they only grow with the spacing, so rows spread
  // for the larger labels keep the smaller ones of that spacing inside).
  //
  // Paged, rows that at the spacing asked still reach past the frame's foot
  // would leave the deepest generations off the page: the field to change
  // is kept for the refusal (rowsPastTheFoot_), 顶边距 where the rows would
  // fit started just under the top rules, 竖向间距 where they would at the
  // form's preset spacing, else 打印世代数.
  void SpreadRowsOverTheFrame() {
    const int spacing = options_.ySpacing;
    for (int pass = 0; pass < 2; ++pass) {
      const std::optional<RowReach> reach = DryRowReach();
      if (!reach) return;
      const int dpi = Dpi();
      // The book page's frame, or the A3 sheet's: both have their inner top
      // rule 63 points above the top and their inner foot 8 above the bottom.
      const int frameTop = o_.a3 == 1 ? page_.sheet.top : page_.su.top;
      const int frameBottom = o_.a3 == 1 ? page_.sheet.bottom : page_.su.bottom;
      const int areaTop = (frameTop - 63 + 6) * dpi / 72, areaBottom = (frameBottom - 8 - 6) * dpi / 72;
      const int underTheRules = areaTop + reach->above - 200;
      options_.marginTop = std::max(options_.marginTop, underTheRules);
      rowsPastTheFoot_ = o_.multiPage == 1
                             ? RowsPastTheFootField(*reach, options_.marginTop, underTheRules, areaBottom, spacing)
                             : QString();
      if (reach->rowCount < 2) return;
      const int span = areaBottom - reach->below - (options_.marginTop + 200);
      options_.ySpacing = std::max(spacing, span / (3 * (reach->rowCount - 1)));
    }
  }

  // Unframed paged pages set their rows 3 x 竖向间距 apart from 顶边距 down,
  // as they are: rows that reach past the paper's printable foot (the
  // print dialog's area, 10 points in, and 2 points more) are refused as
  // a frame's are.
  void KeepUnframedRowsOnThePaper() {
    const std::optional<RowReach> reach = DryRowReach();
    if (!reach) return;
    const int margin = 12 * Dpi() / 72;
    rowsPastTheFoot_ = RowsPastTheFootField(*reach, options_.marginTop, margin + reach->above - 200,
                                            rx_.deviceHeight - margin, options_.ySpacing);
  }

  // The field to change where rows `spacing` apart, the first from `top`,
  // reach past `foot`: 顶边距 where they would fit started at `lowestTop`
  // (the highest the page lets them start), 竖向间距 where they would at the
  // form's preset spacing, else 打印世代数; empty where they fit.
  static QString RowsPastTheFootField(const RowReach& reach, int top, int lowestTop, int foot, int spacing) {
    // The room from the first row's top to the last row's.
    const auto span = [&](int from) { return foot - reach.below - (from + 200); };
    const int gaps = 3 * std::max(reach.rowCount - 1, 0);
    if (span(top) >= gaps * spacing) return {};
    if (top > lowestTop && span(lowestTop) >= gaps * spacing) return QStringLiteral("顶边距");
    if (gaps > 0 && span(lowestTop) >= gaps * ChartPrintOptions().ySpacing) return QStringLiteral("竖向间距");
    return QStringLiteral("打印世代数");
  }

  std::optional<RowReach> DryRowReach() {
    DryLayout d(*this, branch_, page_);
    ChartPrintTree& branch = d.branch;
    ChartPageState& page = d.page;
    ChartPrintLog& log = d.log;
    DryPage& dry = d.dry;
    ChartPrintLayout& layout = d.layout;
    layout.NewPage();
    if (options_.multiPage != 1) {
      LayOutOnePage(layout, options_);
    } else {
      const std::vector<int> starts = CollectStartItems(branch, 0, options_.pageGenerations);
      if (starts.empty()) return std::nullopt;
      layout.PagedPass(starts.front(), PagedStartX());
    }
    // A right-to-left sheet's frame labels the rows: they reach down the
    // sheet as the boxes do.
    if (options_.a3 == 1 && options_.rightToLeft == 1) DrawSheetLabels(dry.dc, chart_, tree_, options_, page);
    std::set<int> rows;
    for (const ChartPrintLog::Box& box : log.boxes) rows.insert(box.y);
    const QRectF drawn = DrawnBounds(dry.device.log());
    if (rows.empty() || drawn.isNull()) return std::nullopt;
    int deepest = 0;
    for (int i = 0; i < branch_.size(); ++i) deepest = std::max(deepest, branch_[i].depth);
    RowReach reach;
    reach.rowCount = std::min(options_.generations, deepest + 1);
    reach.above = *rows.begin() - int(drawn.top());
    reach.below = int(std::ceil(drawn.bottom())) - *rows.rbegin();
    return reach;
  }

  int FramedStartX() const { return FramedStartX(page_.frontSide == 1); }
  int FramedStartX(bool front) const {
    if (o_.rightToLeft == 1) {
      // From the right, left of the generation labels by the inner right
      // rule, as the A3 sheet's right-to-left pages start.
      const ChartPageGeometry& g = page_.su;
      const int edge = front ? g.frontMargin + g.width + 12 : g.backMargin + g.width - 18;
      return edge * Dpi() / 72 - 500 - o_.generationMargin;
    }
    return front ? (page_.su.frontMargin + 38) * Dpi() / 72 + 50 : (page_.su.backMargin + 8) * Dpi() / 72 + 50;
  }
  int SheetStartX() const {
    const ChartSheetGeometry& g = page_.sheet;
    if (o_.rightToLeft != 1) return (g.left + 8 + (g.width + 4) / 2 + g.fold) * Dpi() / 72 + 50;
    return (g.left + 12 + g.width) * Dpi() / 72 - 500;
  }
  // An unframed page read from the right takes the boxes between the same
  // edges as one read from the left, starting at the right one: the
  // generation labels keep their place at the left margin.
  bool UnframedRightToLeft() const { return o_.a3 != 1 && o_.printFrame != 1 && o_.rightToLeft == 1; }
  int UnframedStartX() const { return UnframedRightToLeft() ? o_.pageWidth : o_.marginLeft + 500; }
  int PagedStartX() const { return PagedStartX(page_.frontSide == 1); }
  int PagedStartX(bool front) const {
    if (o_.a3 == 1) return SheetStartX();
    return o_.printFrame == 1 ? FramedStartX(front) : UnframedStartX();
  }

  // The room the pass from `start` at x needs kept free before the end a
  // framed page's boxes run towards: the pass is tried on a page that draws
  // nothing, a column step more each time, until all it draws stands clear
  // of that end (or it draws one childless box only, which a page cannot
  // refuse).
  int EndRoomFor(const PagedWalk& w, int start, int x) {
    const int step = 2 * options_.fontSize + options_.xSpacing;
    int room = 0;
    for (int tries = 0; tries < 40; ++tries, room += step) {
      DryLayout d(*this, w.branch, w.page);
      ChartPrintLayout& trial = d.layout;
      trial.SetEndRoom(room);
      trial.PagedPass(start, x);
      if (trial.ClearOfFramedEnd(DrawnBounds(d.dry.device.log())) || trial.childlessInPass() <= 1) return room;
    }
    return room;
  }

  // Every start member's passes, each a little further on than the last.
  WalkEnd WalkPages(PagedWalk& w) {
    int x = PagedStartX(w.page.frontSide == 1);
    for (int entry : CollectStartItems(w.branch, 0, o_.pageGenerations)) {
      if (const WalkEnd end = PagedPasses(w, entry, &x); end != WalkEnd::Done) return end;
      // The next start member a little further on, leftwards on an
      // unframed page read from the right.
      if (UnframedRightToLeft()) x -= 100;
      else if (!(o_.a3 == 1 && o_.rightToLeft == 1)) x += 100;
    }
    return WalkEnd::Done;
  }

  // The passes of one start member, a page each. A full page is changed
  // only when a pass follows, so that a run never ends with an empty page.
  // A page whose first box already overflows it cannot take anything: the
  // walk is stuck there.
  WalkEnd PagedPasses(PagedWalk& w, int start, int* x) {
    while (!w.branch.removed(start) && w.branch.HasChildren(start)) {
      if (w.pendingPage && !ChangePage(w, x)) return WalkEnd::Failed;
      if (w.layout.RunsTowardsFramedEnd()) w.layout.SetEndRoom(EndRoomFor(w, start, *x));
      const int next = w.layout.PagedPass(start, *x);
      const bool fresh = w.pageBoxes == 0;
      w.pageBoxes += w.layout.childlessInPass();
      if (!w.layout.pageFull()) {
        *x = next;
        return WalkEnd::Done;
      }
      if (fresh && w.layout.childlessInPass() <= 1) return WalkEnd::Stuck;
      w.pendingPage = true;
    }
    return WalkEnd::Done;
  }

  // The next page (or the other half of an A3 sheet) and its start x.
  bool ChangePage(PagedWalk& w, int* x) {
    w.pendingPage = false;
    w.pageBoxes = 0;
    if (o_.a3 == 1 && w.page.sheetHalf == 0) {
      const ChartSheetGeometry& g = w.page.sheet;
      *x = o_.rightToLeft != 1 ? (g.left + 8) * Dpi() / 72 + 50
                               : (g.left + 8 + (g.width + 4) / 2 - g.fold) * Dpi() / 72 - 500;
      return true;
    }
    if (o_.a3 != 1 && o_.printFrame == 1) w.page.frontSide = w.page.frontSide == 1 ? 0 : 1;
    if (!w.turnPage()) return false;
    *x = PagedStartX(w.page.frontSide == 1);
    return true;
  }

  CVerticalTree& chart_;
  const GenealogyData& tree_;
  CPrintRX& rx_;
  // The run's own copy: a framed paged print spreads its rows over the frame.
  ChartPrintOptions options_;
  const ChartPrintOptions& o_;
  ChartPrintTree branch_;
  ChartPrintResult& result_;
  ChartPageState page_;
  ChartPrintLayout layout_;
  bool singleJob_ = true;
  // A one-page chart made smaller: its options, units and scale.
  ChartPrintOptions fitted_;
  bool refitted_ = false;
  int onePageUnits_ = 0;
  // Paged pages whose rows reach past the frame's or the paper's foot: the
  // field to change (SpreadRowsOverTheFrame, KeepUnframedRowsOnThePaper);
  // empty where they fit.
  QString rowsPastTheFoot_;
  double onePageScale_ = 1;

 public:
  const ChartPrintTree& branch() const { return branch_; }
};

}  // namespace

std::vector<int> CollectStartItems(const ChartPrintTree& branch, int start, int targetDepth) {
  if (targetDepth == 0) return {start};
  std::vector<int> items;
  // Pre-order below start, no deeper than the target depth.
  std::vector<int> pending(branch[start].children.rbegin(), branch[start].children.rend());
  const int base = branch[start].depth;
  while (!pending.empty()) {
    const int at = pending.back();
    pending.pop_back();
    const int depth = branch[at].depth - base;
    if (depth == targetDepth) {
      if (branch.HasChildren(at)) items.push_back(at);
      continue;
    }
    const std::vector<int>& children = branch[at].children;
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return items;
}

void ReportNoStartItem() {
  ShowMessage(QStringLiteral("请选择族人输出！"), AppTitle(), MessageIcon::Warning);
}

void ReportChartStuck() { ShowMessage(QString::fromUtf16(kStuck), AppTitle(), MessageIcon::Warning); }

void UseChartFontMetrics(const GenealogyData& tree, CPrintRX& rx) {
  rx.SetFontMetrics(FontMetricsFromTexts(tree.Config().m_fontMetricTexts));
  rx.SetBodySpacing(tree.Config().m_fWordDiffer2);
  rx.SetNameSpacing(tree.Config().m_fNameDiffer2);
}

namespace {

// The A3 sheet lies landscape, two book pages side by side; a framed page
// turned a quarter (横向边框) lies on A4 landscape, whose width its frame
// runs along; the other pages are upright A4.
int ChartPaperIndex(const ChartPrintOptions& options) {
  return options.a3 == 1                                           ? 1
         : options.printFrame == 1 && options.frameHorizontal == 1 ? CPrintRX::kA4LandscapePaper
                                                                   : 0;
}

// A framed page's chart starts right of its fold strip.
void ShiftPastTheFoldStrip(ChartPrintOptions& options) {
  if (options.printFrame == 1 && options.front == 1) {
    options.marginLeft += 350;
    options.leftPage -= 30;
  } else if (options.frameHorizontal == 1) {
    options.marginLeft += 350;
  }
}

}  // namespace

bool OpenChartPrinter(const GenealogyData& tree, CPrintRX& rx, ChartPrintOptions& options) {
  if (options.generations <= 0) options.generations = 5;
  rx.paperIndex = ChartPaperIndex(options);
  if (rx.OpenPrinter() != 0) {
    // A paper the print dialog refused has been named to the user already.
    if (rx.paperRefusal.isEmpty())
      ShowMessage(QStringLiteral(" 打印机打开失败！ "), AppTitle(), MessageIcon::Warning);
    return false;
  }
  ShiftPastTheFoldStrip(options);
  UseChartFontMetrics(tree, rx);
  return true;
}

QString ChartPrintRefusal(CVerticalTree& chart, const GenealogyData& tree, TreeItem* start,
                          ChartPrintOptions options) {
  if (!start) return {};
  if (options.generations <= 0) options.generations = 5;
  // The run's own checks, on a page of the paper the dialog will offer.
  CPrintRX rehearsal;
  rehearsal.OpenRehearsal(CPrintRX::PaperOfIndex(ChartPaperIndex(options)));
  ShiftPastTheFoldStrip(options);
  UseChartFontMetrics(tree, rehearsal);
  ChartPrintResult result;
  ChartPageDriver driver(chart, tree, rehearsal, options, start, result);
  return driver.Prepare();
}

QStringList UnplacedMembers(const ChartPrintTree& branch, const ChartPrintLog& log) {
  std::set<QString> shown;
  for (const ChartPrintLog::Box& box : log.boxes) shown.insert(box.name);
  QStringList unplaced;
  for (int i = 0; i < branch.size(); ++i) {
    const QString& text = branch[i].text;
    const QString name = text.left(text.indexOf(u'T') < 0 ? text.size() : text.indexOf(u'T')).trimmed();
    if (!shown.count(name)) unplaced.append(name);
  }
  return unplaced;
}

ChartPrintResult PrintChartPages(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx, TreeItem* start,
                                 ChartPrintOptions options) {
  if (options.generations <= 0) options.generations = 5;
  UseChartFontMetrics(tree, rx);
  return RunChartPrintDriver<ChartPageDriver>(chart, tree, rx, start, options);
}

ChartPrintResult PrintChart(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx, TreeItem* start,
                            ChartPrintOptions options) {
  // What the chart cannot be printed with is said before a printer is asked for.
  if (const QString field = ChartPrintRefusal(chart, tree, start, options); !field.isEmpty()) {
    ShowMessage(LayoutRefusalOf(field), AppTitle(), MessageIcon::Warning);
    return {};
  }
  if (!OpenChartPrinter(tree, rx, options)) return {};
  ChartPrintResult result = PrintChartPages(chart, tree, rx, start, options);
  // Members of the branch below the generations printed, or that no page
  // took, are named as the books name the members they could not place.
  if (result.printed && !result.unplaced.isEmpty())
    ShowMessage(BookPageSequence::LeftOutMessage(result.unplaced), AppTitle(), MessageIcon::Warning);
  return result;
}

TreeItem* LineageChartPrintStart(CVerticalTree& chart, const GenealogyData& tree) {
  if (!tree.IsGenealogyOpen()) {
    ShowMessage(QStringLiteral("请先打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return nullptr;
  }
  const TreeItem* selected = tree.Tree().GetSelectedItem();
  if (!selected || selected == tree.Tree().GetRootItem()) {
    ShowMessage(QStringLiteral("请在左边窗口树选择族人！"), AppTitle(), MessageIcon::Warning);
    return nullptr;
  }
  const QString name = tree.GetItemMemberName(selected->text);
  TreeItem* start = tree.FindChartItemByName(chart.Tree(), chart.RootItem(), name, 1);
  if (!start) ShowMessage(QStringLiteral("请打开右边宝塔图！"), AppTitle(), MessageIcon::Warning);
  return start;
}

ChartPrintResult PrintLineageChart(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx,
                                   const ChartPrintOptions& options) {
  TreeItem* start = LineageChartPrintStart(chart, tree);
  if (!start) return {};
  return PrintChart(chart, tree, rx, start, options);
}

#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "pageindex/FiveGenerationBands.h"
#include "pageindex/FiveGenerationFrames.h"

class CPrintRX;

// The five-generation print manager without its window: it shows the clan
// book one family page at a time (a sibling group of one band with its
// ancestors up to the block's first band) and prints pages, one print
// document a page. Positions only move forward; the last page is the last
// family of the last generation, and past it nothing is shown or printed.

// A member text as composed, where it was set (points).
struct FiveGenerationText {
  int page = 0;  // printed page counter; 0 on the preview
  int x = 0;
  int y = 0;
  QString text;
};

struct FiveGenerationPrintedPage {
  int page = 0;
  bool odd = true;  // the odd-page frame, fold column on the right
  int band = 1;
};

// "[name]Tbirth-order生birth纪death T贤配spouses"; a member of any sex but
// "男" gets " 女" after the name unless `asAncestor`.
QString FiveGenerationPrintedText(const FiveGenerationMember& m, bool asAncestor);
// "[name]T贤配spouse-column birth-order生birth纪death"
QString FiveGenerationPreviewText(const FiveGenerationMember& m);

// A member text on paper at (x, y), glyph size `size`, 10 glyphs a column,
// no column longer than `room` points; the x where the next sibling's text
// starts. On the printer the columns of a text stand 2.5 glyph heights
// apart whatever step the column routine is given, and the routine returns
// its x moved by that step a column: given a wider step, a member with a
// few spouses would push his brothers pages to the left. So the step is the
// columns' own spacing, and the next sibling keeps one empty column between.
int FiveGenerationMemberText(CPrintRX& rx, int x, int y, const QString& text, int size, int room);
// The room of a member text on paper in a band `bandStep` points high: it
// begins 35 points above its band's line and ends above the bar that joins
// the next band's brothers (50 points above that band's line), clear of it
// by half the pen (`penWidth` in printer dots) and 2 points.
int FiveGenerationMemberRoom(int bandStep, int penWidth);
// How far down a name set at y on paper, glyph size `size`, reaches (the
// foot of its last glyph): the circle under a father's name and the line
// down to his son begin below it.
int FiveGenerationNameFoot(int y, const QString& name, int size);
// The x of the last column FiveGenerationMemberText sets a glyph of the
// text in, the text set at x.
int FiveGenerationMemberTextLastColumn(int x, const QString& text, int size, int room);
// The column routine moves every glyph, a half-width digit as a full-width
// glyph, one advance down (a name glyph two) but counts a half-width one
// half: ten glyphs of dates can stand twice as long as ten characters. The
// text with a column break ("T") wherever a column would pass `maxAdvances`
// before the routine's own break after `perColumn` glyphs.
QString FiveGenerationColumnsWithin(const QString& text, int maxAdvances, double perColumn);

class FiveGenerationManager {
 public:
  FiveGenerationManager(const QString& genealogy, int startGene, int endGene);
  int StartGene() const { return startGene_; }
  int EndGene() const { return endGene_; }

  FiveGenerationHeadings headings;
  // 0: family pages; 1: block pages, where each 打印当前页 prints the next
  // block of five generations whole: lineage pages down its deepest band,
  // then the sibling groups of the ancestors they showed.
  int layout = 0;
  // The hidden layout list's choice: family pages (0) start the block
  // pages over from the first block the next time those are chosen.
  void SelectLayout(int row);

  // 显示首页: back to the first page of the first block.
  void ShowFirstPage();
  // 显示下一页; nothing when there is no next page.
  void ShowNextPage();
  bool NextPageEnabled() const;
  // 打印当前页: the page on screen first, then the following ones while
  // the printer stays open. -1: no printer; 0: nothing left to print (no
  // document begun); 1: one page printed.
  int PrintCurrentPage(CPrintRX& rx);
  // 连续打印: 显示首页, then every page to the last; the pages printed, or
  // -1 when no printer was given.
  int PrintContinuous(CPrintRX& rx);

  // What keeps the pages from being shown or printed, before any is:
  // FiveGenerationSizeRefusal's sizes, and "正文大小设置不正确，请修改！"
  // when a member's text at the typed 正文大小 would run past the frame's
  // inner side where a page begins it (the first of his family on a family
  // page, or an ancestor above it; any member on the block pages): no page
  // turn makes room for him. Empty when every page can be set.
  QString Refusal();

  // Draws the page on screen (frame, member columns, links) on `rx`, its
  // glyphs sized for a window of `windowDpi` logical dots per inch.
  void DrawPreview(CPrintRX& rx, int windowDpi = 96);

  const std::vector<FiveGenerationText>& PreviewTexts() const { return previewTexts_; }
  const std::vector<FiveGenerationText>& PrintedTexts() const { return printedTexts_; }
  const std::vector<FiveGenerationPrintedPage>& PrintedPages() const { return printedPages_; }

 private:
  struct Cursor {
    int block = 0;
    int band = 1;
    int index = 0;
  };
  struct Span {
    int block = 0;
    int band = 1;
    int begin = 0;
    int end = 0;
  };
  FiveGenerationBlock& BlockAt(int first);
  int PrintNextBlock(CPrintRX& rx);
  void PrintLineagePages(CPrintRX& rx, FiveGenerationBlock& block, int k);
  void PrintBandPages(CPrintRX& rx, FiveGenerationBlock& block, int k);
  // A block page: document, page, frame, the member with its ancestors and
  // the heading; the x where its next sibling starts.
  int BeginBlockPage(CPrintRX& rx, FiveGenerationBlock& block, int k, int index);
  int BlockText(CPrintRX& rx, int x, int y, const QString& text);
  bool BlockTextFits(int x, const FiveGenerationMember& m, const FiveGenerationMember* parent) const;
  std::optional<Span> Advance(Cursor& c);
  // Whether every text of the range fits where a page of the layout begins it.
  bool TextsFitTheirPages();
  bool BlockTextsFit();
  void ComposePreview(const Span& span, CPrintRX* rx, int windowDpi = 96);
  // A family page of the span's brothers; the index of the first brother
  // whose columns would pass the frame's inner side (he and the rest begin
  // the next page), or the span's end.
  int PrintPage(CPrintRX& rx, const Span& span);

  FiveGenerationLoader loader_;
  int startGene_ = 0;
  int endGene_ = 0;
  std::vector<FiveGenerationBlock> blocks_;
  Cursor preview_;
  Cursor saved_;
  Cursor print_;
  std::optional<Span> shown_span_;
  bool shown_ = false;
  bool printerOpen_ = false;
  bool blockStarted_ = false;
  int blockFirst_ = 0;
  int pageCount_ = 0;
  std::vector<FiveGenerationText> previewTexts_;
  std::vector<FiveGenerationText> printedTexts_;
  std::vector<FiveGenerationPrintedPage> printedPages_;
};

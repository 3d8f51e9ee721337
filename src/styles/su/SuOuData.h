#pragma once
#include <QString>
#include <functional>

#include "flows/RunFlow.h"
#include "vertical/SuLayoutContext.h"

class CPrintRX;
struct TreeItem;

// The edges of one side of a 欧式资料 page, points.
struct SuOuDataSide {
  int limit = 0;      // an entry may not begin at or left of it
  int flowLimit = 0;  // the text flow's limit x
  int fold = 0;       // the fold line
  int outer = 0;      // the outer right line
  int margin = 0;     // the page side's margin
  int textRight = 0;  // the right edge of the text area
  // The frame's inner left rule: the fold's inner line on a front page,
  // the margin's on a back page.
  int InnerLeft(bool front) const { return front ? fold + 8 : margin + 8; }
  // The frame's inner right rule: the outer line's on a front page, the
  // fold's on a back page.
  int InnerRight(bool front) const { return front ? outer - 8 : fold - 8; }
};

// The data stage of the 欧式资料 layout: after the tree stage of a block, its
// members as Ou-style data entries, right to left across the page, each a
// heading (the parent and the member's rank, or a spouse's title), the name
// column and the flowed text, separated by vertical rules, with a boxed
// generation label wherever the generation changes. A full page goes on on
// a frame-only page of the next side.
class CSuOuDataStage {
 public:
  // The Ou-style member flow the texts are set with (FlowId::Ou); a test
  // hands in one that records.
  using Flow = FlowRoutine;

  explicit CSuOuDataStage(SuLayoutContext& context, Flow flow = {});

  // The member of the item and his descendants, depth first, within the
  // five generations of the block and the run's last generation. `cursor`
  // is the x of the next entry (0: the page holds none yet); `lastGeneration`
  // that of the last member entry (0 before the first).
  void Walk(const TreeItem* item, int& cursor, int& lastGeneration, int blockFirstGeneration);
  // The member's entry and, when spouses are printed as entries, one per
  // spouse named in his wife field.
  void PlaceMember(const QString& name, int& cursor, QString& carry, int& lastGeneration);
  // One entry; `spouse` empty for the member's own.
  void PlaceEntry(const QString& name, const QString& spouse, int& cursor, QString& carry, int& lastGeneration);
  // The text of a member's own entry (its name stands in its own column).
  QString ComposeText(const QString& name) const;

  void DrawGenerationLabel(int& cursor, bool front, int generation);
  // The heading over an entry begun at `x`; each gives the x its columns
  // reach left to (points, rounded down; `x` itself for no heading).
  int DrawMemberHeading(const QString& name, int x, bool front);
  int DrawSpouseHeading(const QString& title, int x, bool front);
  // How many glyphs of a name its cell over the entry's text holds.
  int NameGlyphsInCell() const;
  // The y a name's column is set from: 7 points above the top margin, but
  // on a PDF page, whose column hangs a large first glyph above its y, low
  // enough that the glyph clears the header rule.
  int NameColumnY() const;
  // A name glyph's width, points, on the face printed.
  int NameGlyphPoints() const;
  // How much further left than an entry's usual name column a name glyph
  // too wide for the room to the rule closing the entry before it reaches.
  int WideNameReach() const;
  // A name's column text ("T" between its columns), the step between its
  // columns, and how much wider than one column they stand.
  struct NameColumns {
    QString text;
    int step = 0;
    int extraWidth = 0;
  };
  NameColumns NameColumnsOf(const QString& name) const;
  // The name column and the text from the cursor; moves the cursor to the
  // last column and sets overflow and carry when the text did not fit.
  void DrawEntryColumns(const QString& name, const QString& text, int& cursor, bool front, bool& overflow,
                        QString& carry);
  // Starts the next page with its frame-only furniture; true on a front page.
  bool StartPage();

  QString WifeTitle(int order, int wifeCount) const;
  QString HusbandTitle(int order) const;
  SuOuDataSide Side(bool front) const;

 private:
  void DrawGenerationLabelPdf(int& cursor, bool front, int generation);
  // The heading's columns from `h` leftwards, moved left of it where its
  // glyphs (a large 顶部文本字号) would reach the rule at `rule` right of
  // it; the x they reach left to.
  int DrawHeading(const QString& text, int h, int rule);
  int HeadingColumnX(int h, int rule) const;
  // A heading's text broken into the columns the header strip holds, and
  // how far left of its first column its last stands (points, rounded up).
  QString FittedHeading(const QString& text) const;
  // The y a heading's columns hang from: 55 points above the top margin,
  // lower on a PDF page for a glyph that would reach the frame's top rule.
  int HeadingTop() const;
  int HeadingReach(const QString& text) const;
  // The member's heading: his parent and his rank; empty for a founder.
  QString MemberHeadingText(const QString& name) const;
  // After an entry: the next page when this one has no room left for
  // another entry's column, else the rule that closes the entry.
  void EndEntry(int& cursor, bool front);
  void DrawClosingRule(int cursor);
  QString InBookScript(const QString& text) const;

  SuLayoutContext& c_;
  Flow flow_;
  int blockFirstGeneration_ = 0;
};

// The two header rules of a data area whose entries start at x: the data
// header rule from x - 5 to the fold side, and a gap in the header rule
// over the first entry's heading.
void SuDrawOuDataRules(CPrintRX& rx, const SuLayoutSettings& settings, bool front, int x);

#pragma once
#include <QString>
#include <array>
#include <functional>

#include "styles/gua/GuaColumnGeometry.h"

class CPrintRX;
class GenealogyData;
struct GuaLayoutValues;
struct PrintConfig;
struct TreeItem;

// The layout cursors the placement of one block of generations owns and
// hands every member block: where the rows stand and, per generation column
// (1 to 5), where the connector of the member placed last in it leaves it.
struct GuaCursors {
  int g0 = 0;       // the block's first generation
  int prevGen = 0;  // the generation of the member placed before
  int rowY = 0;     // the current row
  int bottomY = 0;  // the lowest point the rows above reached
  bool front = true;
  std::array<int, 6> colY{};
  std::array<const TreeItem*, 6> colItem{};
  // The lowest bottom (as bottomY counts it) the blocks of each column
  // reached on the page: a row begun at a column clears what that column
  // and those right of it hold, though bottomY was since set by a shorter
  // block (a son's row under his father's spouses).
  std::array<int, 6> colBottom{};
  // The five-generation layout: the member placed last took two lines, the
  // placement began a new page just before this member, and the page before
  // ended after a two-line name.
  bool twoLineName = false;
  bool pageBroken = false;
  bool continuation = false;
};

// What a member block reads besides its cursors.
struct GuaBlockContext {
  CPrintRX& rx;
  const GenealogyData& tree;
  const GuaLayoutValues& values;
  const PrintConfig& config;
  GuaBlockKind kind = GuaBlockKind::Normal;
  int pageCounter = 1;  // odd: a front page (the blocks that take the side from it)
  // The page a member's generation records for him (族人页码's mark); 0 when none.
  std::function<int(const QString& member, int generation)> memberPage;
};

// The width of the connector lines, in printer dots: the setting is read
// into dots when the print settings are loaded, so it is used as it stands.
int GuaContentLineWidth(const PrintConfig& config);

// The columns of the context's block kind on one side, their connectors
// kept clear of the names for the pen the page draws them with (a PDF
// page's fixed thin line, the configured width on paper) and the names'
// glyph size on its surface.
GuaColumnGeometry GuaBlockColumns(const GuaBlockContext& context, bool front);
// The width of the pen the connectors of those columns are drawn with,
// printer dots.
int GuaConnectorPenDots(const GuaBlockContext& context, const GuaColumnGeometry& columns);

// A text a member block set: whose it is, where it starts (points, as the
// block computes them) and the text with its "T" line marks.
struct GuaPlacedText {
  QString member;
  int x = 0;
  int y = 0;
  QString text;
  bool spouse = false;
};

// What a caller learns of a member block besides its drawing.
struct GuaBlockReport {
  // Each text the block sets.
  std::function<void(const GuaPlacedText& text)> textPlaced;
  // Out: the lowest point, in points, the block's texts reach.
  int foot = 0;
};

// Draws one member: his name (and the mark of a woman), his spouses in the
// blocks that show them, the member page mark of the simple frame, and the
// connectors to his parent's or elder sibling's column; then moves the
// cursors so that the next member lands below him.
void DrawGuaMemberBlock(const GuaBlockContext& context, GuaCursors& cursors, int generation, const QString& name,
                        const TreeItem* item, GuaBlockReport* report = nullptr);
// The lowest point, in points, the member's texts would reach if he were
// placed now (and in `top`, where given, the y of his name); nothing is
// drawn and the cursors stay as they are.
int GuaMemberBlockFoot(const GuaBlockContext& context, const GuaCursors& cursors, int generation,
                       const QString& name, const TreeItem* item, int* top = nullptr);

// The generation of the item's member less that of its parent item's
// member; -1 for an item without a parent item.
int GuaGenerationGapToParent(const GenealogyData& tree, const TreeItem* item);
// The generation of the item's next sibling less the item's; -1 without one.
int GuaGenerationGapToNextSibling(const GenealogyData& tree, const TreeItem* item);

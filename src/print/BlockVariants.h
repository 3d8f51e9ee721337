#pragma once
#include "print/BlockFlow.h"

// The members of the horizontal block-flow family, each as data over the one
// block engine: its line rules, its fonts, and what sets it apart.
enum class BlockMember : int {
  Block,    // member paragraphs, headings and notes of most styles
  Gua,      // Gua style: a "T" steps 2 x, all sixteen marks may hang
  Pdf,      // no pre-pass, half-width characters half a place
  Bold,     // bold fixed face; its PDF form is PdfBold
  Spaced,   // glyphs 1.5 x step apart, body font widened
  Su,       // Su-style member row: counts lines, gives the widest line's end
  SpreadTitleEndingAtX,  // a title spread over a width, ending at x
  SpreadTitleFromX,      // the same, starting at x
  Page,     // page-index texts
  Page2,    // page-index lines: only "T" breaks
  SuJp,     // Su jiapu style
  Ep2,      // right to left
  Wide,     // step 1.05 x h, lines 2.8 x step apart
  PdfBold,  // the PDF form of Bold
  PdfSu,    // the PDF form of both spread titles
};

// The argument a font size is made from: the body or name glyph width or height.
enum class GlyphArgument { Width, Height, NameWidth, NameHeight };

// How one font of a member is made (device units). A factor of 0 takes the
// ratio of the face's metrics instead (the body ratio for the body font, the
// name ratio for the name font); a weight below 0 takes the face's weight.
struct BlockFontRule {
  GlyphArgument height = GlyphArgument::Height;
  double heightFactor = 0;
  GlyphArgument width = GlyphArgument::Width;
  double widthFactor = 1;
  int weight = -1;
  const char16_t* face = nullptr;  // a fixed face instead of the surface's main face
};

// The shape of what a member sets.
enum class BlockShape {
  Lines,      // lines down to the bottom limit; gives the y after the last line
  MemberRow,  // at most "bottom" lines; gives the right end of the widest line
  Title,      // set in the second font, glyphs spread evenly over a width
};

struct BlockVariant {
  BlockRules rules;
  bool prePass = true;      // ASCII punctuation to full width first
  bool lengthCheck = false;  // refuses a text over the limit, with a message
  BlockFontRule body;
  BlockFontRule name;
  int direction = 1;          // +1 lines run rightwards, -1 leftwards
  StepRatio bodyStep{1, 1};   // of the body glyph height
  BlockShape shape = BlockShape::Lines;
};

const BlockVariant& VariantOf(BlockMember member);

// What a member drawn by its printer form (on either face) sets its lines
// with, in points, for body glyphs made from `h` (the flows' h): the pen's
// move after a double-byte glyph, and the step down to the next line at a
// full line. A layout reckons a line's room and a band's lines with them,
// so that it asks for no more than the flow sets inside them.
double FullGlyphAdvancePoints(BlockMember member, int h);
double FullLineStepPoints(BlockMember member, int h);

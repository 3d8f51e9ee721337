#pragma once
#include <QString>

#include "print/PageFrame.h"
#include "styles/a3ou/A3OuFrameValues.h"

// The element names of the spread styles' generation header.
namespace frame_element {
inline const FrameElementName kSpreadHeaderTopErase{QStringLiteral("spread header top band erase")};
inline const FrameElementName kSpreadHeaderNameErase{QStringLiteral("spread header name band erase")};
inline const FrameElementName kSpreadHeaderLine{QStringLiteral("spread header line")};
inline const FrameElementName kSpreadHeaderBox{QStringLiteral("spread header box")};
inline const FrameElementName kSpreadHeaderText{QStringLiteral("spread header text")};
}  // namespace frame_element

// Where a generation header of the generation and family styles stands.
struct A3OuSpreadHeaderPlace {
  int x = 0;               // the running x it is drawn at (0: a fresh side)
  int generation = 0;
  int firstPageState = 0;  // the run's: 1 when the branch-name column stands on this side
  bool openColumn = false; // [CONTENT] PRINT_GENE: an open column between two lines, else a black box
  int leftThreshold = 0;   // left + the body glyph + LEFT_DIFFER + 50
  int glyphHeight = 0;     // the header glyph's height, points
  QString text;            // "十五世"
};

// The header and what it leaves: the x the next block starts from and the
// run's first-page state (2 once a header stood beside the branch column).
struct A3OuSpreadHeader {
  PageFrame frame;
  int nextX = 0;
  int firstPageState = 0;
};

// The header column of a new generation at the running x, in the spread's
// long-line form or, with 短线, filling one short-line slot.
A3OuSpreadHeader A3OuSpreadGenerationHeader(const A3OuFrameValues& v, const A3OuSpreadHeaderPlace& place);

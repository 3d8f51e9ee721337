#pragma once
#include <QString>
#include <vector>

#include "print/PrintRX.h"
#include "print/RecordingDevice.h"

// The horizontal block members, as the tests call them.
using BlockRoutine = int (CPrintRX::*)(int, int, int, int, QString, unsigned char*, QString*, int,
                                       int, int, int);

// What one call of a block member handed back.
struct BlockOutcome {
  int result = 0;
  unsigned char overflow = 7;  // as the caller left it until the member sets it
  QString remainder = QStringLiteral("untouched");
};

// The drawn glyphs line by line, each line as "y:glyphs" (y as recorded),
// lines apart by a space: "600:一二 750:三".
QString LinesOf(const std::vector<RecordedCall>& texts);
// The x of each drawn glyph.
std::vector<double> XsOf(const std::vector<RecordedCall>& texts);

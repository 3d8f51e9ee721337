#pragma once
#include <QString>
#include <functional>

class CPrintRX;

// A horizontal text block flow of the print surface, with the arguments and
// result of CPrintRX::FlowTextBlock: the block layouts take theirs as a value
// so that the layout's numbers can be checked without setting glyphs.
using OuTextBlockFlow = std::function<int(CPrintRX& rx, int x, int y, int w, int h, const QString& text,
                                          unsigned char* overflow, QString* remainder, int bottom, int perLine,
                                          int nw, int nh)>;

// CPrintRX::FlowTextBlock: glyph cells set from the top left of each line,
// drawn in the printer form on either face.
OuTextBlockFlow OuFlowTextBlock();

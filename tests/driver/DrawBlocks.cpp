/*
 * Makes the print surface's horizontal text block routines callable by name. Block wraps a member
 * pointer in a function that reads the arguments by position, calls the routine on the call's
 * surface and passes what comes back to Report. The routines share one parameter list, so one
 * adapter and one signature serve them; PdfFlowTextBlockSu takes one integer more and has its own
 * lambda.
 */
#include "DrawRoutine.h"

// The horizontal text block routines of the print surface. Arguments as the
// routines take them, less the two they hand back through (printed as the
// results overflow and remainder): X Y W H TEXT BOTTOM PER_LINE NW NH, and
// DIRECTION last for PdfFlowTextBlockSu.
namespace {

using BlockRoutine = int (CPrintRX::*)(int, int, int, int, QString, unsigned char*, QString*, int,
                                       int, int, int);

// Prints overflow and remainder before the return value, while the flow adapters in the other
// files print the result first.
void Report(DrawCall& c, int result, unsigned char overflow, const QString& remainder) {
  c.Result(QStringLiteral("overflow"), static_cast<long long>(overflow));
  QString shown = remainder;  // on one line
  // Line ends become visible escapes, so a remainder of 甲, a line feed and 乙 is shown as 甲\n乙 and
  // the result keeps to its single line.
  shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
  c.Result(QStringLiteral("remainder"), shown);
  c.Result(QStringLiteral("result"), static_cast<long long>(result));
}

// The member pointer is captured by value because the returned function runs after Block has
// returned.
DrawFunction Block(BlockRoutine routine) {
  return [routine](DrawCall& c) {
    // Both start cleared, so a routine that writes neither reports overflow 0 and an empty
    // remainder.
    unsigned char overflow = 0;
    QString remainder;
    const int result = (c.surface.*routine)(c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4),
                                            &overflow, &remainder, c.Int(5), c.Int(6), c.Int(7),
                                            c.Int(8));
    Report(c, result, overflow, remainder);
  };
}

// Nine letters for indexes 0 to 8, with the s at index 4 matching Text(4) in Block. The compiler
// checks the pointer type but not these letters, so the two must be changed together.
constexpr const char* kBlockSignature = "iiiisiiii";

DRAW_ROUTINE("FlowTextBlock", kBlockSignature, Block(&CPrintRX::FlowTextBlock));
DRAW_ROUTINE("FlowTextBlockGua", kBlockSignature, Block(&CPrintRX::FlowTextBlockGua));
DRAW_ROUTINE("FlowTextBlockPdf", kBlockSignature, Block(&CPrintRX::FlowTextBlockPdf));
DRAW_ROUTINE("FlowTextBlockBold", kBlockSignature, Block(&CPrintRX::FlowTextBlockBold));
DRAW_ROUTINE("FlowTextBlockSpaced", kBlockSignature, Block(&CPrintRX::FlowTextBlockSpaced));
DRAW_ROUTINE("FlowTextBlockSu", kBlockSignature, Block(&CPrintRX::FlowTextBlockSu));
DRAW_ROUTINE("FlowTextBlockSu2", kBlockSignature, Block(&CPrintRX::FlowTextBlockSu2));
DRAW_ROUTINE("FlowTextBlockSu2B", kBlockSignature, Block(&CPrintRX::FlowTextBlockSu2B));
DRAW_ROUTINE("FlowTextBlockPage", kBlockSignature, Block(&CPrintRX::FlowTextBlockPage));
DRAW_ROUTINE("FlowTextBlockPage2", kBlockSignature, Block(&CPrintRX::FlowTextBlockPage2));
DRAW_ROUTINE("FlowTextBlockSuJp", kBlockSignature, Block(&CPrintRX::FlowTextBlockSuJp));
DRAW_ROUTINE("FlowTextBlockEp2", kBlockSignature, Block(&CPrintRX::FlowTextBlockEp2));
DRAW_ROUTINE("FlowTextBlockWide", kBlockSignature, Block(&CPrintRX::FlowTextBlockWide));
DRAW_ROUTINE("PdfFlowTextBlock", kBlockSignature, Block(&CPrintRX::PdfFlowTextBlock));
DRAW_ROUTINE("PdfFlowTextBlockSu", "iiiisiiiii", [](DrawCall& c) {
  unsigned char overflow = 0;
  QString remainder;
  const int result = c.surface.PdfFlowTextBlockSu(c.Int(0), c.Int(1), c.Int(2), c.Int(3),
                                                  c.Text(4), &overflow, &remainder, c.Int(5),
                                                  c.Int(6), c.Int(7), c.Int(8), c.Int(9));
  Report(c, result, overflow, remainder);
});

}  // namespace

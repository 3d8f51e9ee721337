/*
 * Gives callers one function per Ou-style flow. Each packs the shared arguments with OuArgs, adds
 * the extra fields its flow takes, and passes them with a FlowId to OuEntry, which runs the flow
 * and writes the outputs. Extra fields an entry does not set keep the defaults of FlowArgs. As a
 * refused text leaves the outputs untouched, a caller should set them before the call.
 */
#include "flows/OuFlows.h"

#include "flows/RunFlow.h"

// Thin entries over RunFlow. A refused text leaves the outputs as they were.

namespace {

// Positional like the fields of FlowArgs, so the order must be kept. Extras such as the fold or
// page width are set by name afterwards.
FlowArgs OuArgs(int x, int y, int columnStep, int perColumn, QString text, int glyphWidth,
                int glyphStep, int limitX) {
  return FlowArgs{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
}

// `Overflow` is bool (stopped or not) or int (the code).
template <typename Overflow>
int OuEntry(CPrintRX& rx, FlowId id, FlowArgs args, Overflow* overflow, QString* remainder) {
  // The type of the overflow pointer picks the form of the output, so an entry chooses between
  // flag and code just by its parameter type.
  return OutputsUnlessRefused(RunFlow(rx, id, std::move(args)), overflow, remainder);
}

}  // namespace

// Relies on the parameter names of each entry and moves the text out, so an entry may use it only
// once and must not read the text afterwards.
#define OU_ARGS_PASSED x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX

int FlowVerticalTextOu(CPrintRX& rx, CLANBOOK_OU_ARGS) {
  (void)reserved;
  (void)topTextSize;
  return OuEntry(rx, FlowId::Ou, OuArgs(OU_ARGS_PASSED), overflow, remainder);
}

int FlowVerticalTextOuSmall(CPrintRX& rx, CLANBOOK_OU_ARGS) {
  (void)reserved;
  (void)topTextSize;
  return OuEntry(rx, FlowId::OuSmall, OuArgs(OU_ARGS_PASSED), overflow, remainder);
}

// The overflow is an int here and receives the code. The unnamed pointer and the int before
// foldWidth are not read.
int FlowVerticalTextOuFold(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                           QString text, int glyphWidth, int glyphStep, int* overflow,
                           QString* remainder, void*, int limitX, int, int foldWidth) {
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.foldWidth = foldWidth;
  return OuEntry(rx, FlowId::OuFold, std::move(a), overflow, remainder);
}

int FlowVerticalTextOuPlain2(CPrintRX& rx, CLANBOOK_OU_ARGS, int growColumn) {
  (void)reserved;
  (void)topTextSize;
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  // The one extra this flow passes on; the figure fields stay at their defaults.
  a.growColumn = growColumn;
  return OuEntry(rx, FlowId::OuPlain2, std::move(a), overflow, remainder);
}

int FlowVerticalTextOuPlainFixed(CPrintRX& rx, CLANBOOK_OU_ARGS, int growColumn,
                                 int figureHeight) {
  (void)reserved;
  (void)topTextSize;
  // Passes a figure height but no figureChars, which stays at its default. FlowVerticalTextOuPlain
  // sets both.
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.growColumn = growColumn;
  a.figureHeight = figureHeight;
  return OuEntry(rx, FlowId::OuPlainFixed, std::move(a), overflow, remainder);
}

int FlowVerticalTextOuPlain(CPrintRX& rx, CLANBOOK_OU_ARGS, int growColumn, int figureChars,
                            int figureHeight) {
  (void)reserved;
  (void)topTextSize;
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.growColumn = growColumn;
  a.figureChars = figureChars;
  a.figureHeight = figureHeight;
  return OuEntry(rx, FlowId::OuPlain, std::move(a), overflow, remainder);
}

// Takes the extras of FlowVerticalTextOuPlain and a page width, and reports the overflow as a
// code.
int FlowVerticalTextOu2Plain(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                             QString text, int glyphWidth, int glyphStep, int* overflow,
                             QString* remainder, void*, int limitX, int, int growColumn,
                             int figureChars, int figureHeight, int pageWidth) {
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.growColumn = growColumn;
  a.figureChars = figureChars;
  a.figureHeight = figureHeight;
  a.pageWidth = pageWidth;
  return OuEntry(rx, FlowId::Ou2Plain, std::move(a), overflow, remainder);
}

int FlowVerticalTextOu2(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                        int glyphWidth, int glyphStep, int* overflow, QString* remainder, void*,
                        int limitX, int, int pageWidth) {
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.pageWidth = pageWidth;
  return OuEntry(rx, FlowId::Ou2, std::move(a), overflow, remainder);
}

// Has the same arguments as FlowVerticalTextOu2 and differs only in the FlowId, so a change to one
// signature or its packing usually belongs in both.
int FlowVerticalTextOu2Alt(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                           QString text, int glyphWidth, int glyphStep, int* overflow,
                           QString* remainder, void*, int limitX, int, int pageWidth) {
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.pageWidth = pageWidth;
  return OuEntry(rx, FlowId::Ou2Alt, std::move(a), overflow, remainder);
}

int FlowVerticalTextOuFixedFont(CPrintRX& rx, CLANBOOK_OU_ARGS) {
  (void)reserved;
  (void)topTextSize;
  // No extras are set, so this entry differs from FlowVerticalTextOu and FlowVerticalTextOuSmall
  // by its FlowId alone.
  return OuEntry(rx, FlowId::OuFixedFont, OuArgs(OU_ARGS_PASSED), overflow, remainder);
}

#undef OU_ARGS_PASSED

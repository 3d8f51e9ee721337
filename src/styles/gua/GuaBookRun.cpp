/*
 * Prints the book of one start member's descendants, from opening the surface to the closing of
 * the run. `PrintBook` prepares the settings and then calls `RunPrepared`, which sorts the
 * descendants by generation and gives each block's heads to a placement object. The placement
 * calls back for frames, index entries and placed texts, and these callbacks fill the result and
 * the page records. They refer to locals of `RunPrepared`, so the placement must not outlive that
 * call.
 */
#include "styles/gua/GuaBookRun.h"


#include "booktext/BookText.h"
#include "booktext/PageMaps.h"
#include "booktext/PrintRecord.h"
#include "pages/BookRun.h"
#include "pages/BookRunSurface.h"
#include "pages/BookSurface.h"
#include "platform/MessageService.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/gua/GuaFrameInputs.h"
#include "styles/gua/GuaFrames.h"
#include "styles/gua/GuaGenerationWalk.h"
#include "styles/gua/GuaOutputSettings.h"
#include "styles/gua/GuaPlacement.h"

namespace {

// Gives 0 when the item names no known member or his generation is not a number.
int StartMemberGeneration(const GenealogyData& tree, const TreeItem* item) {
  const struInfo* member = tree.FindMember(tree.GetItemMemberName(item->text));
  return member ? member->gene.trimmed().toInt() : 0;
}

}  // namespace

bool GuaBookRun::OpenSurface() {
  // The book holds the start member's descendants: without a child he
  // gives none, which is said before a printer is asked for.
  const TreeItem* start = GuaStartItem(tree_);
  // The comma runs the refusal message first and then returns false.
  if (!start || !start->firstChild) return RefuseEmptyBookRun(), false;
  return BookRun(rx_, tree_, printerOpen).OpenSurface();
}

int GuaBookRun::SurfaceDpi() const {
  // An open surface's resolution is used only when its kind matches the current PDF setting. With
  // a PDF surface open at 720 and the setting since turned to the printer, the two sides differ
  // and the answer is 600, not 720.
  if (rx_.dpi > 0 && (rx_.outputMode == 1) == (tree_.Config().m_nPrintPdf != 0)) return rx_.dpi;
  return tree_.Config().m_nPrintPdf != 0 ? 720 : 600;
}

GuaRunResult GuaBookRun::PrintBook(GuaOutputSettings& settings) {
  // The sizes are saved for the surface the print opens.
  return BookRun(rx_, tree_, printerOpen)
      .Run<GuaRunResult>([&](const auto&) { return settings.PrepareRun(SurfaceDpi(), [this] { return OpenSurface(); }); },
                         [&] { return RunPrepared(settings); });
}

GuaRunResult GuaBookRun::RunPrepared(GuaOutputSettings& settings) {
  GuaRunResult result;
  const GuaLayoutValues& v = settings.layout;
  const bool pdf = tree_.Config().m_nPrintPdf != 0;
  // A copy for the whole run: the surface, the member pages, the blocks and the frames are all
  // given this one.
  const PrintConfig config = tree_.Config();
  ConfigureBookSurface(rx_, config, v.fontFace, v.memberSpacing, v.bodyFontSize);
  // This print's index entries replace the last print's.
  CPageMaps maps(pageRecords, tree_);
  // Must come before the blocks are placed, since placing them adds the new entries. A run without
  // member pages leaves the earlier entries alone.
  if (v.memberPages) maps.ClearIndexPages();

  PrintRecordMap map;
  GuaItemsByGeneration items;
  const TreeItem* start = GuaStartItem(tree_);
  FillGuaGenerationMap(tree_, start, map, &items);

  BookPageSequence sequence(v.firstPageNumber, v.frontFirst);
  sequence.StartRun(rx_);
  const GuaBlockKind kind = GuaBlockKindFor(v, pdf);
  const CBookText pages(tree_, config, &pageRecords);
  GuaBlockContext context{rx_, tree_, v, config, kind, sequence.pageCounter,
                          [&pages](const QString& member, int generation) {
                            // `GetMemberPage` takes the generation first and as text, the reverse
                            // of the order the block context passes them in.
                            return pages.GetMemberPage(QString::number(generation), member);
                          }};
  // A PDF file is one document; a printer gets one or a job a page.
  const bool single = pdf || BookSingleDocument(config);
  GuaPlacement placement(context, sequence, single);
  placement.pageStarted = pageStarted;
  placement.lastGeneration = v.lastGeneration;
  const GuaFrameInputs frameInputs = GuaFrameInputsOf(v, tree_, config, SurfaceDpi());
  placement.headingsFoot = GuaHeadingsFoot(frameInputs, GuaFrameBodyOf(frameInputs));
  placement.frame = [&](bool front, int g0) {
    // Without a `drawFrame` hook the standard frame is drawn; with one, the hook draws instead.
    // Both ways log one entry under the current page index.
    if (!drawFrame) {
      const GuaFrameDrawn drawn = DrawGuaPageFrame(rx_, frameInputs, front, g0, sequence.PrintedPageNumber());
      result.frames.push_back(BookFrameLogEntry::Drawn(sequence.PageIndex(), drawn.routine, drawn.pageText));
      return;
    }
    GuaFrameRequest page{rx_, v, config, kind, pdf, front, g0, sequence.pageCounter, sequence.PrintedPageNumber(), {}};
    const QString routine = drawFrame(page);
    // The request is a named local because its page text is read again here, after the hook has
    // returned.
    result.frames.push_back(BookFrameLogEntry::Drawn(sequence.PageIndex(), routine, page.pageText));
  };
  placement.indexEntry = [&maps](const QString& member, int page) { maps.AddIndexEntry(member, page); };
  placement.textPlaced = [&](const GuaPlacedText& text) { result.texts.push_back({sequence.PageIndex(), text}); };

  // The single document is opened once, ahead of the first block; otherwise the placement, which
  // was given the same flag, has no document open yet.
  if (single) rx_.StartDoc();
  if (start) {
    const int first = StartMemberGeneration(tree_, start);
    placement.startGeneration = first;
    // The block starts run from the start member's own generation, so a 0 from the lookup would be
    // taken as the first generation here.
    for (const int g0 : GuaBlockStarts(first, v.lastGeneration, v.fiveGenerations)) {
      // Checked before each block, so an aborted run places no further block but still goes on to
      // the ending below.
      if (sequence.aborted) break;
      const auto heads = items.find(g0);
      // A starting generation with no members in the map is passed over.
      if (heads != items.end()) placement.PrintBlock(heads->second, g0);
    }
  }
  // The page index's two-book columns read this print's index entries.
  if (v.memberPages) result.pageRecords = earlier_.WithRunPages(pageRecords, QStringLiteral("gua"), tree_);
  BookRunEnding ending;
  ending.pdf = pdf;
  ending.showStatus = showStatus;
  // Reached on every path, also with no start member or after an abort. Whether a page is still
  // open is asked of the placement at this point, after the last block.
  BookRun(rx_, tree_, printerOpen).Finish(placement.PageOpen(), sequence, ending, result);
  return result;
}

#include "styles/a3su/A3SuLineageRun.h"

#include <utility>

#include "booktext/PageMaps.h"
#include "flows/MemberFlowServices.h"
#include "pages/PdfPageGround.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/a3su/A3SuBookRun.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuOutputSettings.h"
#include "vertical/SuColumnGeometry.h"
#include "vertical/SuLayoutContext.h"

A3SuLineageRun::A3SuLineageRun(const GenealogyData& tree, const A3SuOutputSettings& settings, bool pdf, bool typesetPass,
                               PrintSetMap& records)
    : tree_(tree),
      frameValues_(A3SuLineageFrameValuesOf(settings, tree)),
      startPage_(settings.layout.startPageNumber),
      records_(records) {
  frameValues_.base.pdf = pdf;
  const A3SuLayoutValues& v = settings.layout;
  CPrintRecorder::Setup setup;
  setup.on = Chosen(settings) && !typesetPass && tree.Config().m_nPrintPage == 1;
  setup.startPage = v.startPageNumber;
  setup.frontDate = settings.form.Text(kA3SuFrontDate);
  setup.hallName = settings.form.Text(kA3SuHallName);
  recorder_ = std::make_unique<CPrintRecorder>(records, tree, tree.Config(), setup);
  state->recorder = recorder_.get();
  state->junctionMarks = settings.form.Checked(kA3SuLineageOption);
  // The walk keeps clear of the fold band the frame draws.
  state->fold = frameValues_.base.sheet.foldHalf;
}

bool A3SuLineageRun::Chosen(const A3SuOutputSettings& settings) { return settings.form.Checked(kA3SuLineageStyle); }

void A3SuLineageRun::ShapeBands(SuColumnGeometry& g) {
  g.textBandSlack = 2;
  g.lineBandSlack = 2;
  g.siblingLineAbove = kA3SuLineageSiblingLineAbove;
  g.columnTopOffset = 35;
  g.suPos = 0;
}

void A3SuLineageRun::Begin() {
  recorder_->Begin();
  state->currentNativePlace.clear();
}

void A3SuLineageRun::RecordPages(BookPageRecords& pages) const {
  if (!recorder_->On()) return;
  CPageMaps maps(pages, tree_);
  // One index entry a member: the last generation of a block heads the next
  // block again, and he keeps the page of his first column.
  for (const auto& [member, records] : records_)
    for (const struInfo_print& r : records)
      if (r.name_status == QStringLiteral("1")) {
        maps.RecordMemberPage(member, r.page.toInt());
        break;
      }
}

void A3SuLineageRun::StartBlock() {
  recorder_->Scratch().Clear();
  state->pending = A3SuLineageState::Break::None;
  state->afterFold = false;
}

void A3SuLineageRun::InstallFrames(CPrintRX& surface, SuRunHooks& hooks, const SuRunState& run, std::vector<BookFrameLogEntry>& frames) {
  // A lineage side holds thousands of glyph cells: grounding it white as it
  // opens keeps the PDF surface's page region one rectangle.
  hooks.pageStarted = [started = std::move(hooks.pageStarted), &surface](int printedPage) {
    GroundPdfPage(surface);
    return !started || started(printedPage);
  };
  hooks.renderPage = [this, &run, &frames](CPrintRX& rx, const SuPageHead& head) {
    const bool full = std::exchange(state->fullFrameNext, false);
    const int sheet = run.sequence.PageIndex();
    const auto generationName = [this](int g) {
      auto found = generationNames_.find(g);
      if (found == generationNames_.end()) found = generationNames_.emplace(g, tree_.QueryGenerationName(g)).first;
      return found->second;
    };
    const A3SuLineageSheet page = A3SuLineageSheetOf(tree_, full, head.blockStart, head.rootName,
                                                     state->currentNativePlace, sheet, startPage_, generationName);
    // The labels are centred in their boxes by the glyph width the surface measures.
    frameValues_.base.su.glyphWidth = [&rx](int size) { return rx.GlyphWidth(size); };
    const A3SuLineageFrame frame = A3SuLineageFrameOf(frameValues_, page);
    frameValues_.base.su.glyphWidth = [](int) { return 0; };
    state->headerWidth = frame.headerWidth;
    state->headerColumns = frame.headerColumns;
    state->headerLeft = frame.headerLeft;
    DrawPageFrame(rx, frame.frame, MemberFlowServices());
    frames.push_back(BookFrameLogEntry::OfBlock(sheet, A3SuLineageFrameOperation(full, frameValues_.base.pdf), head.blockStart));
    // One number a sheet, going up the fold.
    if (const FrameElement* number = frame.frame.Find(frame_element::kA3SuFoldPageText))
      if (const auto* text = std::get_if<FrameText>(&number->shape)) frames.back().pageText = text->text;
  };
}

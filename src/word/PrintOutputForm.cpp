/*
 * Collects the settings of a print dialog and, on Output, picks the document class that belongs to
 * the mode. Load sets the starting values and SetByLabel replaces them by control label. Output
 * then bundles the tree and the name of the open genealogy into one source for the document
 * classes. Only the generation range document outlives a single output; the others are built, used
 * and dropped.
 */
#include "word/PrintOutputForm.h"

#include "booktext/FormGenerations.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/TreeListData.h"
#include "word/BranchBiographies.h"
#include "word/CoupleTableDocument.h"
#include "word/FiveGenerationTables.h"
#include "word/GenerationListDocument.h"
#include "word/GenerationRangeDocument.h"
#include "word/PlainMemberList.h"
#include "word/ThreeGenerationTables.h"

// Only a reference to the tree is kept, so the tree must outlive the form.
PrintOutputForm::PrintOutputForm(CTreeListData& tree, int mode, QString caption)
    : mode(mode), caption(std::move(caption)), tree_(tree) {}

// Defined here, where GenerationRangeDocument is a complete type: the header only declares it, and
// unique_ptr cannot delete an incomplete type.
PrintOutputForm::~PrintOutputForm() = default;

void PrintOutputForm::Load() {
  startLine = QStringLiteral("1");
  tableCount = QStringLiteral("15");
  // In other modes, or with no genealogy open, both generation edits keep what they held.
  if (mode == 2 && tree_.IsGenealogyOpen()) {
    CTreeListData::GeneRange range = tree_.GetGeneRange();
    startGeneration = std::move(range.lowest);
    endGeneration = std::move(range.highest);
  }
}

bool PrintOutputForm::SetByLabel(const QString& label, const QString& value) {
  const std::pair<const char*, QString*> texts[] = {{"起始世代", &startGeneration},
                                                    {"结束世代", &endGeneration},
                                                    {"起始世系", &startLine},
                                                    {"模板表格数", &tableCount}};
  for (const auto& [name, field] : texts)
    if (label == QString::fromUtf8(name)) {
      *field = value;
      return true;
    }
  const std::pair<const char*, bool*> boxes[] = {
      {"输出排行", &chart.withRank}, {"输出日期", &chart.withDates}, {"输出描述信息", &descriptions}};
  for (const auto& [name, field] : boxes)
    if (label == QString::fromUtf8(name)) {
      *field = WToI(value) != 0;
      return true;
    }
  return false;
}

QString PrintOutputForm::Output() {
  const WordDocumentSource source{tree_, tree_.GenealogyName()};
  switch (mode) {
    case 1: return PlainMemberList(source).WriteDocument();
    case 2:
      // A generation that is no whole number in the forms' range is refused
      // as in every other print form; without a genealogy the document
      // itself says what is missing.
      if (tree_.IsGenealogyOpen())
        if (const QString refusal = GenerationTextsRefusal(startGeneration, endGeneration); !refusal.isEmpty()) {
          ShowMessage(refusal);
          return {};
        }
      // Created at the first accepted output and reused afterwards; only the two generation
      // numbers change between runs.
      if (!range_) range_ = std::make_unique<GenerationRangeDocument>(source);
      return range_->WriteDocument(WToI(startGeneration), WToI(endGeneration));
    case 3: return CoupleTableDocument(source).WriteDocument();
    case 4: return ThreeGenerationTables(source).WriteDocument();
    case 5: return FiveGenerationTables(source).WriteDocument();
    case 6: return WriteLineageTextChart(tree_, chart);
    // Both edits go on as text, unlike the generations of mode 2, which are converted here.
    case 7: return GenerationListDocument(source).WriteDocument(startLine, tableCount);
    case 8: return BranchBiographies(source).WriteDocument();
    default: return {};
  }
}

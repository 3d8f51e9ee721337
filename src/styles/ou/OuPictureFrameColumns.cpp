#include "styles/ou/OuPictureFrameColumns.h"

#include <algorithm>
#include <cmath>

#include "booktext/BookText.h"
#include "pages/GlyphWidthPoints.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "store/TextConvert.h"
#include "oucolumns/OuColumnContext.h"
#include "oucolumns/OuLayoutValues.h"
#include "styles/ou/OuNameBand.h"
#include "styles/ou/OuNameColumns.h"
#include "styles/ou/OuTitleColumns.h"

namespace {

// Text drawn red on either face while it lives.
class RedText {
 public:
  explicit RedText(CPrintRX& rx) : rx_(rx), before_(rx.GetDC()->SetTextColor(QColor(255, 0, 0))) {
    if (rx_.outputMode == 1) rx_.PdfSetColor(1, 0, 0, 0);
  }
  ~RedText() {
    rx_.GetDC()->SetTextColor(before_);
    if (rx_.outputMode == 1) rx_.PdfSetColor(0, 0, 0, 0);
  }
  RedText(const RedText&) = delete;
  RedText& operator=(const RedText&) = delete;

 private:
  CPrintRX& rx_;
  QColor before_;
};

// The room between the address's column and the generation label's, points.
constexpr int kLabelColumnGap = 6;

}  // namespace

void DrawMemberNameColumnTaboo(const OuColumnContext& c, const QString& name, const QString& text,
                               OuColumnSlot& slot) {
  const OuLayoutValues& v = c.values;
  const int titleEnd = DrawMemberTitleColumnTaboo(c, name, slot.x, slot.front);
  const int columnX = CustomerEntryAt(c, slot).x;
  const bool pdf = c.rx.outputMode == 1;
  // The taboo mark 讳, small and red, stands over the name in the name's
  // column; the name under it, and the text under the name.
  const int markSize = int(v.nameFontSize * 0.6);
  // The mark begins under the member's title, which runs down from the top
  // margin beside the name's column.
  const int markY = std::max(v.topBarPos + 10, titleEnd + 2);
  {
    const RedText red(c.rx);
    c.draws.face(c.rx, columnX - 15, markY, v.columnSpacing, v.columnChars, c.DisplayForm(QStringLiteral("讳")),
                 markSize, pdf ? markSize : int(markSize * 1.5), c.config.m_strNameFont);
  }
  // The name's first cell begins 2 points under the mark's, however far a
  // large PDF glyph's cell reaches above its column's y.
  const int nameSize = int(v.nameFontSize * 1.5);
  const double markEnd =
      markY + OuNameColumnCellTop(markSize, pdf) + OuCustomerNameStep(markSize, pdf);
  const int nameY = int(std::ceil(markEnd + 2 - OuNameColumnCellTop(nameSize, pdf)));
  DrawNameOverText(c, name, text, slot, {.nameY = nameY, .nameSize = nameSize, .bandRule = 0, .flow = c.draws.ouFixedFont});
}

void DrawGenerationLabelColumn(const OuColumnContext& c, OuColumnSlot& slot, int generation) {
  const OuLayoutValues& v = c.values;
  int columnX = slot.x == 0 ? c.StartX(slot.front) + 16 : slot.x - kOuLabelColumnStep;
  const CBookText words(c.tree, c.config);
  const QString label =
      (words.FormatGenerationLabel(generation) + u' ' + EscapeMarkupData(c.tree.QueryGenerationName(generation)))
          .trimmed();
  const QString& face = c.config.m_strTitleFont;
  const auto column = [&](const QString& text) {
    // On paper the glyphs step 1.5 x their size, as the name's do: a step
    // of the size alone would set them on each other.
    c.draws.face(c.rx, columnX, v.topBarPos + 10, v.columnSpacing, v.columnChars, c.DisplayForm(text),
                 v.nameFontSize, c.rx.outputMode == 1 ? v.nameFontSize : int(v.nameFontSize * 1.5), face);
  };
  // The run's first generation has the book's address in a column of its
  // own right of the label: a glyph's width and the column gap apart, so
  // that neither stands on the other however small the gap between text
  // columns, and the label where the members' columns reckon it.
  if (generation == v.startGeneration && !v.address.trimmed().isEmpty()) {
    column(EscapeMarkupData(v.address.trimmed()));
    columnX -= std::max(v.columnSpacing, FullWidthGlyphPoints(v.nameFontSize, c.rx.dpi) + kLabelColumnGap);
  }
  column(label);
  slot.x = columnX;
}

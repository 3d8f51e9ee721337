#include "styles/ou/OuPictureFrameColumns.h"

#include "booktext/BookText.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "store/TextConvert.h"
#include "oucolumns/OuColumnContext.h"
#include "oucolumns/OuLayoutValues.h"
#include "styles/ou/OuNameColumns.h"
#include "styles/ou/OuTitleColumns.h"

void DrawMemberNameColumnTaboo(const OuColumnContext& c, const QString& name, const QString& text,
                               OuColumnSlot& slot) {
  const OuLayoutValues& v = c.values;
  DrawMemberTitleColumnTaboo(c, name, slot.x, slot.front);
  const auto [columnX, textY] = CustomerEntryAt(c, slot);
  const int markSize = int(v.nameFontSize * 0.6);
  const int nameSize = int(v.nameFontSize * 1.5);
  const QString& face = c.config.m_strNameFont;
  c.draws.face(c.rx, columnX - 15, v.topBarPos + 10, v.columnSpacing, v.columnChars,
               c.DisplayForm(QStringLiteral("{讳}")), markSize, markSize, face);
  QString printed = c.ColumnName(name);
  if (printed.endsWith(u'T')) printed.chop(1);
  c.draws.face(c.rx, columnX - 15, v.topBarPos + 10 + c.rx.GlyphHeight(markSize) + 2, v.columnSpacing,
               v.columnChars, c.DisplayForm(printed), nameSize, nameSize, face);
  const int lastX = OutputsUnlessRefused(
      c.draws.ouFixedFont(c.rx, {.x = columnX - 11, .y = textY, .columnStep = v.columnSpacing,
                                 .perColumn = v.columnChars, .text = text, .glyphWidth = v.bodyFontSize,
                                 .glyphStep = v.bodyFontSize, .limitX = c.FlowLimit(slot.front)}),
      &slot.more, &slot.remainder);
  const bool longName = WideToUtf8(c.PlainPrintName(name)).size() > 8;
  slot.x = longName && lastX > columnX - 35 ? lastX - 10 : lastX;
}

void DrawGenerationLabelColumn(const OuColumnContext& c, OuColumnSlot& slot, int generation) {
  const OuLayoutValues& v = c.values;
  const int columnX = slot.x == 0 ? c.StartX(slot.front) + 16 : slot.x - 40;
  const CBookText words(c.tree, c.config);
  QString label = words.FormatGenerationLabel(generation) + u' ' + EscapeMarkupData(c.tree.QueryGenerationName(generation));
  label = label.trimmed();
  if (generation == v.startGeneration && !v.address.trimmed().isEmpty())
    label = EscapeMarkupData(v.address.trimmed()) + u'T' + label;
  c.draws.face(c.rx, columnX, v.topBarPos + 10, v.columnSpacing, v.columnChars, c.DisplayForm(label),
               v.nameFontSize, v.nameFontSize, c.config.m_strTitleFont);
  slot.x = columnX;
}

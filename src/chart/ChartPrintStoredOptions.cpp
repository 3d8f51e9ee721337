/*
 * Joins the stored print values with the genealogy's chart fonts, set after the read because the
 * key table has no row for them.
 */
#include "chart/ChartPrintStoredOptions.h"

#include "store/PrintHeadings.h"
#include "store/TreeListData.h"

ChartPrintSettings StoredChartPrintSettings(const CTreeListData& tree) {
  ChartPrintSettings settings = ChartPrintSettings::Read();
  ChartFonts fonts;
  tree.LoadChartFonts(&fonts);
  settings.fontFace = fonts.font;
  settings.spouseFontFace = fonts.spouseFont;
  settings.rankFontFace = fonts.rankFont;
  return settings;
}

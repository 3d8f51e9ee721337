#pragma once
#include <QStringList>

// The driver settings the A3 Su book's end-to-end prints share.

// The A3 frame's print settings as 普通设置 writes them, page records on.
inline QStringList A3SuFramePrintKeys() {
  return {"PRINT.BENAME_WIDTH=28",    "PRINT.DATE_WIDTH=18",         "PRINT.TANG_WIDTH=28",
          "PRINT.GENE_FONT_WIDTH=14", "PRINT.BENAME_WORD_DIFFER=62", "PRINT.BENAME_HEIGHT=46",
          "PRINT.LINE_CONTENT=1.6",   "PRINT.FISH=0",                "PRINT.ELLIPSE=1",
          "PRINT.TEXT_POS=0",         "CONTENT.PRINT_PAGE=1"};
}

// The fish tail and the hall name where 普通设置 places them for the
// fixture's headings (4 and 3 glyphs: 79 and 222 mm). A fresh form places
// them for empty headings, where the typed title would run into the fish
// tail and the hall name off the sheet.
inline QStringList A3SuHeadingPlaces() { return {"鱼尾位置=79", "堂号位置=222"}; }

#pragma once
#include <QString>

#include "store/PrintHeadings.h"

class CTransaction;

// A genealogy's stored headings and chart faces written as part of a larger
// unit (settings saved with their key.ini keys): the set replaced, no message.
bool WritePrintHeadingRows(CTransaction& tx, const QString& genealogy, const PrintHeadings& headings);
bool WriteChartFontRows(CTransaction& tx, const QString& genealogy, const ChartFonts& fonts);

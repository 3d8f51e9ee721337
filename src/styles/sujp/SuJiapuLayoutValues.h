#pragma once
#include <QList>
#include <QString>
#include <utility>

#include "pages/BookGeometry.h"

class PrintSettingsForm;

// What a printing-house book run reads of the form, taken as the user left
// it when the command started. Lengths are points (millimetres x 72 / 25.4,
// truncated towards zero); sizes are half device units of the print surface
// (points x dpi / 72 / 2, truncated); counts are whole numbers. The layout
// and the frames read only these, never the form.
struct SuJiapuLayoutValues {
  // The sheet: one page of the surface, folded down its middle. One frame
  // across both halves: both margins are its left edge, the width both
  // halves', the foot the top + 页面高度.
  BookGeometry geometry;
  int fishWidth = 0;   // half the width of the fold band
  int rightLimit = 0;  // the margin + width - 45
  // The fold's texts.
  int fishPos = 0;
  int hallPos = 0;
  int bookNamePos = 0;
  int bookNameSpacing = 0;
  int volumeWidth = 0;
  int volumeHeight = 0;
  int branchFontSize = 0;  // typed like a length and kept so
  int juanTable = 0;       // 栏数, typed like a length; never 0
  // The columns.
  int columnSpacing = 0;  // the step between neighbouring columns
  int linkPos = 0;
  int wordSpacing = 0;
  int vlinkPos = 0;
  int textCount = 0;  // characters per column
  // Sizes, half device units.
  int titleFontSize = 0;
  int textFontSize = 0;
  int nameFontSize = 0;
  int topTitleFontSize = 0;
  // Pages and the run.
  int firstPageNumber = 1;
  int directGenerations = 0;
  int startGene = 0;
  int endGene = 0;
  int styleChoice = 0;  // -1 when no style radio is checked
  bool pageSideCheck = true;
  bool totalGenerationCheck = false;
  bool totalSimpleCheck = false;
  bool compactCheck = false;
  bool compactGenerationCheck = false;
  bool currentNodeCheck = false;
  bool printGraphicCheck = false;
  bool romanPageCheck = false;
  int leftPageNumber = 0;
  QString fontFace;  // 字体选择: the body face
  int sizeDpi = 600;  // the resolution the sizes were read at
};

// A size of the values as a printer form takes it. The printer forms draw
// in the printer's 600 device units on a PDF page too, where the sizes are
// read at the PDF resolution (for the PDF forms, which set a fifth of a
// size in points, and for the measures taken at that resolution): handed
// on unchanged they would set their glyphs 1.2 times the printer face's.
int SuJiapuPrinterFormSize(const SuJiapuLayoutValues& values, int size);

// The form's values for a surface of `dpi` dots per inch (the sizes depend
// on it); `style` is the checked style radio.
SuJiapuLayoutValues SuJiapuLayoutFromForm(const PrintSettingsForm& form, int style, int dpi);

// What a sheet cannot be laid out with, naming the field: a column spacing
// of 0 or below, a width that leaves no room right of the margin for the
// first column, no characters per column, a page bottom at or above its top,
// a Su style's body glyph wider than the step between its columns
// ("<label>设置不正确，请修改！"). Empty when the sheet can be laid out.
QString SuJiapuLayoutRefusal(const SuJiapuLayoutValues& values);

// What keeps the style's sheet frame (the Su styles' heavier plain border
// and the Ou data frames' page digits below the foot included) from
// standing whole on a page of `pageWidth` x `pageHeight` points,
// naming the field: 页面左边距, 页面顶边距, 页面宽度, 页面高度
// ("<label>设置不正确，请修改！"). Empty when it stands on the page.
// `footPageNumbers`: the frames print their page numbers under the foot
// (the printer face's numbering 0), whose digits reach further below it.
QString SuJiapuSheetRefusal(const SuJiapuLayoutValues& values, int pageWidth, int pageHeight,
                            bool footPageNumbers = false);

// Every value as (name, text), sorted by name: integers in decimal, flags
// as 0 / 1.
QList<std::pair<QString, QString>> SuJiapuLayoutNamedValues(const SuJiapuLayoutValues& values);

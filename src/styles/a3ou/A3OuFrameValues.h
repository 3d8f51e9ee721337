#pragma once
#include <QString>

#include "pages/BookGeometry.h"
#include "pages/SpreadFrame.h"

// Everything the frames of an A3 Ou-style sheet read, as plain numbers and
// texts: the sheet's layout in points (y down), the print configuration's
// rule widths (device units of a 600-dpi printer) and glyph sizes (half
// device units), the switches, and the headings as printed (already in the
// book's script where the book asks for it).
struct A3OuFrameValues {
  // ---- Layout, points ----
  // The spread's frame: its left edge L, the reference top T (the outer
  // rule lies 68 above it), the spread's width W and its bottom B.
  BookGeometry geometry;
  int topBandY = 0;       // 顶部栏位置: y of the top-band rule of each half
  int nameBandDepth = 0;  // 名称栏位置: the name-band rule's depth below T
  int fishTailY = 0;      // F, 鱼尾位置: the upper fish tail and the texts under it
  int hallNameY = 0;      // H, 堂号位置: the hall name, the lower fish tail, fold page numbers
  int bookNameDepth = 0;  // 家谱谱名位置: the book name's depth below T
  int volumeWidth = 0;    // 卷号宽度 as a glyph width
  int volumeHeight = 0;   // 卷号高度 as a glyph height
  int frameGlyph = 0;     // 边框文本字号: the branch-name column's glyph size
  int columnChars = 0;    // 竖行显示字数: glyphs a column of the generation header
  int columnStep = 0;     // 竖行文字间距: its column step
  int firstPageNumber = 1;  // P, 起始页码

  // ---- Print configuration ----
  int lineOut = 0;    // LINE_OUT: the outer rules
  int lineInter = 0;  // LINE_INTER: the inner rules and every thin rule
  int dateGlyph = 0;  // DATE_WIDTH: the fold texts and fold page numbers
  int bookNameGlyph = 0;   // BENAME_WIDTH: the book name and the hall name
  int bookNameHeight = 0;  // BENAME_HEIGHT
  int bookNameStep = 0;    // BENAME_WORD_DIFFER: their step argument
  int foldCellGlyph = 0;   // TANG_WIDTH: the column frame's fold texts
  int generationGlyph = 0;  // GENE_FONT_WIDTH: the column frame's generation header
  // FISH: "0" the fold's border lines; "1" a lower fish tail and the border
  // lines; anything else neither.
  QString fish = QStringLiteral("0");
  bool chineseDigits = false;  // PAGE other than "0": page numbers up the fold
  bool nianNumerals = false;   // GENE_LUOMA: the 廿卅 numeral table
  bool noPageNumber = false;   // PRINT_DELETE_PAGE

  // ---- The dialog's switches ----
  bool twoPageNumbers = true;  // 页码正反面显示: a number and a fold text for each half
  bool shortLine = false;      // 短线: the short-line twin of the spread frame
  bool frontSide = true;       // 打印方式选择 is 正面
  bool leftPageNumber = false; // 左边页码: the single-number PDF spread's number on the left
  int style = 0;               // 0 普通欧式, 1 家族版式, 2 世代版式
  int startGeneration = 0;     // 起始世代

  // ---- Headings as printed ----
  QString bookName;       // 家谱名称
  QString volume;         // 卷号, as typed: it is never converted
  QString hallName;       // 堂号
  QString branchName;     // 地址: the branch-name column
  QString frontDate;      // 续修日期
  QString backDate;       // 反面日期
  QString genealogyName;  // the open genealogy's name: the column frame's fold
  QString generationWord = QStringLiteral("世");
  bool traditionalScript = false;  // FAN: composed texts too go into the book's script

  // ---- Faces ----
  QString bookNameFont;  // 家谱名称字体2: book name, volume, branch name
  QString dateFont;      // 日期字体2: fold texts
  QString hallFont;      // 堂号字体2: hall name

  bool pdf = false;  // drawn into the PDF file rather than for the printer

  // ---- Derived ----
  int Right() const { return geometry.frontMargin + geometry.frameWidth + 20; }  // R
  int Half() const { return (geometry.frameWidth + 4) / 2; }                    // h
  spread_frame::Fold Fold() const { return {geometry.frontMargin + Half() + 8, 30}; }
};

// The first sheet's frame in styles 1 and 2 carries the branch-name column
// once per print: `firstPageState` is the print's (0 until the column is
// drawn, 1 after, 2 once the generation header stands beside it).
bool A3OuBranchColumnDue(const A3OuFrameValues& v, int generation, int firstPageState);

// The page numbers a spread shows for the n-th sheet side of the print:
// the right half's and the left half's, empty where none is printed.
struct A3OuSpreadNumbers {
  QString right;  // u: P + 2n - 2 (P + n - 1 alone with Chinese numerals and one number a sheet)
  QString left;   // t: P + 2n - 1
};
A3OuSpreadNumbers A3OuSpreadPageNumbers(const A3OuFrameValues& v, int sheet);
// The column frame's one number: P + n - 1 on a print begun 正面, P + n - 2
// on one begun 反面 (whose counter starts one higher), in Chinese digits
// whatever PAGE says, as the fold's cell column sets no others.
QString A3OuColumnPageNumber(const A3OuFrameValues& v, int sheet);
// A generation as the fold and the generation header write it: its compact
// numeral and the generation word, in the book's script.
QString A3OuGenerationLabel(const A3OuFrameValues& v, int generation);
// The generation header's text: the label, and in the long-line form, when
// the generation has a name, a space, that name and the name label
// ("十五世 文字辈"); the short-line slot holds the label alone.
QString A3OuGenerationHeaderText(const A3OuFrameValues& v, int generation, const QString& generationName,
                                 const QString& nameLabel);

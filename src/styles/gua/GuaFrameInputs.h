#pragma once
#include <QColor>
#include <QString>
#include <functional>

#include "pages/BookFrame.h"

class GenealogyData;
struct GuaLayoutValues;
struct PrintConfig;

// Everything the page frames of a Gua-style book read, gathered once per
// run from the layout values and the book's print configuration: the base
// frame's values (margins, fold strip, headings in the book's script, rule
// widths, fold-strip faces and sizes, page-number settings) and what the
// Gua pages add. Points, y down; rule widths device units; glyph sizes half
// device units unless said otherwise.
struct GuaFrameInputs : BookFrameValues {
  int bodyGlyph = 0;     // 字体字号, whole points: PDF headings and the labels of the hidden layouts
  int topTextGlyph = 0;  // 顶部文本字号: the texts over the simple, strip and five-generation frames
  int headingGlyph = 0;  // GENE_FONT_WIDTH: the printer frames' generation headings
  QString generationWord = QStringLiteral("世");
  // The headings as typed, where a frame prints them unconverted.
  QString hallNameTyped;
  QString frontDateTyped;

  bool hideGenerations = false;  // the open option 隐藏世代
  bool pdf = false;              // [PRINT] PRINT_PDF
  // The layout boxes of the form.
  bool simpleFrame = false;      // 简单外框
  bool memberPages = false;      // 族人页码
  bool generationNames = false;  // 打印字辈
  bool fiveGenerations = false;  // x打印五代
  bool colour = false;           // 彩色
  QColor lineColour = QColor(255, 0, 0);  // [EPRINT] COLOR_*: the five-generation lines under 彩色

  // The generation's numeral as the headings write it (21: 二一), and the
  // generation's name (字辈) in the genealogy's list, empty when none.
  std::function<QString(int generation)> compactNumeral = [](int) { return QString(); };
  std::function<QString(int generation)> generationName = [](int) { return QString(); };
};

// The inputs of a run drawn on a surface of `dpi` dots per inch. The two
// lookups read `tree`, which must outlive the inputs; the configuration is
// copied.
GuaFrameInputs GuaFrameInputsOf(const GuaLayoutValues& values, const GenealogyData& tree, const PrintConfig& config,
                                int dpi);

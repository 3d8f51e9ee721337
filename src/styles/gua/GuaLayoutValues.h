#pragma once
#include <QList>
#include <QString>
#include <utility>

#include "pages/BookGeometry.h"

class PrintSettingsForm;

// The values a Gua-style run reads, taken from the form as the user left it
// when the print started. Lengths are points (millimetres x 72 / 25.4,
// truncated towards zero); the address and top-text sizes are half device
// units of the print surface; the name sizes are the whole numbers typed.
// The layout, blocks and frames read only these, never the form.
struct GuaLayoutValues {
  // Page geometry: the frame's width is 页面宽度 less 45, its foot 页面高度
  // as typed.
  BookGeometry geometry;
  int memberSpacing = 0;  // 族人间距: between the rows of one generation
  int bottomSpacing = 0;  // 底部间距: kept between the names and the frame's foot
  // The page furniture.
  int bookNamePos = 0;  // 家谱名称位置
  int hallNamePos = 0;  // 堂号位置
  int addressPos = 0;   // 地址位置
  int fishTailPos = 0;  // 鱼尾位置
  // Sizes.
  int bodyFontSize = 0;     // 字体字号: member names
  int spouseFontSize = 0;   // 配偶字体字号
  int addressFontSize = 0;  // 地址字号, half device units
  int topTextFontSize = 0;  // 顶部文本字号, half device units
  // Pages.
  int firstPageNumber = 1;  // 起始页码
  bool frontFirst = true;   // 打印方式选择 reads 正面
  bool leftPageNumber = true;
  int firstGeneration = 0;  // 起始世代 (kept, read by nothing)
  int lastGeneration = 0;   // 结束世代: the last generation placed
  // The lines of the five-generation pages under 彩色 ([EPRINT] COLOR_*).
  int colorRed = 255;
  int colorGreen = 0;
  int colorBlue = 0;
  // The layout boxes.
  bool generationNames = false;  // 打印字辈: the name-only layout
  bool fiveGenerations = false;  // x打印五代
  bool colour = false;           // 彩色
  bool simpleFrame = false;      // 简单外框
  bool memberPages = false;      // 族人页码: page marks and index entries
  // Headings and face.
  QString bookName, hallName, frontDate, backDate, address, volume, fontFace;
  // The resolution of the surface the values were read for: 720 for a PDF
  // file, whose pages set the simple frame's columns as the full frame's.
  int surfaceDpi = 0;

  // The width of a generation column of the layout the boxes choose.
  int ColumnWidth() const;
};

// The form's values as a run reads them for a surface of `dpi` dots per
// inch (the [EPRINT] colours are not the form's: they stay as given).
GuaLayoutValues GuaLayoutFromForm(const PrintSettingsForm& form, int dpi, GuaLayoutValues values = {});

// The one rule the form and every run check before anything is opened or
// written: the label of the first value the pages cannot be laid out with (a
// name or spouse size or member spacing of 0 or less, a page width that
// leaves generation columns of 0 or less, a name size or page width that
// leaves the names no room in their columns); empty when they can.
QString GuaLayoutProblem(const GuaLayoutValues& values);
// Its message: "<label>设置不正确，请修改！"; empty when there is none.
QString GuaLayoutRefusal(const GuaLayoutValues& values);

// The values by name, for the driver.
QList<std::pair<QString, QString>> GuaLayoutNamedValues(const GuaLayoutValues& values);

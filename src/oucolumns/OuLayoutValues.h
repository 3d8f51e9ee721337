#pragma once
#include <QList>
#include <QString>
#include <utility>

#include "pages/BookGeometry.h"

// The values an Ou-style run reads, taken from the form as the user left it
// when the print started. Lengths are points (millimetres x 72 / 25.4,
// truncated towards zero); font sizes are half device units of the print
// surface. The layouts, frames and columns read only these, never the form.
struct OuLayoutValues {
  // Page geometry: the frame's width is 页面宽度 less 45, its foot 页面高度
  // as typed.
  BookGeometry geometry;
  int frontRightEdge = 0;  // frontMargin + frameWidth - 45
  int backRightEdge = 0;   // backMargin + frameWidth - 75
  // Positions of the page furniture.
  int fishTailPos = 0;   // 鱼尾位置
  int hallNamePos = 0;   // 堂号位置
  int addressPos = 0;    // 地址位置
  int bookNamePos = 0;   // 家谱名称位置
  int topBarPos = 0;     // 顶部栏位置: height of the 某某之子 row
  int nameBarPos = 0;    // 名称栏位置: height of the name row
  // Columns.
  int memberSpacing = 0;  // 族人间距
  int columnChars = 0;    // 竖行显示字数
  int columnSpacing = 0;  // 竖行文字间距: step between two text columns
  int itemSpacing = 0;    // 栏目间距: extra gap between one member's columns
  int pictureChars = 0;   // 图形字数
  int pictureHeight = 0;  // 图形高度
  // Glyph sizes, half device units.
  int addressFontSize = 0;  // 地址字号
  int bodyFontSize = 0;     // 正文字号
  int nameFontSize = 0;     // 名称字号
  int topTextFontSize = 0;  // 顶部文本字号
  int surfaceDpi = 600;     // the resolution the sizes are in
  double bodySpacing = 2.25;  // 字间距系数: a body glyph's step, times its size
  // Table layouts, as typed.
  int bottomSpacing = 0;     // 底部间距
  int titleColumnWidth = 0;  // 题头栏宽度
  int nameColumnWidth = 0;   // 名称栏宽度
  int colorRed = 0;          // 红, 绿, 蓝: 0-255
  int colorGreen = 0;
  int colorBlue = 0;
  // Page numbers and the run.
  int firstPageNumber = 1;  // 起始页码
  bool leftPageNumber = false;  // 左边页码
  bool frontFirst = true;   // 打印方式选择 reads "正面"
  int startGeneration = 0;  // 起始世代
  int endGeneration = 0;    // 结束世代
  // The book's headings as typed (家谱名称, 堂号, 地址, 续修日期, 反面日期,
  // 卷号) and the body face (字体选择).
  QString bookName;
  QString hallName;
  QString address;
  QString frontDate;
  QString backDate;
  QString volumeNumber;
  QString fontFace;
  // Check boxes.
  bool hideSpouses = false;          // 隐藏配偶
  bool frameGeneration = false;      // 边框世代
  bool currentNode = false;          // 当前节点
  bool shortLine = false;            // 短线
  bool hideGenerationNames = false;  // 隐藏字辈
  bool hideLost = false;             // 隐藏失考
  bool printPortraits = false;       // 打印图形
  bool spousePages = false;          // 配偶打印
  bool modernLayout = false;         // word版式
  bool tableLayout = false;          // 表格版式
  bool colour = false;               // 彩色
  bool lineageLayout = false;        // 世系打印
  bool colourTableLayout = false;    // 颜色表格版式
  bool familyLayout = false;         // 打印世代
  bool sideBySide = false;           // 表格外框
  bool portraitIndent = false;       // 图形缩进
  bool middlePageNumber = false;     // 中间页码
  bool noSpouseRule = false;         // 取消配偶竖线
};

// Every value as (name, text): the member's name, integers in decimal, flags
// as 0 / 1, texts as they stand.
QList<std::pair<QString, QString>> OuLayoutNamedValues(const OuLayoutValues& values);

// The resolution the sizes are converted for: the printer face's 600 dots
// in both modes. The PDF faces read a size in those half device units and
// set it at a fifth of it in points, as in the Su book; converted for 72
// dots, every glyph of a PDF page would come out a fifth of its size.
int OuSurfaceDpi(bool pdf);

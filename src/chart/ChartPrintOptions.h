#pragma once
#include <QString>

// The print settings of the chart as the print command hands them to the
// chart: the [GPRINT] values and the boxes of the print settings dialog that
// have no key. Sizes and distances are printer dots.
struct ChartPrintOptions {
  int depthLimit = 10;        // GENEC 打印世代数 (the command makes 0 five)
  int fontSize = 65;          // WIDTH 字体大小
  int xSpacing = 65;          // XWIDTH 横向间距
  int ySpacing = 197;         // YWIDTH 竖向间距
  int leftMargin = 250;       // WIDTH_LEFT 左边距
  int topMargin = 250;        // WIDTH_TOP 顶边距
  int pageLeft = 50;          // LEFT_PAGE
  int pageTop = 55;           // TOP
  int labelWidth = 480;       // WIDTH_GENE
  int labelHeight = 750;      // HEIGHT_GENE
  int pageGenerations = 1;    // GENE_PAGE
  int generationGap = 5;      // GENE_INTER 代数间隔
  int pageStartGeneration = 0;  // PAGE_GENES 起始世代
  int pageWidth = 4000;       // PAGE_WIDTH 页面宽度
  int nameDrop = 0;           // WIDTH_NAME 名字竖向间距
  int nameBottomGap = 0;      // WIDTH_NAME_2 名称底部间距
  int connectorShift = 0;     // WIDTH_NAME_3 名称横向间距
  int labelMargin = 0;        // WIDTH_X_GENE 世代边距
  int labelFontSize = 50;     // WIDTH_GENE2 世代字体大小
  int labelRule = 0;          // GENE_2
  int spouseFontSize = 65;    // WIDTH_WIFE 配偶字体大小
  int rankFontSize = 65;      // WIDTH_LISTNUM 排行字体大小
  int rankOffset = 0;         // DIFFER_LISTNUM 排行位置
  int titleWidth = 65;        // WIDTH_TITLE
  int chinese = 1;            // CHINESE 世代显示中文
  int printSpouses = 0;       // CHECK_WIFE 打印配偶
  int spouseLeft = 0;         // CHECK_WIFE_LEFT 左边配偶
  int spousePrefix = 0;       // CHECK_WIFE_PRE 配偶前缀
  int redSpouse = 0;          // CHECK_WIFE_COLOR 红色字体
  int printRank = 0;          // CHECK_LISTNUM 打印排行
  int compact = 0;            // CHECK_DIFFER 紧凑排列
  int textDirection = 0;      // CHECK_HOR 文字方向
  int front = 1;              // DOUBLE 打印方式选择 is "正面"
  // Boxes without a key.
  int framed = 0;             // 打印边框
  int horizontalFrame = 0;    // 横向边框
  int paged = 0;              // 打印多页
  int a3 = 0;                 // A3版面
  int rightToLeft = 0;        // 从右到左
  int spouseBreaks = 0;       // 配偶空格换行
  int customRank = 0;         // 排行自定义
  int hideFemaleMark = 0;     // 隐藏女
  // The chart fonts of the genealogy.
  QString fontFace;
  QString spouseFace;
  QString rankFace;

  // 打印配偶, 左边配偶 and 文字方向 on, 从右到左 and 打印边框 off: the chart
  // grows leftwards from the page width with its labels turned.
  bool SpouseLeftHorizontal() const {
    return printSpouses == 1 && spouseLeft == 1 && rightToLeft == 0 && framed == 0 && textDirection == 1;
  }
};

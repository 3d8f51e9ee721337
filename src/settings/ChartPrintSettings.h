#pragma once
#include <QString>

#include "settings/ChartIniKeys.h"

// The settings the lineage chart is printed with: the [GPRINT] values of
// key.ini as the chart print settings dialog keeps them, the boxes of that
// dialog that have no key, and the three chart fonts. A plain value: read
// from key.ini, written back, handed to the printing by 打印世系图.
struct ChartPrintSettings {
  // [GPRINT] whole numbers, with the dialog's defaults when absent.
  int fontSize = 65;                // WIDTH 字体大小
  int titleFontSize = 65;           // WIDTH_TITLE
  int generationHeight = 300;       // GENE_HIGHT
  int hallHeight = 600;             // TANG_HIGHT
  int generations = 10;             // GENEC 打印世代数 (0: the printing takes 5)
  int xSpacing = 65;                // XWIDTH 横向间距
  int ySpacing = 197;               // YWIDTH 竖向间距
  int marginLeft = 250;             // WIDTH_LEFT 左边距
  int marginTop = 250;              // WIDTH_TOP 顶边距
  int leftPage = 50;                // LEFT_PAGE
  int top = 55;                     // TOP
  int generationWidth = 480;        // WIDTH_GENE
  int generationBlockHeight = 750;  // HEIGHT_GENE
  int genePage = 1;                 // GENE_PAGE
  int generationInterval = 5;       // GENE_INTER 代数间隔
  int pageGenerations = 0;          // PAGE_GENES 起始世代
  int pageWidth = 4000;             // PAGE_WIDTH 页面宽度
  int nameDrop = 0;                 // WIDTH_NAME 名字竖向间距
  int spouseFontSize = 65;          // WIDTH_WIFE 配偶字体大小
  int rankFontSize = 65;            // WIDTH_LISTNUM 排行字体大小
  int rankOffset = 0;               // DIFFER_LISTNUM 排行位置
  int nameBottomGap = 0;            // WIDTH_NAME_2 名称底部间距
  int nameShift = 0;                // WIDTH_NAME_3 名称横向间距
  int generationMargin = 0;         // WIDTH_X_GENE 世代边距
  int generationFontSize = 50;      // WIDTH_GENE2 世代字体大小
  // [GPRINT] flags: "1" ticks the box, except CHECK_HOR (ticked unless "0").
  int chinese = 1;                  // CHINESE 世代显示中文
  int generationFontBox = 0;        // GENE_2 世代字体大小 (box)
  int printSpouses = 0;             // CHECK_WIFE 打印配偶
  int spouseLeft = 0;               // CHECK_WIFE_LEFT 左边配偶
  int printRank = 0;                // CHECK_LISTNUM 打印排行
  int compact = 0;                  // CHECK_DIFFER 紧凑排列
  int spouseRed = 0;                // CHECK_WIFE_COLOR 红色字体
  int textDirection = 0;            // CHECK_HOR 文字方向
  int spousePrefix = 0;             // CHECK_WIFE_PRE 配偶前缀
  // DOUBLE 打印方式选择: "正面" is 1, "反面" 0.
  int front = 1;
  // Boxes without a key: unticked at every opening.
  int printFrame = 0;               // 打印边框
  int frameHorizontal = 0;          // 横向边框
  int spouseSpaceBreak = 0;         // 配偶空格换行
  int rankCustom = 0;               // 排行自定义
  int multiPage = 0;                // 打印多页
  int a3 = 0;                       // A3版面
  int rightToLeft = 0;              // 从右到左
  // The chart font rows 字体, 配偶字体 and 排行字体 of the open genealogy.
  QString fontFace;
  QString spouseFontFace;
  QString rankFontFace;
  // How the dialog ended: 0 prints with every value; 2 (打印图形) hands the
  // chart printFrame, front, leftPage and top and prints nothing.
  int printKind = 0;

  // The [GPRINT] keys in the order the dialog reads them.
  static const ChartKeyTable<ChartPrintSettings>& Table();

  // Reads the [GPRINT] keys (the boxes without a key stay unticked, the
  // fonts empty).
  static ChartPrintSettings Read(const QString& keyIni = QStringLiteral(".\\key.ini"));
  // Writes the [GPRINT] keys from the values; false when key.ini cannot be
  // written.
  bool Write(const QString& keyIni = QStringLiteral(".\\key.ini")) const;
  // Sets one value by its key (WIDTH, ..., DOUBLE as 正面/反面) or, for the
  // boxes without a key and the fonts, by its label (打印边框, 字体, 配偶字体,
  // ...). False for a name that is neither.
  bool Set(const QString& keyOrLabel, const QString& value);
};

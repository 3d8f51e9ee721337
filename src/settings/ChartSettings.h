#pragma once
#include <QString>

#include "settings/ChartIniKeys.h"

// The display settings of the expanded chart: the [GPRINT2] values of key.ini
// as the chart settings dialog keeps them, and the boxes of that dialog that
// have no key. A plain value: read from key.ini, written back, copied into
// the chart by the expand command.
struct ChartSettings {
  // [GPRINT2] texts, with the dialog's defaults when absent.
  int canvasWidth = 2000;       // WIDTH 图形宽度
  int canvasHeight = 1000;      // HEIGHT 图形高度
  int fontSize = 15;            // WIDTH_FONT 字体大小
  int xSpacing = 41;            // XWIDTH 横向间距
  int ySpacing = 150;           // YWIDTH 竖向间距
  int nameDrop = 0;             // WIDTH_NAME 名字竖向间距
  int connectorShift = 0;       // WIDTH_NAME2 名字横向间距
  int nameBottomGap = 0;        // WIDTH_NAME_2 名称底部间距
  int spouseFontSize = 15;      // WIFE_2 配偶字体大小
  int generationMargin = 0;     // WIDTH_GENE 世代边距
  int generations = 0;          // WIDTH_GENE_2 打印代数 (0: all)
  int escapement = 0;           // WIDTH_ESCAPEMENT
  QString title;                // TITLE_ESCAPEMENT
  QString pageText;             // PAGE_ESCAPEMENT
  // [GPRINT2] flags ("1" ticks the box).
  int chinese = 1;              // CHINESE 世代显示中文
  int textDirection = 0;        // ESCAPEMENT 文字方向
  int pageAtTop = 0;            // LEFTPAGE_ESCAPEMENT x左边页码
  int printSpouses = 0;         // WIFE 打印配偶
  int printRank = 0;            // LISTNUM 打印排行
  // Boxes without a key: unticked at every opening.
  int spouseLeft = 0;           // 左边配偶
  int portraits = 0;            // 打印图形
  int rightToLeft = 0;          // 从右浏览
  int hideFemaleMark = 0;       // 隐藏女
  int horizontalText = 0;       // 文字横排
  // The chart font row 字体 of the open genealogy.
  QString fontFace;

  // Generations drawn: the stored number + 1, or 500 for 0.
  int DepthLimit() const { return generations == 0 ? 500 : generations + 1; }

  // What the expand command sets when the settings dialog is cancelled.
  void ApplyCancelValues();

  // The [GPRINT2] keys in the order the dialog reads them.
  static const ChartKeyTable<ChartSettings>& Table();

  // Reads the [GPRINT2] keys (the boxes without a key stay unticked).
  static ChartSettings Read(const QString& keyIni = QStringLiteral(".\\key.ini"));
  // Writes the [GPRINT2] keys as the dialog's OK does; false when key.ini
  // cannot be written.
  bool Write(const QString& keyIni = QStringLiteral(".\\key.ini")) const;
  // Sets one value by its key (WIDTH, ...) or, for the boxes without a key,
  // by its label (左边配偶, 打印图形, 从右浏览, 隐藏女, 文字横排); 字体 names
  // the face. False for a name that is neither.
  bool Set(const QString& keyOrLabel, const QString& value);
};

#pragma once
#include <QString>

// Settings that belong to one genealogy rather than to key.ini, kept as
// infocfg rows under the genealogy's name: the headings printed on every page
// of its book and the faces of its lineage chart.

// The headings of the page-layout dialogs (rows 'printchinese' 120 to 126).
struct PrintHeadings {
  QString bookName;   // 家谱名称
  QString hallName;   // 堂号
  QString frontDate;  // 续修日期: printed on the front pages
  QString backDate;   // 反面日期
  QString address;    // 地址
  QString volume;     // 卷号
  QString bodyFont;   // 字体选择: the body face
};

// The faces of the lineage chart (rows 'verticalTreechinese' 1 to 3).
struct ChartFonts {
  QString font;        // 字体
  QString spouseFont;  // 配偶字体
  QString rankFont;    // 排行字体
};

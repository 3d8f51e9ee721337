#pragma once
#include "settings/ChartPrintSettings.h"

// What the chart prints with: the print settings dialog's values and the
// on-screen chart's 隐藏女, which printing honours.
struct ChartPrintOptions : ChartPrintSettings {
  ChartPrintOptions() = default;
  explicit ChartPrintOptions(const ChartPrintSettings& settings) : ChartPrintSettings(settings) {}

  int hideFemaleMark = 0;  // 隐藏女
  // Where a one-page chart's turned generation labels stand, device units:
  // 0 for page width + 500, further right when the boxes reach past there.
  int turnedLabelX = 0;

  // 打印配偶, 左边配偶 and 文字方向 on, 从右到左 and 打印边框 off: the chart
  // grows leftwards from the page width with its labels turned.
  bool SpouseLeftHorizontal() const {
    return printSpouses == 1 && spouseLeft == 1 && rightToLeft == 0 && printFrame == 0 && textDirection == 1;
  }
};

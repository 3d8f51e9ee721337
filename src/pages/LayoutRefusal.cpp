#include "pages/LayoutRefusal.h"

#include "pages/BookGeometry.h"

QString LayoutRefusalOf(const QString& label) {
  return label.isEmpty() ? label : label + QStringLiteral("设置不正确，请修改！");
}

QString BookFrameOffPaperField(const BookGeometry& g, const QSizeF& paper) {
  constexpr int kRuleSlack = 1;
  if (g.topMargin - kFrameRuleAboveTop < -kRuleSlack) return QStringLiteral("页面顶边距");
  // A frame wider or taller than the sheet is what the forms hold before
  // any preset is chosen (750 mm by 480 mm): that is left to the run's own
  // check of its pages.
  if (g.frameWidth + 20 > paper.width() + kRuleSlack) return {};
  const auto offSide = [&](int margin) {
    return margin < -kRuleSlack || margin + g.frameWidth + 20 > paper.width() + kRuleSlack;
  };
  if (offSide(g.frontMargin)) return QStringLiteral("正面页边距");
  if (offSide(g.backMargin)) return QStringLiteral("反面页边距");
  return {};
}

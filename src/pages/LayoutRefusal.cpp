#include "pages/LayoutRefusal.h"

#include "pages/BookGeometry.h"

#include <algorithm>
#include <cmath>

#include "store/PrintConfigKeys.h"

QString LayoutRefusalOf(const QString& label) {
  return label.isEmpty() ? label : label + QStringLiteral("设置不正确，请修改！");
}

namespace {
// A frame rule may stand on the sheet's edge (its width centres on it), not
// past it: a thick rule a point past it is mostly off the paper.
constexpr int kRuleSlack = 0;

// 页面高度 where the page number under the frame's foot (its ink reaching
// `belowFoot` under it) falls below the sheet, the frame's outer top rule
// standing at `frameTop`; a frame taller than the sheet is let through
// where `letTaller` says.
QString FootOffPaperField(const BookGeometry& g, const QSizeF& paper, int frameTop, bool letTaller,
                          int belowFoot = kFrameInkBelowFoot) {
  const int foot = g.frameBottom + belowFoot;
  if (letTaller && foot - std::max(frameTop, 0) > paper.height() + kRuleSlack) return {};
  // The page number is a text: no rule's slack past the edge.
  return foot > paper.height() ? QStringLiteral("页面高度") : QString();
}

}  // namespace

QString BookFrameOffPaperField(const BookGeometry& g, const QSizeF& paper, int addressWidth, OversizeLetThrough let,
                               int foldReach, int aboveTop) {
  return BookFrameOffPaperField(g, paper, addressWidth, let,
                                BookFrameReach{.foldReach = foldReach, .aboveTop = aboveTop});
}

QString BookFrameOffPaperField(const BookGeometry& g, const QSizeF& paper, int addressWidth, OversizeLetThrough let,
                               BookFrameReach reach) {
  if (g.topMargin - reach.aboveTop < -kRuleSlack) return QStringLiteral("页面顶边距");
  if (QString foot = FootOffPaperField(g, paper, g.topMargin - reach.aboveTop, let.height, reach.belowFoot);
      !foot.isEmpty())
    return foot;
  if (g.frameWidth + 20 > paper.width() + kRuleSlack) return let.width ? QString() : QStringLiteral("页面宽度");
  // The address stands right of a front frame and left of a back one; the
  // rules past the fold strip on the other side, those left of the margin
  // on both.
  const int address = addressWidth > 0 ? AddressSideReach(kAddressBesideFrame + addressWidth) : 0;
  const int backAddress =
      addressWidth > 0
          ? AddressSideReach(std::max(reach.backAddressBeside + addressWidth, reach.backAddressOuterEdge))
          : 0;
  return FrameSidesOffPaperField(
      g, paper, WidestReach({reach.foldReach + reach.leftOfMargin, address}, reach.frontBeside),
      WidestReach({std::max(backAddress, reach.leftOfMargin), reach.foldReach}, reach.backBeside));
}

FrameSideReach WidestReach(FrameSideReach a, FrameSideReach b) {
  return {std::max(a.left, b.left), std::max(a.right, b.right)};
}

QString FrameSidesOffPaperField(const BookGeometry& g, const QSizeF& paper, FrameSideReach front,
                                FrameSideReach back) {
  const auto off = [&](int margin, FrameSideReach reach) {
    return margin - reach.left < -kRuleSlack || margin + g.frameWidth + 20 + reach.right > paper.width() + kRuleSlack;
  };
  // One that leaves no room on the sheet whatever its margins.
  const int widest = std::max(front.left + front.right, back.left + back.right);
  if (widest + g.frameWidth + 20 > paper.width() + kRuleSlack) return QStringLiteral("页面宽度");
  if (off(g.frontMargin, front)) return QStringLiteral("正面页边距");
  if (off(g.backMargin, back)) return QStringLiteral("反面页边距");
  return {};
}

QString SpreadFrameOffPaperField(const BookGeometry& g, const QSizeF& paper, SpreadFrameReach reach,
                                 OversizeLetThrough let) {
  const int top = g.topMargin - reach.aboveTop;
  if (top < -kRuleSlack) return QStringLiteral("页面顶边距");
  if (QString foot = FootOffPaperField(g, paper, top, let.height); !foot.isEmpty()) return foot;
  const int left = g.frontMargin - reach.besideSides, width = g.frameWidth + 20 + 2 * reach.besideSides;
  if (width > paper.width() + kRuleSlack) return let.width ? QString() : QStringLiteral("页面宽度");
  if (left < -kRuleSlack || left + width > paper.width() + kRuleSlack) return QStringLiteral("页面左边距");
  return {};
}

int AddressColumnWidth(const QString& address, const QString& typedSize) {
  return address.trimmed().isEmpty() ? 0 : int(std::ceil(LeadingDecimal(typedSize)));
}

int AddressSideReach(int outerSide) { return outerSide > 0 ? outerSide + kRuleSlack : 0; }

/*
 * Names the first measure below 1 by its label; an empty result means both pass.
 */
#include "styles/su/SuColumnGeometry.h"

QString SuGeometryProblem(const SuColumnGeometry& g) {
  if (g.textCount < 1) return QStringLiteral("竖行显示字数");
  if (g.textDiffer < 1) return QStringLiteral("竖行文字间距");
  return {};
}

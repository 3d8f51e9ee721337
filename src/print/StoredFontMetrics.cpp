/*
 * Parses each face's stored text and keys the result by face.
 */
#include "print/StoredFontMetrics.h"

FontMetricsMap FontMetricsFromTexts(const std::map<QString, QString>& texts) {
  FontMetricsMap metrics;
  for (const auto& [face, text] : texts) metrics.emplace(face, ParseWordMetrics(text));
  return metrics;
}

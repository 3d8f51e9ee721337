/*
 * Reduces recorded text calls to plain values that a test can compare directly, a string grouped
 * by y and a list of x positions, both in drawing order.
 */
#include "BlockTestSupport.h"

QString LinesOf(const std::vector<RecordedCall>& texts) {
  QString out;
  double lineY = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    const double y = texts[i].points[0].y();
    if (i == 0 || y != lineY) {
      if (i > 0) out += u' ';
      out += QString::number(y) + u':';
      lineY = y;
    }
    out += texts[i].text;
  }
  return out;
}

std::vector<double> XsOf(const std::vector<RecordedCall>& texts) {
  std::vector<double> xs;
  for (const RecordedCall& call : texts) xs.push_back(call.points[0].x());
  return xs;
}

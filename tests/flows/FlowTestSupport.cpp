/*
 * Readies a recording surface with a fixed engine state and an open page, then runs one flow per
 * cleared log, so that Placed reads back the latest run alone.
 */
#include "FlowTestSupport.h"

#include <gtest/gtest.h>

void FlowPage::SetUp() { OpenFlowSurface(rs); }

void OpenFlowSurface(RecordedSurface& page) {
  CPrintRX& s = page.surface;
  s.SetMainFontName(QStringLiteral("宋体"));
  s.SetNameFontName(QStringLiteral("黑体"));
  s.SetNameFontSize(45);
  s.SetBodySpacing(2);
  s.SetNameSpacing(2);
  s.SetPrintWord2(QStringLiteral("1"));
  ASSERT_EQ(s.OpenPrinter(), 0);
  // The PDF form (outputMode 1) opens its page without a StartDoc.
  if (s.outputMode != 1) {
    ASSERT_EQ(s.StartDoc(), 0);
  }
  ASSERT_EQ(s.StartPage(), 0);
  // Calls recorded while opening the page must not count as drawing.
  page.Clear();
}

QString FlowPage::Placed() const {
  QStringList out;
  for (const RecordedCall& c : Texts())
    out << QStringLiteral("%1@%2,%3").arg(c.text).arg(c.points[0].x()).arg(c.points[0].y());
  return out.join(u' ');
}

int FlowPage::Run(Flow flow, const QString& text, int perColumn, int limitX) {
  rs.Clear();
  return flow(rx(), 100, 50, 40, perColumn, text, 30, 30, &overflow, &remainder, nullptr, limitX);
}

std::vector<LaidText> DrawnCells(const RecordedSurface& rs) { return LaidA4Page(*rs.log).texts; }

#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "flows/MemberFlows.h"

// Sets up a recording surface as the flow pages below are, in its own output
// mode, and opens a page on it with an empty log. The printer form needs a
// spooler offering a printer.
void OpenFlowSurface(RecordedSurface& page);

// The glyph cells a flow drew on `rs`, in points down an A4 page, as the
// page checks lay them out.
std::vector<LaidText> DrawnCells(const RecordedSurface& rs);

// A printer page on a recording device, with the engine state of a common
// member page: 宋体 body, 黑体 names of 45 half device units, spacing 2,
// hanging punctuation on, no font metrics (so ratios 2.25, weights 100 and
// 300). The recording device measures a full-width glyph 2 x lfWidth wide,
// so W, the width of 孙 in the name font, is 90 device units = 10 points.
//
// Most cases flow at x 100, y 50 points: X = 833, Y0 = 416 device units,
// glyph width and step 30, column step 40 points (333 device units).
class FlowPage : public ::testing::Test {
 public:
  using Flow = int (*)(CPrintRX&, int, int, int, int, QString, int, int, bool*, QString*, void*,
                       int);

 protected:
  explicit FlowPage(int outputMode = 0) : rs(outputMode) {}
  void SetUp() override;
  CPrintRX& rx() { return rs.surface; }
  // The glyphs drawn, "glyph@x,y" each, space-separated.
  QString Placed() const;
  std::vector<RecordedCall> Texts() const { return rs.Calls(QStringLiteral("text")); }

  // Runs `flow` on a cleared log with the common arguments.
  int Run(Flow flow, const QString& text, int perColumn = 10, int limitX = 0);

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  ScriptedMessages messages;
  RecordedSurface rs;
  bool overflow = false;
  QString remainder;
};

// The same on a PDF page (842 points high).
class PdfFlowPage : public FlowPage {
 protected:
  PdfFlowPage() : FlowPage(1) {}
};

#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "../../booktext/MiniGenealogy.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "vertical/SuColumnFlows.h"
#include "vertical/SuColumnGeometry.h"

// One flow call as a Su column made it.
struct FlowCall {
  QString flow;  // the member of SuColumnFlows
  int x = 0;
  int y = 0;
  int limit = 0;
  QString text;
  int perColumn = 0;  // the glyphs a column holds
};

// A printer page (600 dpi) on a recording device, a small genealogy and a
// Su page geometry whose numbers the cases work out by hand:
//   text right edges: front 30 + 500 - 45 = 485, back 40 + 500 - 75 = 465
//   band step ((800 - 8) - (100 - 15)) / 5 = 141; simple-frame band (800 - 29) / 5 = 154
//   column top of band k: 100 + 141 k + 3 + 20; paged (the brief lineage's
//   raised bands, (800 - 100 + 7 + 48) / 5 = 151 high): 100 + 151 k + 3 - 28
//   limits: front 30 + 35 = 65, back 40 + 5 = 45; details + LEFT_DIFFER_2 7
class SuColumnPage : public ::testing::Test {
 protected:
  SuColumnPage();
  void SetUp() override;

  // Flows that draw nothing and log their calls; `overflowAt` makes a flow
  // of that name report overflow with the carry "余下".
  SuColumnFlows RecordingFlows(const QString& overflowAt = QString());
  // How far below its y a recorded flow says its name run reaches (a text
  // with "["), and its whole text; 0: not told, as a face that cannot tell.
  int recordedNameDepth = 0;
  int recordedTextDepth = 0;

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  ScriptedMessages messages;
  RecordedSurface rs{0};
  MiniGenealogy family;
  SuColumnGeometry g;
  std::vector<FlowCall> calls;
};

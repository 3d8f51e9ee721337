// The command chain: the active pane, then the frame, then the application.
#include <QStringList>
#include <gtest/gtest.h>

#include "shell/CommandRouter.h"

namespace {

// Each map logs its own name, so the log shows which one ran: id 1 is in pane and frame and goes
// to the pane, id 2 goes to the frame, id 3 to the application.
TEST(CommandRouter, OffersTheActivePaneThenFrameThenApplication) {
  QStringList log;
  CCommandMap pane, frame, application;
  pane.Add(1, [&] { log << "pane"; });
  frame.Add(1, [&] { log << "frame"; });
  frame.Add(2, [&] { log << "frame"; });
  application.Add(2, [&] { log << "application"; });
  application.Add(3, [&] { log << "application"; });
  CCommandRouter router;
  router.SetActivePane(&pane);
  router.SetFrame(&frame);
  router.SetApplication(&application);
  for (int id : {1, 2, 3}) EXPECT_TRUE(router.Route(id));
  EXPECT_EQ(log, (QStringList{"pane", "frame", "application"}));
  EXPECT_FALSE(router.IsAvailable(4));
  EXPECT_FALSE(router.Route(4));
  // Without an active pane, id 1 falls to the frame.
  router.SetActivePane(nullptr);
  EXPECT_EQ(router.HandlerOf(1), &frame);
}

}  // namespace

// clanbook-driver band-cursors: the five band cursors of a biography sheet
// as its walker stores and reads them, a stored 0 starting every band again
// at the right edge + 10, an unset band read as that start.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

TEST(DriverBandCursors, StoreResetAndReadBackTheFiveBands) {
  QTemporaryDir dir;
  const struct {
    QStringList steps;
    QStringList lines;
  } cases[] = {
      // Unset and outside the block: the right edge + 10.
      {{"get", "3", "1", "get", "9", "1"}, {"x=810", "x=810"}},
      // Each generation its own slot; outside the block nothing is stored.
      {{"store", "500", "3", "1", "store", "420", "7", "3", "store", "300", "1", "2", "get", "3", "1", "get", "4", "1"},
       {"bands=0|0|500|0|0", "bands=0|0|500|0|420", "bands=0|0|500|0|420", "x=500", "x=810"}},
      // A 0 starts all five again.
      {{"store", "500", "3", "1", "store", "0", "4", "1", "get", "3", "1"},
       {"bands=0|0|500|0|0", "bands=810|810|810|810|810", "x=810"}},
  };
  for (const auto& c : cases) {
    const ProcessOutput out = RunDriverIn(dir.path(), QStringList{"band-cursors", "800"} + c.steps);
    ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
    EXPECT_EQ(out.Lines(), c.lines) << c.steps.join(u' ').toStdString();
  }
  for (const QStringList& bad : {QStringList{"band-cursors"}, QStringList{"band-cursors", "800", "store", "1", "2"},
                                 QStringList{"band-cursors", "800", "put", "1", "2"}})
    EXPECT_EQ(RunDriverIn(dir.path(), bad).exitCode, 2) << bad.join(u' ').toStdString();
}

}  // namespace

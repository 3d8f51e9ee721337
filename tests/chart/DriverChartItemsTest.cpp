// clanbook-driver chart-items: the lineage chart's items inserted by the
// whole record, by a masked record, by a text and by a text with images,
// each first, last, sorted or after a sibling.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

TEST(DriverChartItems, EachInsertionPlacesItsItemWithWhatItsFormCarries) {
  QTemporaryDir dir;
  const ProcessOutput out =
      RunDriverIn(dir.path(), {"chart-items", "record", "甲", "-", "last", "text", "乙", "-", "first", "images", "丙",
                               "甲", "last", "4", "5", "fields", "丁", "甲", "first", "text", "戊", "-", "after:乙",
                               "text", "丁二", "甲", "sort", "text", "一", "甲", "sort"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  EXPECT_EQ(out.Lines(), QStringList({"item=0|乙|image=0|selected=2|expanded=0|id=0",
                                      "item=0|戊|image=0|selected=2|expanded=0|id=0",
                                      // The whole record: its member id (the running number) and its state.
                                      "item=0|甲|image=0|selected=2|expanded=1|id=1",
                                      "item=1|一|image=0|selected=2|expanded=0|id=0",
                                      // The masked record: its images.
                                      "item=1|丁|image=1|selected=2|expanded=0|id=0",
                                      "item=1|丁二|image=0|selected=2|expanded=0|id=0",
                                      "item=1|丙|image=4|selected=5|expanded=0|id=0", "records=7"}));
  for (const QStringList& bad : {QStringList{"chart-items", "text", "甲", "无", "last"},
                                 QStringList{"chart-items", "text", "甲", "-", "middle"},
                                 QStringList{"chart-items", "images", "甲", "-", "last", "4"},
                                 QStringList{"chart-items", "text", "甲", "-", "after:无"}})
    EXPECT_EQ(RunDriverIn(dir.path(), bad).exitCode, 2) << bad.join(u' ').toStdString();
}

}  // namespace

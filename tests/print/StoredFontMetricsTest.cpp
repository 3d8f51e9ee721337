// The surface's metrics map from the stored metrics texts of the faces.
#include <gtest/gtest.h>

#include "print/StoredFontMetrics.h"

namespace {

TEST(StoredFontMetricsTest, EachFaceGetsItsFourValues) {
  const FontMetricsMap metrics = FontMetricsFromTexts(
      {{"宋体", "2.5,200,3,400"}, {"楷体", "1,,,2"}, {"宋体*1", "1,2,3,4,5"}});
  ASSERT_EQ(metrics.size(), 3u);
  const struWord& song = metrics.at("宋体");
  EXPECT_FLOAT_EQ(song.bodyRatio, 2.5f);
  EXPECT_FLOAT_EQ(song.bodyWeight, 200);
  EXPECT_FLOAT_EQ(song.nameRatio, 3);
  EXPECT_FLOAT_EQ(song.nameWeight, 400);
  // Empty parts keep the surface's defaults rather than a size of 0.
  const struWord& kai = metrics.at("楷体");
  EXPECT_FLOAT_EQ(kai.bodyRatio, 1);
  EXPECT_FLOAT_EQ(kai.bodyWeight, 100);
  EXPECT_FLOAT_EQ(kai.nameRatio, 2.25f);
  EXPECT_FLOAT_EQ(kai.nameWeight, 2);
  EXPECT_FLOAT_EQ(metrics.at("宋体*1").nameWeight, 4);
}

}  // namespace

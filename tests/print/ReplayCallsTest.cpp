#include <gtest/gtest.h>

#include "print/MirrorDevice.h"
#include "ReplayCalls.h"
#include "print/RecordingDevice.h"

namespace {

// A page of every kind of call, in two kinds of units, drawn on `device`.
void DrawSamplePage(PageDevice& device) {
  device.SetUnits({600, false});
  ASSERT_TRUE(device.BeginDocument({QStringLiteral("谱"), {}}));
  ASSERT_TRUE(device.BeginPage(QSizeF(595, 842)));
  const Pen thin{2, Qt::red, LineCap::Round, LineJoin::Bevel};
  device.DrawLine({10, 20}, {300, 20}, thin);
  device.DrawPolyline({{1, 1}, {5, 9}, {20, 3}}, Pen{});
  device.DrawPolygon({{0, 0}, {40, 0}, {20, 30}}, std::nullopt, QColor(Qt::gray));
  device.DrawRect({50, 60}, {150, 160}, QSizeF(8, 6), thin, QColor(Qt::yellow));
  device.DrawEllipse({200, 200}, 30, 20, thin, std::nullopt);
  device.SetUnits({72, true});
  FontStyle font{QStringLiteral("宋体"), 12, 0.8, 700, false, 90, 1};
  device.DrawText({100, 700}, TextAnchor::CellTopLeft, font, QStringLiteral("陈氏宗谱"), Qt::blue);
  device.DrawText({100, 650}, TextAnchor::Baseline, FontStyle{QStringLiteral("黑体"), 9}, QStringLiteral("卷一"),
                  Qt::black);
  ASSERT_TRUE(device.EndPage());
  ASSERT_TRUE(device.BeginPage(QSizeF(1190, 842)));
  device.DrawLine({0, 0}, {1, 1}, thin);
  ASSERT_TRUE(device.EndDocument());
}

QStringList Described(const CallLog& log) {
  QStringList lines;
  for (const RecordedCall& call : log) lines << call.Describe();
  return lines;
}

}  // namespace

// The book benchmarks replay a book's recorded calls into cairo alone: the
// replay must make every call as it was made, in its units and order.
TEST(ReplayCalls, MakesEveryCallAgainInItsUnitsAndOrder) {
  RecordingDevice first;
  DrawSamplePage(first);
  RecordingDevice again;
  ReplayCalls(first.log(), again);
  EXPECT_EQ(Described(again.log()), Described(first.log()));
  EXPECT_GE(first.log().size(), 13u);
}

// A recording mirrored beside an output logs the calls the output got, the
// text measured by the output.
TEST(ReplayCalls, AMirroredRecordingLogsWhatTheOutputGot) {
  auto shared = std::make_shared<CallLog>();
  auto output = std::make_unique<RecordingDevice>();
  const RecordingDevice& seen = *output;
  MirrorDevice mirror(std::move(output), std::make_unique<RecordingDevice>(shared));
  DrawSamplePage(mirror);
  EXPECT_EQ(Described(*shared), Described(seen.log()));
}

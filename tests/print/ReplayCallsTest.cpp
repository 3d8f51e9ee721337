#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "print/CallLogFile.h"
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

// The book benchmarks store a book's calls for a replay program: read back,
// every call is the call logged, in its units, pen, fill, font and colour,
// and a picture keeps its pixels.
TEST(CallLogFile, ReadsBackEveryCallAsLogged) {
  RecordingDevice first;
  first.KeepImages(true);
  DrawSamplePage(first);
  QImage picture(3, 2, QImage::Format_ARGB32);
  picture.fill(Qt::green);
  first.BeginDocument({});
  first.BeginPage(QSizeF(100, 100));
  first.DrawImage(picture, {1, 2}, {30, 20});
  first.EndDocument();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("book.calls"));
  ASSERT_TRUE(WriteCallLog(first.log(), path));

  CallLogReader reader(path);
  ASSERT_TRUE(reader.IsOpen());
  CallLog read;
  while (const RecordedCall* call = reader.Next()) read.push_back(*call);
  EXPECT_FALSE(reader.Damaged());
  EXPECT_EQ(Described(read), Described(first.log()));
  ASSERT_EQ(read.size(), first.log().size());
  EXPECT_EQ(read[read.size() - 3].image.convertToFormat(QImage::Format_ARGB32), picture);

  // Made again on a device, they are the calls the first device got.
  CallLogReader again(path);
  RecordingDevice replayed;
  while (const RecordedCall* call = again.Next()) ReplayCall(*call, replayed);
  EXPECT_EQ(Described(replayed.log()), Described(first.log()));
}

// A file cut short stops the reading where the cut falls and says so; a
// file that holds no call log is not read at all.
TEST(CallLogFile, AFileCutShortOrOfAnotherKindIsNotTakenWhole) {
  RecordingDevice first;
  DrawSamplePage(first);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("book.calls"));
  ASSERT_TRUE(WriteCallLog(first.log(), path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.resize(file.size() - 5));
  file.close();
  CallLogReader cut(path);
  ASSERT_TRUE(cut.IsOpen());
  size_t calls = 0;
  while (cut.Next()) ++calls;
  EXPECT_TRUE(cut.Damaged());
  EXPECT_LT(calls, first.log().size());

  const QString other = dir.filePath(QStringLiteral("other.calls"));
  QFile text(other);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("page 1 595x842\n");
  text.close();
  CallLogReader none(other);
  EXPECT_FALSE(none.IsOpen());
  EXPECT_EQ(none.Next(), nullptr);
}

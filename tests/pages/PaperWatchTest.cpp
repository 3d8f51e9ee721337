// What a run's watch of its surface notes: texts off the paper, whoever drew
// them, and a member's texts outside the page's frame, on either face.
#include <gtest/gtest.h>

#include "pages/BookPageSequence.h"
#include "pages/PaperWatch.h"
#include "print/PrintRX.h"
#include "print/RecordingDevice.h"

namespace {

struct WatchCase {
  const char* what;
  DeviceUnits units;
  TextAnchor anchor;
  QPointF at;
  const char* member;  // placed before the text; empty: a frame text
  bool framed;         // the page has a frame 50 points in from each edge
  const char* fault;   // the report, empty for none
};

class PaperWatchCases : public ::testing::TestWithParam<WatchCase> {};

TEST_P(PaperWatchCases, NotesWhatLeavesThePaperOrAMembersFrame) {
  const WatchCase& c = GetParam();
  CPrintRX rx;
  RecordingDevice recording;
  rx.AttachDC(&recording);
  BookPageSequence sequence;
  sequence.StartRun(rx);
  PageDevice& device = *rx.device();
  ASSERT_NE(&device, &recording);
  device.BeginDocument({});
  device.BeginPage(QSizeF(595, 842));
  device.SetUnits(c.units);
  const double k = c.units.perInch / 72;
  const auto at = [&](double x, double y) { return QPointF(x * k, (c.units.yUp ? 842 - y : y) * k); };
  if (c.framed) {
    const Pen pen;
    device.DrawLine(at(50, 50), at(545, 50), pen);
    device.DrawLine(at(545, 50), at(545, 792), pen);
    device.DrawLine(at(545, 792), at(50, 792), pen);
    device.DrawLine(at(50, 792), at(50, 50), pen);
  }
  sequence.CountPage();
  if (*c.member) sequence.LogMember(QString::fromUtf8(c.member));
  FontStyle font;
  font.emSize = 20 * k;
  device.DrawText(at(c.at.x(), c.at.y()), c.anchor, font, QStringLiteral("林"), Qt::black);
  device.EndPage();
  device.EndDocument();
  EXPECT_EQ(sequence.paperWatch->Unplaced(), *c.fault ? QStringList{QString::fromUtf8(c.fault)} : QStringList{});
  // What the surface drew reached its own device.
  EXPECT_FALSE(recording.log().empty());
}

constexpr DeviceUnits kPrinter{600, false};
constexpr DeviceUnits kPdf{72, true};

INSTANTIATE_TEST_SUITE_P(
    Faces, PaperWatchCases,
    ::testing::Values(
        WatchCase{"on the paper", kPrinter, TextAnchor::CellTopLeft, {100, 100}, "林甲", false, ""},
        WatchCase{"left of the paper", kPrinter, TextAnchor::CellTopLeft, {-30, 100}, "林甲", false, "林甲（第1页）"},
        WatchCase{"past the foot, PDF face", kPdf, TextAnchor::Baseline, {100, 850}, "林甲", false, "林甲（第1页）"},
        WatchCase{"over the top, PDF face", kPdf, TextAnchor::Baseline, {100, 10}, "林甲", false, "林甲（第1页）"},
        WatchCase{"touching the right edge", kPrinter, TextAnchor::CellTopLeft, {575, 100}, "林甲", false, ""},
        WatchCase{"a frame text off the paper", kPrinter, TextAnchor::CellTopLeft, {590, 100}, "", false, "第1页"},
        WatchCase{"a member's text inside the frame", kPrinter, TextAnchor::CellTopLeft, {100, 100}, "林甲", true, ""},
        WatchCase{"a member's text across the foot", kPrinter, TextAnchor::CellTopLeft, {100, 785}, "林甲", true,
                  "林甲（第1页）"},
        WatchCase{"a member's text across the foot, PDF face", kPdf, TextAnchor::Baseline, {100, 800}, "林甲", true,
                  "林甲（第1页）"},
        // A frame's own texts (a page number under it) stand outside it.
        WatchCase{"a frame text under the frame", kPrinter, TextAnchor::CellTopLeft, {100, 800}, "", true, ""}));

}  // namespace

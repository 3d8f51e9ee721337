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
  // The page's frame: none, four rules 50 points in from each edge, or
  // those uprights with rules across only at 300 and 500 (a frame whose
  // head and foot are rows of signs, its bands ruled).
  enum class Frame { None, Ruled, BandsOnly } frame;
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
  const Pen pen;
  if (c.frame != WatchCase::Frame::None) {
    device.DrawLine(at(545, 50), at(545, 792), pen);
    device.DrawLine(at(50, 792), at(50, 50), pen);
  }
  if (c.frame == WatchCase::Frame::Ruled) {
    device.DrawLine(at(50, 50), at(545, 50), pen);
    device.DrawLine(at(545, 792), at(50, 792), pen);
  }
  if (c.frame == WatchCase::Frame::BandsOnly) {
    device.DrawLine(at(50, 300), at(545, 300), pen);
    device.DrawLine(at(50, 500), at(545, 500), pen);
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
constexpr auto kNone = WatchCase::Frame::None;
constexpr auto kRuled = WatchCase::Frame::Ruled;
constexpr auto kBandsOnly = WatchCase::Frame::BandsOnly;

INSTANTIATE_TEST_SUITE_P(
    Faces, PaperWatchCases,
    ::testing::Values(
        WatchCase{"on the paper", kPrinter, TextAnchor::CellTopLeft, {100, 100}, "林甲", kNone, ""},
        WatchCase{"left of the paper", kPrinter, TextAnchor::CellTopLeft, {-30, 100}, "林甲", kNone, "林甲（第1页）"},
        WatchCase{"past the foot, PDF face", kPdf, TextAnchor::Baseline, {100, 850}, "林甲", kNone, "林甲（第1页）"},
        WatchCase{"over the top, PDF face", kPdf, TextAnchor::Baseline, {100, 10}, "林甲", kNone, "林甲（第1页）"},
        WatchCase{"touching the right edge", kPrinter, TextAnchor::CellTopLeft, {575, 100}, "林甲", kNone, ""},
        WatchCase{"a frame text off the paper", kPrinter, TextAnchor::CellTopLeft, {590, 100}, "", kNone, "第1页"},
        WatchCase{"a member's text inside the frame", kPrinter, TextAnchor::CellTopLeft, {100, 100}, "林甲", kRuled, ""},
        WatchCase{"a member's text across the foot", kPrinter, TextAnchor::CellTopLeft, {100, 785}, "林甲", kRuled,
                  "林甲（第1页）"},
        WatchCase{"a member's text across the foot, PDF face", kPdf, TextAnchor::Baseline, {100, 800}, "林甲", kRuled,
                  "林甲（第1页）"},
        // A frame's own texts (a page number under it) stand outside it.
        WatchCase{"a frame text under the frame", kPrinter, TextAnchor::CellTopLeft, {100, 800}, "", kRuled, ""},
        // Below the last band rule, above the uprights' foot: in the frame.
        WatchCase{"a member's text in a frame of band rules", kPrinter, TextAnchor::CellTopLeft, {100, 600}, "林甲",
                  kBandsOnly, ""},
        WatchCase{"a member's text past the uprights' foot", kPrinter, TextAnchor::CellTopLeft, {100, 785}, "林甲",
                  kBandsOnly, "林甲（第1页）"}));

}  // namespace

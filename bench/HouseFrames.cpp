// The printing-house book's sheet frames drawn 10,000 times onto the
// recording device (a PDF page's face at 720 dpi), each kind in turn, from
// the values of 普通设置's sheet. A frame is a fixed element list: 10,000
// sheets should take well under 1 s.
#include "BenchSupport.h"
#include "SuBookBench.h"
#include "booktext/BookText.h"
#include "flows/MemberFlowServices.h"
#include "print/PageFrame.h"
#include "print/PrintRX.h"
#include "print/RecordingDevice.h"
#include "store/SyntheticGenealogy.h"
#include "styles/sujp/HouseFrameSettings.h"
#include "styles/sujp/HouseFrames.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "styles/sujp/SuJiapuPresets.h"

namespace {

void BM_HouseFramesRecorded(benchmark::State& state) {
  CTreeListData data;
  OpenBenchGenealogy(data, 1000);
  data.Config().m_nPrintPdf = 1;
  SuJiapuOutputSettings settings;
  settings.tree = &data;
  settings.genealogyName = data.GenealogyName();
  settings.LoadForm();
  ApplyBuiltInSuJiapuPreset(settings);
  settings.ReadLayoutSettings(720);
  const CBookText text(data, data.Config());
  const HouseFrameValues values = HouseFrameValuesOf(settings, data, text, 720);
  const HouseFrameKind kinds[] = {HouseFrameKind::FirstPdf, HouseFrameKind::First, HouseFrameKind::FirstTotal};

  auto log = std::make_shared<CallLog>();
  CPrintRX rx;
  rx.outputMode = 1;
  rx.SetOutputFactory([log](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<RecordingDevice>(log); });
  rx.OpenPrinter();
  rx.StartPage();
  const int sheets = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int sheet = 0; sheet < sheets; ++sheet) {
      DrawPageFrame(rx, HouseFrameOf(kinds[sheet % 3], values, 1 + sheet % 30), MemberFlowServices());
      log->clear();
    }
  }
  state.counters["sheets"] = sheets;
}

BENCHMARK(BM_HouseFramesRecorded)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace


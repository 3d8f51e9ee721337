// Member texts through the member-text flow engine: 10,000 composed texts of
// 300 characters each, flowed onto the recording device (the layout alone)
// and into a PDF file (layout and cairo). The counter per_text_us is the time
// of one text; the layout target is under 100 us a text on the recording
// device. The print surface's own vertical column routine sets the same texts
// on the same device as the reference beside it; the counted flows and the
// whole-text columns set them too.
//
//   build/bench/clanbook-bench --benchmark_filter=OntoRecordingDevice --benchmark_repetitions=5
//     --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "flows/FullColumnFlow.h"
#include "flows/CountedFlows.h"
#include "flows/MemberFlows.h"
#include "platform/FontSetup.h"
#include "platform/MessageService.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "print/RecordingDevice.h"

namespace {

constexpr int kTexts = 10000;
constexpr int kTextsPerPage = 10;

// A member's composed text with the marks a book writes: the name run, a
// break letter, ASCII punctuation for the pre-pass, quotes, a red page
// reference and half-width digits; repeated to 300 characters.
QString MemberText(int i) {
  const QString base = QStringLiteral(
      "[陈文远]T生于1608年7月14日，(字子云)“号”松坡。幼承庭训，长而好学，以孝友闻于乡里。"
      "娶李氏，生子三：长曰明德，次曰明善，三曰明道。卒于{承%1页}"
      "1677年，葬祖山之阳，享年六十九岁。");
  QString text;
  while (text.size() < 300) text += base.arg(i % 97);
  return text.left(300);
}

void SetMemberPage(CPrintRX& rx) {
  rx.SetMainFontName(QStringLiteral("宋体"));
  rx.SetNameFontName(QStringLiteral("黑体"));
  rx.SetNameFontSize(61);
  rx.SetBodySpacing(2);
  rx.SetNameSpacing(2);
  rx.SetPrintWord2(QStringLiteral("1"));
}

// Each text at its own place in a row of ten on the page.
int ColumnX(int i) { return 560 - (i % kTextsPerPage) * 50; }

int FlowOne(CPrintRX& rx, const QString& text, int i) {
  bool overflow = false;
  QString remainder;
  return FlowVerticalText(rx, ColumnX(i), 60, 20, 36, text, 41, 41, &overflow, &remainder,
                          nullptr, -100000);
}

void PerText(benchmark::State& state) {
  state.counters["per_text_us"] =
      benchmark::Counter(double(kTexts) * state.iterations() / 1e6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

std::vector<QString> Texts() {
  std::vector<QString> texts;
  for (int i = 0; i < kTexts; ++i) texts.push_back(MemberText(i));
  return texts;
}

// Runs `draw` on every text and its number on a recording device.
template <class Draw>
void OntoRecordingDevice(benchmark::State& state, Draw draw) {
  const std::vector<QString> texts = Texts();
  auto log = std::make_shared<CallLog>();
  CPrintRX rx;
  SetMemberPage(rx);
  RecordingDevice device(log);
  device.BeginDocument(DocumentInfo{});
  device.BeginPage(QSizeF(595, 842));
  rx.AttachDC(&device);
  for (auto _ : state) {
    for (int i = 0; i < kTexts; ++i) {
      benchmark::DoNotOptimize(draw(rx, texts[i], i));
      log->clear();
    }
  }
  PerText(state);
}

void BM_FlowOntoRecordingDevice(benchmark::State& state) { OntoRecordingDevice(state, &FlowOne); }

void BM_ColumnRoutineOntoRecordingDevice(benchmark::State& state) {
  OntoRecordingDevice(state, [](CPrintRX& rx, const QString& text, int i) {
    return rx.DrawVerticalTextGdi(ColumnX(i), 60, 20, 36, text, 41, 41);
  });
}

// The counted flows, every text from the first slot of a double page.
int Counted(CPrintRX& rx, const QString& text, int i, bool markup) {
  int slot = 0, code = 0;
  QString remainder;
  (markup ? &FlowVerticalTextCountedMarkup : &FlowVerticalTextCounted)(
      rx, ColumnX(i), 60, 20, 36, text, 41, 41, &code, &remainder, 0, &slot, 0, 0);
  return slot;
}

void BM_CountedOntoRecordingDevice(benchmark::State& state) {
  OntoRecordingDevice(state, [](CPrintRX& rx, const QString& text, int i) {
    return Counted(rx, text, i, false);
  });
}

void BM_CountedMarkupOntoRecordingDevice(benchmark::State& state) {
  OntoRecordingDevice(state, [](CPrintRX& rx, const QString& text, int i) {
    return Counted(rx, text, i, true);
  });
}

// The whole-text columns with hanging punctuation.
void BM_FullColumnsOntoRecordingDevice(benchmark::State& state) {
  OntoRecordingDevice(state, [](CPrintRX& rx, const QString& text, int i) {
    return DrawVerticalColumnsFull(rx, ColumnX(i), 60, 20, 36, text, 41, 41,
                                      QStringLiteral("宋体"));
  });
}

void BM_FlowIntoPdf(benchmark::State& state) {
  const std::vector<QString> texts = Texts();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("flows.pdf"));
  for (auto _ : state) {
    CPrintRX rx;
    SetMemberPage(rx);
    rx.outputMode = 1;
    rx.SetOutputFactory([path](CPrintRX::OutputKind, const PrinterChoice&) {
      return std::make_unique<PdfDevice>(path);
    });
    if (rx.OpenPrinter() != 0) state.SkipWithError("the PDF could not be opened");
    for (int i = 0; i < kTexts; ++i) {
      if (i % kTextsPerPage == 0) {
        rx.EndPage();
        rx.StartPage();
      }
      benchmark::DoNotOptimize(FlowOne(rx, texts[i], i));
    }
    if (rx.EndPdfDocument() != 0) state.SkipWithError("the PDF could not be written");
  }
  PerText(state);
}

}  // namespace

BENCHMARK(BM_FlowOntoRecordingDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnRoutineOntoRecordingDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountedOntoRecordingDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountedMarkupOntoRecordingDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullColumnsOntoRecordingDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowIntoPdf)->Unit(benchmark::kMillisecond)->Iterations(1);


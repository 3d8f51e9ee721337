#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "PdfFacts.h"
#include "print/PdfDevice.h"
#include "print/PipelinedDevice.h"
#include "print/RecordingDevice.h"

namespace {

std::vector<std::string> CallLines(const CallLog& log) {
  std::vector<std::string> lines;
  for (const RecordedCall& call : log) lines.push_back(call.Describe().toStdString());
  return lines;
}

QImage CheckerPicture() {
  QImage image(4, 4, QImage::Format_ARGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) image.setPixelColor(x, y, (x + y) % 2 ? Qt::red : Qt::blue);
  return image;
}

// Three pages of every kind of call, in two kinds of units, with a call
// between two pages and a picture.
void DrawThreePageBook(PageDevice& device) {
  device.SetUnits({600, false});
  ASSERT_TRUE(device.BeginDocument({QStringLiteral("谱"), QStringLiteral("app")}));
  const Pen thin{2, Qt::red, LineCap::Round, LineJoin::Bevel};
  const FontStyle song{QStringLiteral("宋体"), 120, 0.8, 700, false, 0, 1};
  for (int page = 0; page < 3; ++page) {
    ASSERT_TRUE(device.BeginPage(page == 1 ? QSizeF(1190, 842) : QSizeF(595, 842)));
    device.SetUnits({600, false});
    device.DrawLine({100, 200}, {3000, 200.0 + page}, thin);
    device.DrawPolyline({{10, 10}, {50, 90}, {200, 30}}, Pen{});
    device.DrawPolygon({{0, 0}, {400, 0}, {200, 300}}, std::nullopt, QColor(Qt::gray));
    device.DrawRect({500, 600}, {1500, 1600}, QSizeF(80, 60), thin, QColor(Qt::yellow));
    device.DrawEllipse({2000, 2000}, 300, 200, thin, std::nullopt);
    device.DrawText({400, 900}, TextAnchor::CellTopLeft, song, QStringLiteral("陈氏宗谱第%1页").arg(page + 1),
                    Qt::blue);
    device.DrawImage(CheckerPicture(), {100, 3000}, {500, 3400});
    device.SetUnits({72, true});
    device.DrawText({100, 650}, TextAnchor::Baseline, FontStyle{QStringLiteral("黑体"), 9},
                    QStringLiteral("卷%1 Page").arg(page + 1), Qt::black);
    ASSERT_TRUE(device.EndPage());
    if (page == 0) device.DrawLine({0, 0}, {1, 1}, thin);  // between pages: counts to none
  }
  ASSERT_TRUE(device.EndDocument());
}

// A recording output whose pages can be held back at a gate, that refuses
// a page when told to, and that says why as a file does.
class GatedOutput : public RecordingDevice {
 public:
  explicit GatedOutput(std::shared_ptr<CallLog> log) : RecordingDevice(std::move(log)) { KeepImages(true); }
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    int pagesBegun = 0;
    int pagesEnded = 0;
    int failPage = 0;  // the page (from 1) whose end is refused; 0 none
    bool destroyed = false;
  };
  std::shared_ptr<Gate> gate = std::make_shared<Gate>();

  ~GatedOutput() override {
    const std::lock_guard lock(gate->mutex);
    gate->destroyed = true;
  }
  bool BeginPage(const QSizeF& size) override {
    std::unique_lock lock(gate->mutex);
    ++gate->pagesBegun;
    gate->changed.notify_all();
    gate->changed.wait(lock, [this] { return gate->open; });
    return RecordingDevice::BeginPage(size);
  }
  bool EndPage() override {
    const bool ended = RecordingDevice::EndPage();
    const std::lock_guard lock(gate->mutex);
    ++gate->pagesEnded;
    return ended && gate->pagesEnded != gate->failPage;
  }
  QString WriteTrouble() const override {
    const std::lock_guard lock(gate->mutex);
    return gate->failPage > 0 && gate->pagesEnded >= gate->failPage ? QStringLiteral("磁盘已满") : QString();
  }
};

// An output that notes the thread its document's end is written on and
// ended on, and how many pages it had written then.
class ThreadNotingOutput : public GatedOutput {
 public:
  using GatedOutput::GatedOutput;
  std::thread::id finishedOn;
  std::thread::id endedOn;
  int finishes = 0;
  int pagesAtFinish = 0;
  bool FinishOutput() override {
    finishedOn = std::this_thread::get_id();
    ++finishes;
    const std::lock_guard lock(gate->mutex);
    pagesAtFinish = gate->pagesEnded;
    return true;
  }
  bool EndDocument() override {
    endedOn = std::this_thread::get_id();
    return GatedOutput::EndDocument();
  }
};

// A measuring device that says what it was asked, in a measure no recording gives.
class OwnMeasure : public RecordingDevice {
 public:
  QSizeF TextExtent(const FontStyle& font, const QString& text) override {
    return {7.0 * text.size() * Units().perInch / 72.0, font.emSize};
  }
};

}  // namespace

// The output gets every call the caller made, in its order and units, the
// pictures with their pixels; the document begins and ends once.
TEST(PipelinedDevice, TheOutputGetsEveryCallInOrder) {
  RecordingDevice direct;
  direct.KeepImages(true);
  DrawThreePageBook(direct);

  auto written = std::make_shared<CallLog>();
  PipelinedDevice device(std::make_unique<GatedOutput>(written), std::make_unique<OwnMeasure>());
  DrawThreePageBook(device);
  EXPECT_EQ(CallLines(*written), CallLines(direct.log()));
  ASSERT_EQ(written->size(), direct.log().size());
  int pictures = 0;
  for (const RecordedCall& call : *written) {
    if (call.op != u"image") continue;
    ++pictures;
    EXPECT_EQ(call.image, CheckerPicture());
  }
  EXPECT_EQ(pictures, 3);
}

// Pages the writer is done with are kept again for the next ones: a long
// page after short ones and a short one after long ones carry nothing of
// the page before, in texts, points, fonts or pictures; and a text the
// output keeps stays as it was given.
TEST(PipelinedDevice, PagesKeptAgainCarryNothingOfTheLast) {
  const auto drawBook = [](PageDevice& device) {
    device.SetUnits({600, false});
    ASSERT_TRUE(device.BeginDocument({}));
    const int callsOnPage[] = {40, 1, 1, 25, 0, 3, 60, 2, 2, 2, 30, 1};
    int page = 0;
    for (const int calls : callsOnPage) {
      ASSERT_TRUE(device.BeginPage(QSizeF(595, 842)));
      for (int i = 0; i < calls; ++i) {
        const FontStyle font{i % 3 ? QStringLiteral("宋体") : QStringLiteral("黑体"), 10.0 + page};
        device.DrawText({10.0 * i, 20.0 * page}, TextAnchor::CellTopLeft, font,
                        QString(i % 7 + 1, QChar(u'谱' + page)), Qt::black);
        if (i % 5 == 0)
          device.DrawPolyline(std::vector<QPointF>(size_t(i % 4 + 2), QPointF(page, i)), Pen{double(i)});
        if (i % 9 == 0) device.DrawImage(CheckerPicture(), {double(page), 0}, {double(i), 40});
      }
      ASSERT_TRUE(device.EndPage());
      ++page;
    }
    ASSERT_TRUE(device.EndDocument());
  };
  RecordingDevice direct;
  direct.KeepImages(true);
  drawBook(direct);
  auto written = std::make_shared<CallLog>();
  PipelinedDevice device(std::make_unique<GatedOutput>(written), std::make_unique<OwnMeasure>(), 1);
  drawBook(device);
  EXPECT_EQ(CallLines(*written), CallLines(direct.log()));
}

// The caller's questions are answered while the writer is held up several
// pages behind: text by the measuring device (in the units in force), units
// and open pages by the device itself.
TEST(PipelinedDevice, AnswersTheCallerWhileTheWriterIsBehind) {
  auto written = std::make_shared<CallLog>();
  auto output = std::make_unique<GatedOutput>(written);
  const auto gate = output->gate;
  gate->open = false;
  PipelinedDevice device(std::move(output), std::make_unique<OwnMeasure>(), 2);
  ASSERT_TRUE(device.BeginDocument({}));
  // The writer takes the first page and is held at its start; two more wait.
  for (int page = 0; page < 3; ++page) {
    ASSERT_TRUE(device.BeginPage(QSizeF(595, 842)));
    EXPECT_TRUE(device.IsPageOpen());
    device.SetUnits({600, false});
    EXPECT_EQ(device.TextExtent(FontStyle{QStringLiteral("宋体"), 100}, QStringLiteral("孙氏")), QSizeF(7 * 2 * 600 / 72.0, 100));
    device.SetUnits({72, true});
    EXPECT_EQ(device.Units(), (DeviceUnits{72, true}));
    EXPECT_EQ(device.TextExtent(FontStyle{QStringLiteral("宋体"), 10}, QStringLiteral("孙")), QSizeF(7, 10));
    device.DrawText({10, 10}, TextAnchor::Baseline, FontStyle{QStringLiteral("宋体"), 10}, QStringLiteral("孙"),
                    Qt::black);
    ASSERT_TRUE(device.EndPage());
    EXPECT_FALSE(device.IsPageOpen());
  }
  {
    std::unique_lock lock(gate->mutex);
    gate->changed.wait(lock, [&] { return gate->pagesBegun >= 1; });
    EXPECT_EQ(gate->pagesEnded, 0);
    gate->open = true;
  }
  gate->changed.notify_all();
  ASSERT_TRUE(device.EndDocument());
  EXPECT_EQ(gate->pagesEnded, 3);
  EXPECT_EQ(written->back().op, QStringLiteral("end-document"));
}

// A page the output cannot write ends the writing: a later page is refused
// (within the pages the caller may run ahead), the output's reason is told,
// nothing more is drawn, and the document's end fails.
TEST(PipelinedDevice, APageTheOutputRefusesStopsTheDocument) {
  constexpr int kAhead = 2;
  auto written = std::make_shared<CallLog>();
  auto output = std::make_unique<GatedOutput>(written);
  const auto gate = output->gate;
  gate->failPage = 2;
  PipelinedDevice device(std::move(output), std::make_unique<OwnMeasure>(), kAhead);
  ASSERT_TRUE(device.BeginDocument({}));
  EXPECT_EQ(device.WriteTrouble(), QString());
  int refusedAt = 0;
  for (int page = 1; page <= 20 && refusedAt == 0; ++page) {
    if (!device.BeginPage(QSizeF(595, 842))) {
      refusedAt = page;
      break;
    }
    device.DrawLine({0, 0}, {1, 1}, Pen{});
    if (!device.EndPage()) refusedAt = page;
  }
  ASSERT_NE(refusedAt, 0) << "no page was refused";
  // With page 2 at the writer and kAhead pages waiting, the next page's end
  // waits for room, and learns of the failure.
  EXPECT_LE(refusedAt, 2 + kAhead + 1);
  EXPECT_EQ(device.WriteTrouble(), QStringLiteral("磁盘已满"));
  EXPECT_FALSE(device.BeginPage(QSizeF(595, 842)));
  EXPECT_FALSE(device.EndDocument());
  EXPECT_EQ(device.WriteTrouble(), QStringLiteral("磁盘已满"));
  int pagesWritten = 0;
  for (const RecordedCall& call : *written) pagesWritten += call.op == u"end-page";
  EXPECT_EQ(pagesWritten, 2);
}

// A document dropped unfinished (a cancelled print) stops the writer, even
// one held up with pages waiting, and leaves no file, finished or temporary.
TEST(PipelinedDevice, ADocumentDroppedUnfinishedLeavesNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  {
    auto device = WrittenAlongside(std::make_unique<PdfDevice>(pdf));
    ASSERT_TRUE(device->BeginDocument({}));
    for (int page = 0; page < 6; ++page) {
      ASSERT_TRUE(device->BeginPage(QSizeF(595, 842)));
      device->DrawText({10, 10}, TextAnchor::Baseline, FontStyle{QStringLiteral("宋体"), 10},
                       QStringLiteral("第%1页").arg(page), Qt::black);
      ASSERT_TRUE(device->EndPage());
    }
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The file written alongside is the file written directly, byte for byte
// but its date, and text is measured as the PDF measures it.
TEST(PipelinedDevice, WritesThePdfTheOutputWritesAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString alone = dir.filePath(QStringLiteral("alone.pdf"));
  const QString alongside = dir.filePath(QStringLiteral("alongside.pdf"));
  PdfDevice direct(alone);
  DrawThreePageBook(direct);
  auto device = WrittenAlongside(std::make_unique<PdfDevice>(alongside));
  DrawThreePageBook(*device);

  const FontStyle font{QStringLiteral("楷体"), 12, 0.9, 400};
  device->SetUnits({600, false});
  direct.SetUnits({600, false});
  EXPECT_EQ(device->TextExtent(font, QStringLiteral("孙氏宗谱 Page")), direct.TextExtent(font, QStringLiteral("孙氏宗谱 Page")));

  const auto contents = [](const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QByteArray bytes = file.readAll();
    static const QRegularExpression date(QStringLiteral("/(CreationDate|ModDate) \\(D:[^)]*\\)"));
    return QString::fromLatin1(bytes).replace(date, QStringLiteral("/\\1 ()"));
  };
  const QString a = contents(alone), b = contents(alongside);
  EXPECT_GT(a.size(), 1000);
  EXPECT_TRUE(a == b) << "the files differ";
}

// The end of a document (a PDF's font subsets and cross-reference table) is
// written on the writer's thread once its last page is, where the faces the
// pages used were read; the document then ends on the caller's thread,
// where a printer job is handed on.
TEST(PipelinedDevice, TheDocumentsEndIsWrittenOnTheWritersThread) {
  auto written = std::make_shared<CallLog>();
  auto output = std::make_unique<ThreadNotingOutput>(written);
  const ThreadNotingOutput& seen = *output;
  PipelinedDevice device(std::move(output), std::make_unique<OwnMeasure>(), 1);
  DrawThreePageBook(device);
  EXPECT_EQ(seen.finishes, 1);
  EXPECT_EQ(seen.pagesAtFinish, 3);
  EXPECT_NE(seen.finishedOn, std::thread::id());
  EXPECT_NE(seen.finishedOn, std::this_thread::get_id());
  EXPECT_EQ(seen.endedOn, std::this_thread::get_id());
}

// A PDF whose end was written is put in place only when its document ends,
// and takes no page after the end was written.
TEST(PipelinedDevice, APdfWhoseEndIsWrittenIsPutInPlaceAtItsEnd) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  PdfDevice device(pdf);
  ASSERT_TRUE(device.BeginDocument({}));
  ASSERT_TRUE(device.BeginPage(QSizeF(595, 842)));
  device.DrawText({10, 10}, TextAnchor::Baseline, FontStyle{QStringLiteral("宋体"), 10}, QStringLiteral("孙"),
                  Qt::black);
  EXPECT_TRUE(device.FinishOutput());
  EXPECT_FALSE(device.IsPageOpen());
  EXPECT_TRUE(device.IsDocumentOpen());
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_FALSE(device.BeginPage(QSizeF(595, 842)));
  EXPECT_TRUE(device.FinishOutput());
  ASSERT_TRUE(device.EndDocument());
  EXPECT_EQ(PdfPageCount(pdf), 1);
}

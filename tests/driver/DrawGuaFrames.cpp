// The Gua-style book's page frames on the driver's page, without a
// genealogy: a frame body by name (Printer, Pdf, Simple, GenerationStrip,
// FiveGeneration) and the side (1 front, 0 back). The page is the third
// (front) or fourth (back) of a run begun under 正面 on page 1, its columns
// headed from generation 21, laid out with the built-in settings (page 178
// x 273 mm, margins 11 and 17 mm, top 35 mm, names 10 points), both fish
// tails and the page number at the foot. Simple is the frame 瓜迭打印输出
// opens with (族人页码 ticked: the front date over the box); Pdf draws only
// with --pdf. The generations' names are 21 德, 22 贤, 24 忠, 25 孝, 26 仁 (23
// has none). Reports frame=PAGE|ROUTINE|PAGENUMBER and the elements in
// drawing order.
#include "../styles/gua/GuaFrameFixture.h"
#include "DrawOuFrames.h"
#include "DrawRoutine.h"
#include "pages/BookFrameSettings.h"
#include "styles/gua/GuaFrames.h"

namespace {

GuaFrameInputs DriverInputs(const CPrintRX& rx) {
  GuaFrameInputs in;
  in.geometry.frontMargin = OuMillimetres(11);
  in.geometry.backMargin = OuMillimetres(17);
  in.geometry.topMargin = OuMillimetres(35);
  in.geometry.frameWidth = int(178 * 72 / 25.4 - 45);
  in.geometry.frameBottom = OuMillimetres(273);
  in.fishTailY = OuMillimetres(58);
  in.hallNameY = OuMillimetres(243);
  in.addressY = OuMillimetres(28);
  in.bookNameOffset = OuMillimetres(-8);
  in.addressGlyph = OuGlyph(18, rx.dpi);
  in.topTextGlyph = OuGlyph(12, rx.dpi);
  in.bodyGlyph = 10;
  in.pageNumberLeft = false;
  in.bookTitle = QStringLiteral("陈氏宗谱");
  in.volume = QStringLiteral("卷一");
  in.hallName = in.hallNameTyped = QStringLiteral("颍川堂");
  in.address = QStringLiteral("福建莆田");
  in.frontDate = in.frontDateTyped = QStringLiteral("甲子年续修");
  in.backDate = QStringLiteral("乙丑年续修");
  // The print configuration's defaults in the units its loader gives them,
  // the labels' glyph size of the built-in settings.
  FillBookFrameSettings(in, OuDriverConfig());
  in.headingGlyph = 75;
  in.dpi = rx.dpi;
  in.pdf = rx.outputMode == 1;
  GiveSampleGenerations(in);
  return in;
}

const std::pair<const char*, GuaFrameBody> kBodies[] = {
    {"Printer", GuaFrameBody::Printer},
    {"Pdf", GuaFrameBody::Pdf},
    {"Simple", GuaFrameBody::Simple},
    {"GenerationStrip", GuaFrameBody::GenerationStrip},
    {"FiveGeneration", GuaFrameBody::FiveGeneration},
};

void DrawGuaFrame(DrawCall& c) {
  const QString name = c.Text(0);
  const auto body = std::find_if(std::begin(kBodies), std::end(kBodies),
                                 [&](const auto& b) { return name == QString::fromUtf8(b.first); });
  if (body == std::end(kBodies)) {
    c.Result(QStringLiteral("error"), QStringLiteral("no frame ") + name);
    return;
  }
  GuaFrameInputs in = DriverInputs(c.surface);
  switch (body->second) {
    case GuaFrameBody::Printer: in.pdf = false; break;
    case GuaFrameBody::Pdf:
      if (!in.pdf) {
        c.Result(QStringLiteral("error"), QStringLiteral("Pdf draws on a PDF page (--pdf)"));
        return;
      }
      break;
    case GuaFrameBody::Simple:
      in.pdf = false;
      in.simpleFrame = in.memberPages = true;
      break;
    case GuaFrameBody::GenerationStrip: in.generationNames = true; break;
    case GuaFrameBody::FiveGeneration: in.fiveGenerations = true; break;
  }
  const bool front = c.Int(1) != 0;
  const int page = front ? 3 : 4;
  const GuaFrameDrawn drawn = DrawGuaPageFrame(c.surface, in, front, 21, page);
  c.Result(QStringLiteral("frame"), QStringLiteral("%1|%2|%3").arg(page).arg(drawn.routine, drawn.pageText));
  const GuaFramePage shown = GuaFramePageOf(in, body->second, front, 21, page);
  c.Result(QStringLiteral("elements"), GuaFrameOf(body->second, in, shown).Names().join(u','));
}

DRAW_ROUTINE("GuaPageFrame", "si", DrawGuaFrame);

}  // namespace

/*
 * Supplies the shared drawing steps of the Ou layouts: member and title texts, the generation
 * label box, and the turn from one sheet to the next. A turn has two stages: HouseOuNextSheet
 * records the wanted frame in the context, and HouseOuOpenSheet later starts that sheet and draws
 * its frame. Whatever draws or logs a placement must therefore open the pending sheet first, or it
 * lands on the sheet before.
 */
#include "styles/sujp/HouseOuPieces.h"

#include "booktext/BookText.h"
#include "booktext/MemberTextComposer.h"
#include "booktext/TextPieces.h"
#include "pages/BookFrame.h"
#include "pages/BookPageSequence.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/PageFrame.h"
#include "print/PrintRX.h"
#include "flows/MemberFlowServices.h"
#include "store/GenealogyData.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "styles/sujp/SuJiapuParentHeading.h"

QString HouseOuScript(const HouseOuContext& c, const QString& text) {
  return c.config.m_nFan == 1 ? ToDisplayText(WideToUtf8(text)) : text;
}

QString HouseOuTitle(const HouseOuContext& c, const QString& name) {
  return EscapeMarkupData(HouseRankWord(c.tree, c.config, name));
}

QString HouseOuMemberText(const HouseOuContext& c, const QString& name) {
  return CMemberTextComposer(c.tree, c.config).Compose(name, 0, HouseOuTextOptions(c.text)).text;
}

void HouseOuLabelBox(HouseOuContext& c, int x, int y0, int generation) {
  const int gw = WToI(c.config.m_strGeneWidth);
  const int gh = WToI(c.config.m_strGeneHeight);
  const int gf = WToI(c.config.m_strGeneFontWidth);
  // A PDF surface converts at its own resolution.
  const int dpi = c.rx.dpi > 0 ? c.rx.dpi : 600;
  const QString word = c.config.m_strGenerationWord.isEmpty() ? QStringLiteral("世") : c.config.m_strGenerationWord;
  const QString label = CBookText(c.tree, c.config).FormatNumeralNian(generation) + word;
  // The division comes before the multiplication, so the fraction is lost per glyph: gf 80 at 600
  // dpi gives 28, and three glyphs 84. With gh 50 the text then starts (150 - 84) / 2 = 33 below
  // the box's top. Trailing blanks do not count towards the height.
  const int height = (gf * 3 * 72 / dpi) * int(TrimmedRight(label).size());
  const int yo = (gh + 100 - height) / 2;

  PageFrame box;
  box.Add(frame_element::kLabelColour, FrameTextColour{QColor(255, 255, 255)});
  box.Add(frame_element::kLabelBoxFill,
          FrameBox{RECT{x, y0 - gw, x + 30, y0 + 87 - gw + gh}, FrameBox::Form::RoundFilled, 65, 1});
  box.Add(frame_element::kLabelBox,
          FrameBox{RECT{x - 4, y0 - 4 - gw, x + 34, y0 + 91 - gw + gh}, FrameBox::Form::RoundOutline, 65, 10});
  FrameText text;
  text.form = FrameText::Form::CellHei;
  text.text = label;
  text.x = x + 1;
  text.y = y0 - gw + yo;
  text.step = 0;
  text.count = 0;
  text.w = gf;
  text.h = gf;
  text.cellWidth = 25;
  box.Add(frame_element::kLabel, text);
  // Puts the colour back to black, or what is drawn after the label would keep its white.
  box.Add(frame_element::kTextColour, FrameTextColour{QColor(0, 0, 0)});
  DrawPageFrame(c.rx, box, MemberFlowServices());
}

// A second turn before anything is drawn replaces the first, so no blank sheet comes between.
void HouseOuNextSheet(HouseOuContext& c, HouseOuFrame frame, int generation) {
  c.pendingSheet = HouseOuContext::PendingSheet{frame, generation};
}

void HouseOuOpenSheet(HouseOuContext& c) {
  if (!c.pendingSheet) return;
  const HouseOuContext::PendingSheet sheet = *c.pendingSheet;
  // Cleared before the sheet starts, so a callback that comes back here does not start it twice.
  c.pendingSheet.reset();
  c.sequence.StartNextPage(c.rx, c.singleDocument, c.pageStarted);
  if (c.frame) c.frame(sheet.frame, sheet.generation);
}

void HouseOuLogPlacement(HouseOuContext& c, const QString& name, int column, int x) {
  c.sequence.LogMember(name);
  if (c.placements) c.placements->push_back({c.sequence.PageIndex(), name, column, x});
}

// The member and spouse blocks of the A3 Ou-style book on the driver's page,
// over the genealogy of the block tests (tests/styles/a3ou/A3OuBlockFamily.h)
// and its spread (LEFT 85, WIDTH 992: text right limit 1032, fold centre
// 591), the surface set as a book run sets it (spacings 2). FORM is Normal, ShortLine or BesidePortrait; X the x where the block
// may start (0 a side's first block):
//   A3OuMemberBlock FORM NAME TEXT X: one part of the member's block;
//   A3OuSpouseBlock FORM MEMBER SPOUSE TEXT X: one part of a spouse's block;
//     both report the next x, the overflow code and the text not placed;
//   A3OuBlockContinued FORM MEMBER SPOUSE TEXT X: the whole block (SPOUSE "-"
//     for the member's own), continued on the left half after a stop at the
//     fold and on a new page after one at the left limit; reports the parts
//     drawn, the next x and how it ended;
//   A3OuMemberColumns NAME TEXT X: the normal style's name and text columns
//     and, over them, the parent-and-rank heading; reports as the blocks do;
//   DrawMemberHeadingPlain NAME X: the heading's plain form alone;
//   A3OuMemberTopBand NAME X: a member block's top-band column alone;
//   DrawHeadingText TEXT X: a given text where the heading stands;
//   A3OuMemberSlot NAME TEXT PARENT GROUP SLOT: the member in the column
//     style from slot SLOT (0 to 19; GROUP "-" for no group heading); reports
//     the slot the next member starts at, the overflow code and the rest.
#include "../styles/a3ou/A3OuBlockFamily.h"
#include "DrawRoutine.h"
#include "pages/BookSurface.h"
#include "store/PrintConfig.h"
#include "styles/a3ou/A3OuBlocks.h"
#include "styles/a3ou/A3OuColumnSlots.h"
#include "styles/a3ou/A3OuMemberColumns.h"

namespace {

std::optional<A3OuBlockForm> FormOf(const QString& word) {
  if (word == u"Normal") return A3OuBlockForm::Normal;
  if (word == u"ShortLine") return A3OuBlockForm::ShortLine;
  if (word == u"BesidePortrait") return A3OuBlockForm::BesidePortrait;
  return std::nullopt;
}

struct A3OuBlockDrawPage {
  explicit A3OuBlockDrawPage(DrawCall& call) : context(call.surface, family.tree, config, A3OuBlockTestValues()) {
    AddA3OuBlockFamily(family);
    // What a book run sets on its surface before the first page.
    config.m_fWordDiffer2 = 2;
    config.m_fNameDiffer2 = 2;
    ConfigureBookSurface(call.surface, config, QStringLiteral("宋体"), 25, context.values.nameSize);
  }
  MiniGenealogy family;
  PrintConfig config;
  A3OuBlockContext context;
};

void Report(DrawCall& call, const A3OuBlockFlow& flow) {
  call.Result(QStringLiteral("x"), flow.x);
  call.Result(QStringLiteral("overflow"), flow.overflow);
  call.Result(QStringLiteral("remainder"), flow.remainder);
}

// Draws a block from the arguments: form, member, spouse, text, x.
void DrawBlock(DrawCall& call, const QString& member, const QString& spouse, int textArg, bool continued) {
  const auto form = FormOf(call.Text(0));
  if (!form) {
    call.Result(QStringLiteral("error"), QStringLiteral("FORM is Normal, ShortLine or BesidePortrait"));
    return;
  }
  A3OuBlockDrawPage page(call);
  const A3OuBlock block{*form, member, spouse, call.Text(textArg), 3};
  A3OuBlockFlow flow{call.Int(textArg + 1), 0, {}};
  if (!continued) {
    DrawA3OuBlock(page.context, block, flow);
    Report(call, flow);
    return;
  }
  const A3OuBlockValues& v = page.context.values;
  int parts = 1;
  const A3OuBlockEnd end = DrawA3OuBlockContinued(page.context, block, flow, [&](A3OuBlockFlow& f) {
    ++parts;
    if (f.overflow == 1) {
      f.x = v.geometry.frontMargin + v.HalfWidth() - 22;
    } else {
      call.surface.EndPage();
      call.surface.StartPage();
      f.x = 0;
    }
  });
  call.Result(QStringLiteral("parts"), parts);
  call.Result(QStringLiteral("x"), flow.x);
  call.Result(QStringLiteral("end"), end == A3OuBlockEnd::Placed ? QStringLiteral("placed") : QStringLiteral("stuck"));
}

void MemberBlock(DrawCall& call) { DrawBlock(call, call.Text(1), QString(), 2, false); }
void SpouseBlock(DrawCall& call) { DrawBlock(call, call.Text(1), call.Text(2), 3, false); }
void BlockContinued(DrawCall& call) {
  const QString spouse = call.Text(2);
  DrawBlock(call, call.Text(1), spouse == u"-" ? QString() : spouse, 3, true);
}

void MemberColumns(DrawCall& call) {
  A3OuBlockDrawPage page(call);
  A3OuBlockFlow flow{call.Int(2), 0, {}};
  DrawA3OuMemberColumns(page.context, call.Text(0), call.Text(1), flow);
  DrawA3OuMemberColumnHeading(page.context, call.Text(0), call.Int(2));
  Report(call, flow);
}

void MemberSlot(DrawCall& call) {
  A3OuBlockDrawPage page(call);
  const QString group = call.Text(3);
  A3OuColumnSlotFlow flow{call.Int(4), 0, {}};
  DrawA3OuMemberSlot(page.context, call.Text(0), call.Text(1), call.Text(2), group == u"-" ? QString() : group,
                     flow);
  call.Result(QStringLiteral("slot"), flow.slot);
  call.Result(QStringLiteral("overflow"), flow.overflow);
  call.Result(QStringLiteral("remainder"), flow.remainder);
}

DRAW_ROUTINE("A3OuMemberBlock", "sssi", MemberBlock);
DRAW_ROUTINE("A3OuSpouseBlock", "ssssi", SpouseBlock);
DRAW_ROUTINE("A3OuBlockContinued", "ssssi", BlockContinued);
DRAW_ROUTINE("A3OuMemberSlot", "ssssi", MemberSlot);
DRAW_ROUTINE("A3OuMemberColumns", "ssi", MemberColumns);
DRAW_ROUTINE("A3OuMemberTopBand", "si", [](DrawCall& call) {
  A3OuBlockDrawPage page(call);
  DrawA3OuMemberTopBand(page.context, call.Text(0), call.Int(1));
});
DRAW_ROUTINE("DrawMemberHeadingPlain", "si", [](DrawCall& call) {
  A3OuBlockDrawPage page(call);
  DrawMemberHeadingPlain(page.context, call.Text(0), call.Int(1));
});
DRAW_ROUTINE("DrawHeadingText", "si", [](DrawCall& call) {
  A3OuBlockDrawPage page(call);
  DrawHeadingText(page.context, call.Text(0), call.Int(1));
});

}  // namespace

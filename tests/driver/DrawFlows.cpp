#include <QProcessEnvironment>

#include "DrawRoutine.h"
#include "flows/InstallFlows.h"
#include "flows/MemberFlows.h"

// The member-text flows. The engine state a print command would set comes
// from defaults a member page commonly has (name font 1.5 x the glyph width,
// spacing factors 2, hanging punctuation on), each replaceable through the
// environment: CLANBOOK_FLOW_STATE="nameFontSize=60,bodySpacing=2.5,
// nameSpacing=2,printNameWord=1,wordPos=0,printWord2=0,nameFont=黑体".
namespace {

void SetFlowState(CPrintRX& rx, int glyphWidth) {
  rx.SetNameFontSize(glyphWidth * 3 / 2);
  rx.SetNameFontName(QStringLiteral("黑体"));
  rx.SetBodySpacing(2);
  rx.SetNameSpacing(2);
  rx.SetPrintWord2(QStringLiteral("1"));
  const QString settings = QProcessEnvironment::systemEnvironment().value("CLANBOOK_FLOW_STATE");
  for (const QString& pair : settings.split(u',', Qt::SkipEmptyParts)) {
    const QString key = pair.section(u'=', 0, 0).trimmed();
    const QString value = pair.section(u'=', 1).trimmed();
    if (key == u"nameFontSize")
      rx.SetNameFontSize(value.toInt());
    else if (key == u"bodySpacing")
      rx.SetBodySpacing(value.toDouble());
    else if (key == u"nameSpacing")
      rx.SetNameSpacing(value.toDouble());
    else if (key == u"printNameWord")
      rx.SetPrintNameWord(value.toInt());
    else if (key == u"wordPos")
      rx.SetWordPos(value.toInt());
    else if (key == u"printWord2")
      rx.SetPrintWord2(value);
    else if (key == u"nameFont")
      rx.SetNameFontName(value);
    else if (key == u"mainFont")
      rx.SetMainFontName(value);
  }
}

using Flow = int (*)(CPrintRX&, int, int, int, int, QString, int, int, bool*, QString*, void*, int);

// x y columnStep perColumn text glyphWidth glyphStep limitX
DrawFunction Eleven(Flow flow) {
  return [flow](DrawCall& c) {
    SetFlowState(c.surface, c.Int(5));
    bool overflow = false;
    QString remainder;
    const int result = flow(c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5),
                            c.Int(6), &overflow, &remainder, nullptr, c.Int(7));
    c.Result(QStringLiteral("result"), result);
    c.Result(QStringLiteral("overflow"), overflow ? 1 : 0);
    c.Result(QStringLiteral("remainder"), remainder);
  };
}

#define FLOW(name) DRAW_ROUTINE(#name, "iiiisiii", Eleven(&name))
FLOW(FlowVerticalText);
FLOW(FlowVerticalTextNoPhoto);
FLOW(FlowVerticalTextPdf);
FLOW(FlowVerticalTextPdf2);
FLOW(FlowVerticalTextPdf3);
FLOW(FlowVerticalTextFixedFont);
FLOW(FlowVerticalTextOuStyle);
FLOW(FlowVerticalTextNamePrefix);
FLOW(FlowVerticalTextArrows);
FLOW(FlowVerticalTextBesidePhoto);
FLOW(FlowVerticalTextBesidePhotoAligned);
FLOW(FlowVerticalTextNoPhotoAligned);
FLOW(FlowVerticalTextCarriedColumn);
FLOW(FlowVerticalTextCarriedColumnAligned);
FLOW(FlowVerticalTextWideStep);
FLOW(FlowVerticalTextWideStepFixedFont);
FLOW(FlowVerticalTextWideStepNoPdf);
FLOW(FlowVerticalTextFixedFontRedBold);

// ... limitX bandTest unused pullUpSwitch foldWidth
DRAW_ROUTINE("FlowVerticalTextFoldOptional", "iiiisiiiiiii", [](DrawCall& c) {
  SetFlowState(c.surface, c.Int(5));
  int code = 0;
  QString remainder;
  const int result = FlowVerticalTextFoldOptional(
      c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5), c.Int(6), &code,
      &remainder, nullptr, c.Int(7), c.Int(8), c.Int(9), c.Int(10), c.Int(11));
  c.Result(QStringLiteral("result"), result);
  c.Result(QStringLiteral("overflow"), code);
  c.Result(QStringLiteral("remainder"), remainder);
});

// ... limitX and the eight arguments the flow does not read
DRAW_ROUTINE("FlowVerticalTextFixedFontPadded", "iiiisiiiiiiiiiii", [](DrawCall& c) {
  SetFlowState(c.surface, c.Int(5));
  bool overflow = false;
  QString remainder;
  const int result = FlowVerticalTextFixedFontPadded(
      c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5), c.Int(6), &overflow,
      &remainder, nullptr, c.Int(7), c.Int(8), c.Int(9), c.Int(10), c.Int(11), c.Int(12), c.Int(13),
      c.Int(14), c.Int(15));
  c.Result(QStringLiteral("result"), result);
  c.Result(QStringLiteral("overflow"), overflow ? 1 : 0);
  c.Result(QStringLiteral("remainder"), remainder);
});

// The surface's PDF column routines hand member texts to the flows.
const bool flowsInstalled = (InstallMemberFlows(), true);

}  // namespace

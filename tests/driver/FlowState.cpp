/*
 * Gives a CPrintRX fixed fonts, sizes and spacings, then lets the pairs in CLANBOOK_FLOW_STATE
 * replace them or set further values.
 */
#include "FlowState.h"

#include <QProcessEnvironment>

#include "print/PrintRX.h"

void SetFlowState(CPrintRX& rx, int glyphWidth) {
  // Whole-number arithmetic rounds down: a width of 15 gives 45 / 2 = 22.
  rx.SetNameFontSize(glyphWidth * 3 / 2);
  rx.SetNameFontName(QStringLiteral("黑体"));
  rx.SetExtraFontName(QStringLiteral("黑体"));
  rx.SetBodySpacing(2);
  rx.SetNameSpacing(2);
  rx.SetPrintWord2(QStringLiteral("1"));
  const QString settings = QProcessEnvironment::systemEnvironment().value("CLANBOOK_FLOW_STATE");
  // Pairs apply in order, so the last one for a key wins, and an unknown key is skipped silently.
  // Text that is no number reads as 0.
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
    else if (key == u"extraFont")
      rx.SetExtraFontName(value);
  }
}

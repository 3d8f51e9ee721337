#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "print/PrintRX.h"
#include "styles/ou/OuTextBlockFlow.h"

// One horizontal block flow as a layout asked for it.
struct OuFlowCall {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  QString text;
  int bottom = 0;
  int perLine = 0;
  int nw = 0;
  int nh = 0;
  int page = 0;  // the page counter while it flowed
  int right = 0;  // the surface's block right edge while it flowed (0: none)
};

// A flow that draws nothing and logs its calls. By default each text takes
// one line: the result is y + `lineStep`. `answer` may set the overflow and
// the rest and give another result.
struct OuBlockFlowRecorder {
  struct Answer {
    int result = 0;
    bool overflow = false;
    QString remainder;
  };
  std::vector<OuFlowCall> calls;
  int lineStep = 20;
  std::function<Answer(const OuFlowCall&)> answer;
  std::function<int()> pageCounter = [] { return 0; };

  OuTextBlockFlow Flow() {
    return [this](CPrintRX& rx, int x, int y, int w, int h, const QString& text, unsigned char* overflow,
                  QString* remainder, int bottom, int perLine, int nw, int nh) {
      calls.push_back({x, y, w, h, text, bottom, perLine, nw, nh, pageCounter(), rx.blockRight});
      Answer a{y + lineStep, false, {}};
      if (answer) a = answer(calls.back());
      *overflow = a.overflow ? 1 : 0;
      *remainder = a.remainder;
      return a.result;
    };
  }
  // The calls as "x,y:text", joined by blanks.
  QString Places() const {
    QStringList out;
    for (const OuFlowCall& c : calls) out << QStringLiteral("%1,%2:%3").arg(c.x).arg(c.y).arg(c.text);
    return out.join(u' ');
  }
};

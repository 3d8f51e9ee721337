#include "vertical/SuColumnFlows.h"

#include <utility>

#include "flows/FoldFlows.h"
#include "flows/MemberFlows.h"

SuColumnFlows SuColumnFlows::Standard() {
  SuColumnFlows f;
  f.text = FlowVerticalText;
  f.noPhoto = FlowVerticalTextNoPhoto;
  f.noPhotoAligned = FlowVerticalTextNoPhotoAligned;
  f.besidePhoto = FlowVerticalTextBesidePhoto;
  f.besidePhotoAligned = FlowVerticalTextBesidePhotoAligned;
  f.photoColumn = FlowVerticalTextCarriedColumn;
  f.photoColumnAligned = FlowVerticalTextCarriedColumnAligned;
  f.arrows = FlowVerticalTextArrows;
  f.fixedFont = FlowVerticalTextFixedFont;
  f.foldName = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int gs, int* overflow,
                  QString* rest, int limitX, int foldWidth, int, int, int) {
    return FlowVerticalTextFoldCrossRef(rx, x, y, step, count, std::move(text), w, gs, overflow, rest, nullptr,
                                        limitX, foldWidth, 0);
  };
  f.foldBoxed = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int gs, int* overflow,
                   QString* rest, int limitX, int foldWidth, int pitch, int margin, int band) {
    return FlowVerticalTextBoxed(rx, x, y, step, count, std::move(text), w, gs, overflow, rest, nullptr, limitX,
                                 foldWidth, 0, pitch, margin, band);
  };
  f.foldBoxed2 = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int gs, int* overflow,
                    QString* rest, int limitX, int foldWidth, int pitch, int margin, int band) {
    return FlowVerticalTextBoxed2(rx, x, y, step, count, std::move(text), w, gs, overflow, rest, nullptr, limitX,
                                  foldWidth, 0, pitch, margin, band);
  };
  return f;
}

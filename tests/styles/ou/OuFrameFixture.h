#pragma once
#include "../../pages/BookFrameFixture.h"
#include "oucolumns/OuFrameValues.h"

// An Ou frame's values on the round page of the book frames (LEFT 40,
// RIGHT 50, TOP 100, HIGHT 800, W 480, fish tail at 300, hall name at 600):
// the top band at 85, the name band 70 below the top, both fish tails, the
// volume in the title's face.
inline OuFrameValues RoundOuFrameValues(bool pdf = false) {
  OuFrameValues v;
  static_cast<BookFrameValues&>(v) = RoundBookFrameValues();
  v.topBandY = 85;
  v.nameBandDepth = 70;
  v.style.volumeInBookFont = true;
  v.style.headerRule = false;
  v.doubleFish = true;
  v.pdf = pdf;
  return v;
}

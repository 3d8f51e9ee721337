#pragma once
#include "../../pages/BookFrameFixture.h"
#include "styles/gua/GuaFrames.h"

// The generations 21 to 26 as a genealogy would give them: compact
// numerals 二一 to 二六, named 德 贤 - 忠 孝 仁 (23 has no name).
inline void GiveSampleGenerations(GuaFrameInputs& in) {
  in.compactNumeral = [](int g) {
    static const char* const kCompact[] = {"二一", "二二", "二三", "二四", "二五", "二六"};
    return g >= 21 && g <= 26 ? QString::fromUtf8(kCompact[g - 21]) : QString();
  };
  in.generationName = [](int g) {
    static const char* const kNames[] = {"德", "贤", "", "忠", "孝", "仁"};
    return g >= 21 && g <= 26 ? QString::fromUtf8(kNames[g - 21]) : QString();
  };
}

// The Gua frames' inputs in round numbers: the base frame's (front margin
// 40, back margin 50, top 100, bottom 800, width 480, fish tail at 300, hall
// name at 600) with names of 10 points, top texts of 50 half units (10
// points a glyph), headings of 85 half units (50 at the printer's scale),
// one fish tail, Arabic page numbers under the frame, and the sample
// generations.
inline GuaFrameInputs RoundGuaFrameInputs() {
  GuaFrameInputs in;
  static_cast<BookFrameValues&>(in) = RoundBookFrameValues();
  in.bodyGlyph = 10;
  in.topTextGlyph = 50;
  in.headingGlyph = 85;
  in.hallNameTyped = in.hallName;
  in.frontDateTyped = in.frontDate;
  in.dpi = 600;
  GiveSampleGenerations(in);
  return in;
}

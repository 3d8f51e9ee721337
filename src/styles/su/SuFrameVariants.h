#pragma once
#include "vertical/SuFrames.h"

// The Su page variants, each the base front or back frame with a few
// elements changed, and the pages of their own. Each takes the page as
// composed for its kind (SuFramePageOf) and applies what the kind forces
// (labels on every page, no caption, ...) itself.

// The side (front or back) is the page's.
// Labels on every page; caption only on a page a driver opened first, in
// the caption font; the lineage pages end in the form's face.
PageFrame SuLineageFrame(const SuFrameValues& v, SuFramePage page);
// No caption, no header rule (front: octagonal labels on every page); the
// page number in Chinese digits inside the date line.
PageFrame SuBriefLineageFrame(const SuFrameValues& v, SuFramePage page);
// A closed double frame with the labels and the address only.
PageFrame SuBoxedFrame(const SuFrameValues& v, SuFramePage page);
// 欧式资料 and 资料简单 pages (and their lineage twins).
PageFrame SuDataFrame(const SuFrameValues& v, SuFramePage page, SuFrameKind kind);
// 世代 and 资料分支 pages, later and first of a run.
PageFrame SuStyleFrame(const SuFrameValues& v, SuFramePage page, SuFrameKind kind);

// Pages of their own.
// Style codes 5 and 6: a closed frame beside a boxed fold strip.
PageFrame SuFrontLineageIndexFrame(const SuFrameValues& v, SuFramePage page);
PageFrame SuBackLineageIndexFrame(const SuFrameValues& v, SuFramePage page);
// Choice 8: two frame lines, wave rows for the horizontal edges.
PageFrame SuFrontSimpleFrame(const SuFrameValues& v, const SuFramePage& page, bool first);
PageFrame SuBackSimpleFrame(const SuFrameValues& v, const SuFramePage& page, bool first);
// How far a simple-frame page's fold column reaches past the frame's fold
// side, points (left of a front page's 正面页边距, right of a back page's
// right edge; 0 where it stays inside): its texts, set a glyph wide outwards
// from 15 points inside that side (the first back page's book name and date
// from 20, its volume from 25; a front page's number set back by a date
// glyph in its printer form), and the hall name's black box, a glyph and
// 25 points wide from 30 points inside it. The glyphs are measured by
// `v.glyphWidth`, as the pages draw them (a text's digits and letters,
// turned along the column, are counted a glyph wide).
int SuSimpleFrameFoldReach(const SuFrameValues& v);
// Choice 7: the horizontal rows' page, both sides.
PageFrame SuHorizontalFrame(const SuFrameValues& v, const SuFramePage& page);

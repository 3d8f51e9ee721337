#pragma once
#include <QString>

#include "vertical/SuFrames.h"

class CBookText;

// The title page of one five-generation block of a lineage: a frame of its
// own, 500 points wide from the front margin down to y = 750 and cut into
// five bands, headed "<name>世系", with the block's range of generations, the
// book title, the address, the hall name and a fish tail in its fold strip
// (at the left on a front page, at the right on a back page).
PageFrame SuLineageTitleFrame(const SuFrameValues& v, bool front, const QString& lineageName,
                              const QString& generationRange);
// " 一世 至 五世 ": the block from `generation` to four generations on.
QString SuLineageTitleRange(const CBookText& words, int generation);

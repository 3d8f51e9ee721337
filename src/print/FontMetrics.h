#pragma once
#include <QString>
#include <map>

// The metrics of one face name: body text and member names each get a height
// ratio (font height = ratio x the glyph size the caller gives; the width is
// the size) and a weight.
struct struWord {
  float bodyRatio = 2.25f;
  float bodyWeight = 100;
  float nameRatio = 2.25f;
  float nameWeight = 300;
};

// Face name exactly as stored ("宋体", "宋体*1") -> its metrics.
using FontMetricsMap = std::map<QString, struWord>;

// Reads the stored form "bodyRatio,bodyWeight,nameRatio,nameWeight". A part
// that is missing, empty or not a number keeps its default, so a text with
// too few parts never yields a ratio or weight of 0.
struWord ParseWordMetrics(const QString& text);

// The character set of a setting's name ("GB2312_CHARSET" ...): exact
// names only; any other text is GB2312 (134).
int CharsetFromName(const QString& name);

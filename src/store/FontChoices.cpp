// The faces the print dialogs offer and the metrics stored with each: the
// 'word' rows of table public, shared by every genealogy.
#include <QStringList>

#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// Splits "a,b,c,d" into its four parts: a missing second or third comma
// leaves that part empty and hands the whole remainder on, so "a,b" gives
// a, "", "", b. The stored form joins the parts again with commas.
QString NormalisedMetrics(const QString& text) {
  QString rest = text;
  QStringList parts;
  for (int i = 0; i < 3; ++i) {
    const qsizetype comma = rest.indexOf(u',');
    if (comma < 0) {
      parts << QString();
      continue;
    }
    parts << rest.left(comma);
    rest = rest.mid(comma + 1);
  }
  parts << rest;
  return parts.join(u',');
}

}  // namespace

QStringList GenealogyData::LoadFontChoices() {
  m_printConfig.m_fontMetricTexts.clear();
  QStringList faces;
  CQXDataBase db;
  if (!db.Connection()) return faces;
  if (!db.Open("select name , name2 from public where type='word' order by v ")) return faces;
  for (; !db.Eof(); db.MoveNext()) {
    const QString face = db.GetString("name");
    const QString metrics = db.GetString("name2");
    if (metrics.contains(u',')) m_printConfig.m_fontMetricTexts.try_emplace(face, NormalisedMetrics(metrics));
    // A face listed under two numbers is offered once.
    if (!faces.contains(face)) faces << face;
  }
  return faces;
}

// Lookup words of the open genealogy kept in memory: the spouse-order words,
// the generation names and the birth-order words.
#include "platform/NumberParse.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

void CTreeListData::LoadSpouseOrderWords() {
  m_strWifeWord.clear();
  m_strHusbandWord.clear();
  m_strSingleWifeWord.clear();
  m_strSingleHusbandWord.clear();
  m_nSpouseBaseCode = 0;
  m_spouseOrderWords.clear();
  CQXDataBase db;
  if (!db.Connection()) return;
  if (!db.Open("select v, name, name2 from public where bname=? and type= 'wifelist' "
               "order by v desc ",
               {m_strGenealogy}))
    return;
  QString baseName;
  for (; !db.Eof(); db.MoveNext()) {
    const QString v = db.GetString("v");
    const QString name = db.GetString("name");
    const QString name2 = db.GetString("name2");
    if (v == u"100") {
      m_strWifeWord = name;
    } else if (v == u"101") {
      m_strHusbandWord = name;
    } else if (v == u"200") {
      m_strSingleWifeWord = name;
    } else if (v == u"201") {
      m_strSingleHusbandWord = name;
    } else if (v == u"202") {
      baseName = name2;
    } else {
      m_spouseOrderWords.try_emplace(WToI(v), name2);
      if (name == baseName) m_nSpouseBaseCode = WToI(v);
    }
  }
}

void CTreeListData::LoadGenerationNames() {
  theGenerationNameMap.clear();
  CQXDataBase db;
  if (!db.Connection()) return;
  if (!db.Open("select gene, name from bf where bname=? ", {m_strGenealogy})) return;
  for (; !db.Eof(); db.MoveNext())
    theGenerationNameMap.try_emplace(WToI(db.GetString("gene")), db.GetString("name"));
}

void CTreeListData::LoadRankWords() {
  // The member page adds the same rows when it fills its lists; loading them
  // here lets new members get their rank word without that page.
  CQXDataBase db;
  if (!db.Connection()) return;
  if (!db.Open("select v, name from public where bname=? and type='listnum' order by v ",
               {m_strGenealogy}))
    return;
  for (; !db.Eof(); db.MoveNext())
    m_rankWords.try_emplace(db.GetIntValue("v"), db.GetString("name"));
}

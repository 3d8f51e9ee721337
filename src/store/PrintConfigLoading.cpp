// The part of the print configuration that the member tree's own operations
// read: the print surname and its add-surname switch (print names) and the
// default-generation-name switch. Every genealogy shares the rows stored
// under 'normal'.
#include "IniFile.h"
#include "NumberParse.h"
#include "QXDataBase.h"
#include "TreeListData.h"

void CTreeListData::LoadPrintConfig() {
  m_printFields.clear();
  CQXDataBase db;
  if (!db.Connection()) return;
  if (!db.Open("select name, listnum, inter, tab from infocfg where bname=? and cfgname is NULL "
               "order by listnum ",
               {QStringLiteral("normal")}))
    return;
  for (; !db.Eof(); db.MoveNext()) {
    struPrint row{db.GetString("name"), db.GetString("listnum"), db.GetString("inter"),
                  db.GetString("tab")};
    const int n = WToI(row.listnum);
    if (n < 100) {
      m_printFields.push_back(row);
    } else if (n == 116) {
      m_strSurname = row.inter;
    } else if (n == 117) {
      m_strGenerationWord = row.inter.isEmpty() ? QStringLiteral("世") : row.inter;
    }
  }
  db.Close();
  const QString key = QStringLiteral(".\\key.ini");
  m_strCheckNameSecond = IniFile::GetString("PRINT", "CHECK_NAME_SECOND", "1", key, 10);
  m_nBename2 = IniFile::GetString("CONTENT", "BENAME_2", "0", key, 10) == u"1" ? 1 : 0;
}

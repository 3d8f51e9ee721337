#include "store/GenealogyRoot.h"

#include "store/StoreQuery.h"
#include "store/Transaction.h"

bool WriteGenealogyRoot(CTransaction& tx, const QString& genealogy, const QString& maleWord) {
  const std::optional<bool> stored =
      HasRow("select id from tre where bname=? and name=? and id=-1", {genealogy, genealogy});
  return stored && (*stored || tx.Exec("insert into tre (bname,name,sex,up,id,upsex,upid) values (?,?,?,?,?,?,?)",
                                       {genealogy, genealogy, maleWord, genealogy, -1, maleWord, -1}));
}

#include "store/TableJoin.h"

#include "store/TableFile.h"

bool JoinTableFiles(const QString& supFile, const QString& proFile, const QString& sorFile,
                    const std::function<void(const QString&)>& matched) {
  CSup sup(supFile);
  CPro pro(proFile);
  sup.Process();
  pro.Process();
  CSor sor(sorFile);
  for (const CPro::struPro& p : pro.Records()) {
    const std::optional<CSup::struSup> s = sup.Find(p.number2);
    if (!s) continue;
    sor.Add({p.number1, s->id, s->text1, s->text2, p.text});
    if (matched) matched(s->text1);
  }
  return sor.Process();
}

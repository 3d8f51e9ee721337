#pragma once
#include "../../booktext/MiniGenealogy.h"

// The small genealogy the Ou column tests and the driver's Ou column
// routines draw from (陈氏, lowest generation 1):
//   陈德一 (1) - 司马德一 (2, 长子), 欧阳德一公 (2, 次子)
//   司马德一 - 司马文 (3, 长子), 司马武 (3, 次子); 欧阳德一公 - 欧阳文 (3, 长子), 欧阳全 (3, 次子)
// A father of four characters and one of five.
inline void AddOuColumnFamily(MiniGenealogy& family) {
  auto add = [&family](const char* name, const char* parent, const char* gene, int order) {
    struInfo& r = family.Add(QString::fromUtf8(name), QStringLiteral("男"), QString::fromUtf8(parent));
    r.gene = QString::fromUtf8(gene);
    r.listnum = order;
  };
  add("陈德一", "陈氏", "1", 1);
  add("司马德一", "陈德一", "2", 1);
  add("欧阳德一公", "陈德一", "2", 2);
  add("司马文", "司马德一", "3", 1);
  add("司马武", "司马德一", "3", 2);
  add("欧阳文", "欧阳德一公", "3", 1);
  add("欧阳全", "欧阳德一公", "3", 2);
}

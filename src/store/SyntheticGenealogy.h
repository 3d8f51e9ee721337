#pragma once
#include <QString>

struct SyntheticGenealogyStats {
  int members = 0;
  int spouses = 0;
  int generations = 0;
  int portraits = 0;
};

// Adds `count` synthetic members to the existing genealogy `genealogy`, in one
// transaction: a line of descent over many generations with birth-order codes
// that have list rows (1 to 100), dates, generation names, spouses and a
// portrait for every tenth member. Deterministic for a given count. For
// benchmarks and tests of large genealogies. Returns false when nothing was
// written.
bool GenerateSyntheticMembers(const QString& genealogy, int count,
                              SyntheticGenealogyStats* stats = nullptr);

#pragma once
#include <QString>
#include <QStringList>

#include "tools/LookupEditor.h"

// The words a genealogy prints when no ordinary spouse-order word applies,
// kept in the spouse-order rows of reserved numbers.
struct SpouseOrderWords {
  QString wife;          // 100: default word before a wife
  QString husband;       // 101: default word before a daughter's husband
  QString modernWife;    // 200
  QString modernHusband; // 201
  QString baseOrder;     // 202 (name2): the ordinary entry that is the base order
};

// The spouse-order list's editor: the shared editor over 'wifelist' whose
// list box holds the ordinary entries only, with the reserved words in
// fields of their own, saved together.
class CSpouseOrderEditor : public CLookupEditor {
 public:
  explicit CSpouseOrderEditor(const QString& genealogy);

  static bool IsReservedNumber(int number);

  // The reserved words as loaded.
  const SpouseOrderWords& Words() const { return words_; }
  // The reserved rows are written anew, all five in one transaction.
  // Whether they were written.
  bool SaveWords(const SpouseOrderWords& words);

 protected:
  bool ShowsInList(const LookupRow& row) const override;
  void OnRowLoaded(const LookupRow& row) override;
  void OnLoadStarted() override { words_ = SpouseOrderWords(); }

 private:
  SpouseOrderWords words_;
};

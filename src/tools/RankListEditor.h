#pragma once
#include <QString>

#include "tools/LookupEditor.h"

class CTreeListData;

// The birth-order list's editor: the shared editor over 'listnum' with a
// batch add and a batch delete of a range of numbers, and the two print
// options of the rank words.
class CRankListEditor : public CLookupEditor {
 public:
  explicit CRankListEditor(const QString& genealogy);

  // 批量增加排行: every number of the range gets the name 行<digits>, the
  // range's old rows going first; one transaction. Whether it was written.
  bool BatchAdd(const QString& first, const QString& last);
  // 批量删除排行: the range's rows go.
  bool BatchDelete(const QString& first, const QString& last);

  // The two print options as key.ini holds them.
  static bool TraditionalFirstBorn();
  static bool SonPrefix();
  // Writes an option to key.ini at once and hands it to the tree when one is
  // given. Whether key.ini took it.
  static bool SetTraditionalFirstBorn(bool on, CTreeListData* tree);
  static bool SetSonPrefix(bool on, CTreeListData* tree);

 private:
  struct Range { int first; int last; };
  static std::optional<Range> ReadRange(const QString& first, const QString& last);
  bool WriteRange(const Range& range, bool insert);
  bool RunBatch(const QString& first, const QString& last, bool insert);
};

// n written with the Chinese digits 〇 to 九 (the sign dropped): 10 gives 一〇.
QString ToChineseDigits(int n);

#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "tools/LookupLists.h"

// One entry of a word list as the editor reads it.
struct LookupRow {
  QString name;
  int number = 0;
  QString extra;  // name2: the printed name or the font metrics
};

// What the editors of the word lists decide, without a window: reading the
// typed number, the existence tests, the writes and their messages. The list
// box shows Names(), which is read again after every change that succeeded,
// so it always shows the table.
class CLookupEditor {
 public:
  CLookupEditor(const LookupList& list, const QString& genealogy);
  virtual ~CLookupEditor() = default;

  const LookupList& List() const { return list_; }
  // Reads the entries in ascending number; false when they cannot be read.
  bool LoadList();
  const std::vector<LookupRow>& Rows() const { return rows_; }
  QStringList Names() const;

  // The buttons 增加, 删除 and 修改 with the fields as typed; extra is the
  // printed name or the composed font metrics (ignored by plain lists). The
  // generation list reads its number from the name on 增加 and 删除, and its
  // 修改 gives the named entry the typed number.
  // Each returns whether the table changed.
  bool Add(const QString& name, const QString& number, const QString& extra = QString());
  bool Delete(const QString& name, const QString& number);
  bool Modify(const QString& name, const QString& number, const QString& extra = QString());
  // A click on a name of the list box: the number and extra of the last row
  // of that name; nothing when there is none.
  std::optional<LookupRow> Click(const QString& name) const;

 protected:
  // Whether a row read belongs in the list box (the spouse-order list keeps
  // its reserved rows in fields of their own).
  virtual bool ShowsInList(const LookupRow& row) const;
  // Called with every row read, shown or not.
  virtual void OnRowLoaded(const LookupRow&) {}
  virtual void OnLoadStarted() {}
  const QString& Genealogy() const { return genealogy_; }

 private:
  std::optional<int> Number(const QString& text) const;
  std::optional<bool> NumberTaken(int number) const;
  bool Renumber(const QString& name, int number);
  void ShowNotice(const QString& text) const;
  bool RefusesEmptyName(const QString& name) const;

  LookupList list_;
  QString genealogy_;
  std::vector<LookupRow> rows_;
};

// Shows the message a typed number that is no number gets.
void ShowNumberMessage(const QString& text);

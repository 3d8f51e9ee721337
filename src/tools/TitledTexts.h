#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Entries of a title and a free text kept per genealogy: the family
// chronicle (table history, root 家族纪事) and the notable figures (table
// people, root 家族人物). The title identifies the entry within its
// genealogy: a save leaves exactly one row of the title.
struct TitledTextTable {
  const char* table;  // "history" or "people"
  const char* root;   // the text of the tree's root item
};
inline constexpr TitledTextTable kChronicleTable{"history", "家族纪事"};
inline constexpr TitledTextTable kFiguresTable{"people", "家族人物"};

// What the page keeps between the user's steps: the titles under the root
// in tree order, the selected item, and the editor's text. The page's window
// only moves these to and from its controls; every check, message and
// write happens here.
class TitledTextsEditor {
 public:
  // The selection: no item, the root, or a title's index.
  static constexpr int kNoSelection = -2;
  static constexpr int kRootSelected = -1;

  explicit TitledTextsEditor(const TitledTextTable& table) : table_(table) {}

  const TitledTextTable& Table() const { return table_; }
  const QString& Genealogy() const { return genealogy_; }
  const QStringList& Titles() const { return titles_; }
  int Selected() const { return selected_; }
  // The selected item's text (the root's text for the root); empty for none.
  QString SelectedText() const;
  QString text;  // the editor

  // Rebuilds the list for `genealogy` (empty: none open) and empties the editor.
  void Reset(const QString& genealogy);
  // Selects an item and shows its stored text (an empty editor when there is
  // none); unsaved typing is discarded.
  void Select(int index);
  // 增加 after the name dialog: appends `title` (nothing is stored yet).
  bool Add(const QString& title);
  // 修改: gives the selected entry's rows the new title.
  bool Rename(const QString& title);
  // 删除 after the confirmation: removes the selected entry and its rows.
  bool Delete();
  // 保存: stores the editor's text as the selected entry's only row.
  bool Save();
  // 清除 / 清空: empties the editor; nothing is stored.
  void Clear() { text.clear(); }

  // Whether the page holds an open genealogy; shows "请先打开家谱   !" when not.
  bool CheckGenealogy() const;
  // Whether a title (not the root, not nothing) is selected; silent.
  bool TitleSelected() const { return selected_ >= 0 && selected_ < titles_.size(); }

 private:
  bool CheckNewTitle(const QString& title, const QString& except) const;

  TitledTextTable table_;
  QString genealogy_;
  QStringList titles_;
  int selected_ = kNoSelection;
};

// The question before 删除 ("删除节点吗？", OK or Cancel); true for OK.
bool ConfirmEntryDelete();

// Direct access to the stored entries (the editor's writes go through these).
std::optional<QStringList> ListEntryTitles(const TitledTextTable& table, const QString& genealogy);
// The text of the last row of the title; empty when there is none.
QString LoadEntryText(const TitledTextTable& table, const QString& genealogy, const QString& title);

#pragma once
#include <QString>
#include <vector>

// What kind of second text a word list keeps in column name2 of table public.
enum class LookupExtra {
  None,         // plain lists: a word and its number
  PrintedName,  // spouse orders: the word printed before a spouse of that order
  FontMetrics,  // print fonts: "body ratio,body weight,name ratio,name weight"
};

// One word list of table public: the type code its rows carry, the word its
// messages name and whether its rows belong to a genealogy. Every editor of
// the lists works from one row of this table.
struct LookupList {
  QString code;          // 'guan', 'marry', ...
  QString word;          // 职业, 婚姻, ... in the editor's messages
  QString caption;       // the editor's title
  QString label;         // the list box's label
  bool perGenealogy = true;  // false: the rows are shared by every genealogy
  LookupExtra extra = LookupExtra::None;
  // The generation list: the typed 世代 text is both the entry's name and
  // its number, and 修改 gives a named entry a new number.
  bool numberFromName = false;
  QString numberMessage = QStringLiteral("编号请填写数字");
};

const std::vector<LookupList>& LookupListTable();
// The list of a type code; nullptr for an unknown code.
const LookupList* FindLookupList(const QString& code);

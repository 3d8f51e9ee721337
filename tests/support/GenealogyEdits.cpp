/*
 * Drives the member and spouse editors directly, with no page on screen. Both functions look the
 * member up from the tree's root and select his item before an editor is used, so each call moves
 * the tree's selection.
 */
#include "GenealogyEdits.h"

#include <gtest/gtest.h>

#include "forms/MemberEditor.h"
#include "forms/MemberFields.h"
#include "forms/SpouseEditor.h"
#include "store/TreeListData.h"

bool SaveTypedFields(CTreeListData& data, const QString& member, const std::map<QString, QString>& changes) {
  TreeItem* item = data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), member);
  // EXPECT_TRUE records the failure but lets the function run on, so the return below is what
  // keeps a null item from being selected.
  EXPECT_TRUE(item) << member.toStdString();
  if (!item) return false;
  data.Tree().SelectItem(item);
  MemberEditor editor;
  editor.SetTreeList(&data);
  if (editor.TakeSelection() != MemberEditor::Selection::Member) return false;
  std::optional<MemberEditor::LoadedMember> loaded = editor.Load();
  EXPECT_TRUE(loaded) << member.toStdString();
  if (!loaded) return false;
  MemberFields fields = loaded->fields;
  // Changes go into a copy of the loaded fields, so columns not named keep their loaded values; an
  // unknown column returns before Save, and nothing is stored.
  for (const auto& [column, value] : changes) {
    const MemberFieldControl* control = FindMemberFieldControl(column);
    EXPECT_TRUE(control) << column.toStdString();
    if (!control) return false;
    fields.*control->field = value;
  }
  const bool saved = editor.Save(fields, MemberEditor::SaveMode::Button) == MemberEditor::SaveOutcome::Saved;
  EXPECT_TRUE(saved) << member.toStdString();
  return saved;
}

bool AddTypedSpouses(CTreeListData& data, const QString& member, const std::vector<TypedSpouse>& spouses) {
  TreeItem* item = data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), member);
  if (!item) return false;
  data.Tree().SelectItem(item);
  CSpouseEditor editor;
  editor.m_pTreeList = &data;
  editor.m_strGenealogy = data.m_strGenealogy;
  editor.FillSpouseCombos();
  editor.OnPageReset();
  // Spouses are saved one at a time: if the third fails, the first two stay saved.
  for (const TypedSpouse& s : spouses) {
    editor.PrepareNewSpouse();
    editor.fields.name = s.name;
    // The field holds text, so a generation left at its default is entered as "0", not blank.
    editor.fields.generation = QString::number(s.generation);
    editor.fields.birthDate = s.birthDate;
    editor.fields.birthAddress = s.birthAddress;
    editor.fields.nationality = QStringLiteral("汉族");
    if (!editor.SaveSpouse()) {
      ADD_FAILURE() << member.toStdString() << " " << s.name.toStdString();
      return false;
    }
  }
  return true;
}

/*
 * Types one biography per member by walking the member tree from the selected item, or else the
 * root, through everything below it. WriteDocument passes Fill to RunWordOutput as the callback
 * that receives the writer.
 */
#include "word/BranchBiographies.h"

#include "store/GenealogyData.h"
#include "word/MemberBiographyWriters.h"
#include "word/WordOutputRun.h"

QString BranchBiographies::WriteDocument() {
  return RunWordOutput(source_.genealogy, QStringLiteral("temp_rel"), [this](DocxWriter& writer) { Fill(writer); });
}

void BranchBiographies::Fill(DocxWriter& writer) {
  const TreeModel& tree = source_.tree.Tree();
  const TreeItem* selected = tree.GetSelectedItem();
  // With neither a selection nor a root, top is null and the loop below types nothing.
  const TreeItem* top = selected ? selected : tree.GetRootItem();
  writer.SetFace(QStringLiteral("楷体"));
  writer.SetSize(11);
  writer.SetBold(true);
  writer.SetItalic(false);
  writer.SetUnderline(false);
  MemberBiographyWriters writers(source_);
  writers.ReadPortraitIndex();
  // Depth first: each member, then his descendants, then his next brother.
  for (const TreeItem* item = top; item; item = TreeModel::NextBelow(item, top))
    writers.WriteMemberBiography(writer, source_.tree.GetItemMemberName(item->text));
}

// The member tree's commands without the window: find, expand, the branch
// text file and the member page's add brother / add child, each through the
// same code the window runs (the name dialog answered from the arguments).
#include <QDir>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "platform/WorkingFolder.h"
#include "store/MemberFinder.h"
#include "store/TreeListData.h"

namespace {

// The tree whose name dialog answers with the given name and sex.
class ScriptedTree : public CTreeListData {
 public:
  ScriptedTree(const QString& name, int sexChoice) : name_(name), sexChoice_(sexChoice) {}

 protected:
  // Returning true stands for the dialog's OK, and the answers go back through the two references.
  // The parent's name is not used.
  bool RunNewMemberDialog(const QString& /*parent*/, QString& name, int& sexChoice) override {
    name = name_;
    sexChoice = sexChoice_;
    return true;
  }

 private:
  QString name_;
  int sexChoice_;
};

// The commands below that act on a member pass no item to the tree's methods, which work on the
// selection, so this must run first. When the name is not found the result is null and the
// selection is left as it was.
TreeItem* SelectMember(CTreeListData& data, const QString& name) {
  TreeItem* item = FindNamedMember(data, name);
  if (item) data.Tree().SelectItem(item);
  return item;
}

int Find(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  // Tested after the opening, so a genealogy that cannot be opened fails first, without this
  // message.
  if (MemberFinder::HasRefusedCharacter(context.args.at(1))) {
    PrintLine(QStringLiteral("不能输入 -与;,*"));
    return kDriverFailed;
  }
  // One finder serves the whole loop because it remembers where the last match was; a new one for
  // each call would start over and the loop would not end. No match at all prints nothing and is
  // still a success.
  MemberFinder finder(data);
  // Each press of 查找 gives the next match until the search starts over.
  while (const TreeItem* item = finder.FindNext(context.args.at(1))) PrintLine(item->text);
  return kDriverOk;
}

// Parents come before their children and siblings keep their order. Each level adds two spaces, so
// a grandchild of the starting member, at depth 2, is indented by four. The recursion goes as deep
// as the branch has generations.
void PrintBranch(const TreeItem* item, int depth) {
  PrintLine(QString(depth * 2, u' ') + item->text);
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling)
    PrintBranch(child, depth + 1);
}

int Expand(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  TreeItem* item = SelectMember(data, context.args.at(1));
  // The expansion works on the selected member, and the same item is then printed, so it must stay
  // valid through the call.
  if (!item || !data.OnExpandGenealogy()) return kDriverFailed;
  PrintBranch(item, 0);
  return kDriverOk;
}

int BranchFile(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  // The left side runs first: the member can be looked up only once the genealogy is open.
  if (!OpenNamedGenealogy(data, context.args.at(0)) || !SelectMember(data, context.args.at(1)))
    return kDriverFailed;
  const QString path = data.WriteBranchTextFile();
  if (path.isEmpty()) return kDriverFailed;
  // Printed relative to the working folder, so the output does not depend on where that folder
  // lies.
  PrintLine(QDir(WorkingFolder()).relativeFilePath(path));
  return kDriverOk;
}

int AddRelative(DriverContext& context, CTreeListData::Relative relative) {
  if (context.args.size() != 4) return UsageError(context);
  const QString& sex = context.args.at(3);
  if (sex != u"男" && sex != u"女") return UsageError(context);
  // The answers are fixed before anything is opened, since AddRelative asks for them through the
  // overridden dialog. 女 gives 1 and 男 gives 0; other values were refused above.
  ScriptedTree data(context.args.at(2), sex == u"女" ? 1 : 0);
  if (!OpenNamedGenealogy(data, context.args.at(0)) || !SelectMember(data, context.args.at(1)))
    return kDriverFailed;
  if (!data.AddRelative(relative)) return kDriverFailed;
  // The line shows the item selected after the add, read again from the tree and not kept from
  // SelectMember.
  PrintLine(data.Tree().GetItemText(data.Tree().GetSelectedItem()));
  return kDriverOk;
}

int AddChild(DriverContext& context) { return AddRelative(context, CTreeListData::Relative::Child); }
int AddBrother(DriverContext& context) {
  return AddRelative(context, CTreeListData::Relative::Brother);
}

DRIVER_COMMAND("find", "find GENEALOGY TEXT", Find);
DRIVER_COMMAND("expand", "expand GENEALOGY NAME", Expand);
DRIVER_COMMAND("branch-file", "branch-file GENEALOGY NAME", BranchFile);
DRIVER_COMMAND("add-child", "add-child GENEALOGY PARENT NAME 男|女", AddChild);
DRIVER_COMMAND("add-brother", "add-brother GENEALOGY MEMBER NAME 男|女", AddBrother);

}  // namespace

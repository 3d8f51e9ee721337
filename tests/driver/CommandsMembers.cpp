// Member commands through the same checks and writes as the tree's 新增族人,
// 修改族人, 删除族人 and 批删除族人: the named member is selected first, as a
// click in the tree would.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "store/TreeListData.h"

namespace {

// Opens the genealogy of the first argument and selects the member of the second.
bool Prepare(CTreeListData& data, const DriverContext& context) {
  return OpenNamedGenealogy(data, context.args.at(0)) && SelectNamedMember(data, context.args.at(1));
}

int AddMember(DriverContext& context) {
  if (context.args.size() != 4) return UsageError(context);
  const QString& sex = context.args.at(3);
  if (sex != u"男" && sex != u"女") return UsageError(context);
  CTreeListData data;
  if (!Prepare(data, context)) return kDriverFailed;
  QString stored;
  if (!data.AddMember(context.args.at(2), sex == u"女" ? 1 : 0, &stored)) return kDriverFailed;
  PrintLine(stored);
  return kDriverOk;
}

// The modify command with the member's current name, parent and sex, of
// which the caller changes one.
int Modify(CTreeListData& data, const QString* newName, const QString* newParent) {
  QString name, id, parent;
  int sexChoice = 0;
  if (!data.PrepareModifyMember(&name, &id, &parent, &sexChoice)) return kDriverFailed;
  return data.ModifyMember(newName ? *newName : name, newParent ? *newParent : parent, sexChoice)
             ? kDriverOk
             : kDriverFailed;
}

int RenameMember(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  CTreeListData data;
  if (!Prepare(data, context)) return kDriverFailed;
  return Modify(data, &context.args.at(2), nullptr);
}

int MoveMember(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  CTreeListData data;
  if (!Prepare(data, context)) return kDriverFailed;
  return Modify(data, nullptr, &context.args.at(2));
}

int DeleteMember(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!Prepare(data, context)) return kDriverFailed;
  return data.DeleteMember() ? kDriverOk : kDriverFailed;
}

int BatchDelete(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!Prepare(data, context)) return kDriverFailed;
  return data.OnBatchDeleteMembers() ? kDriverOk : kDriverFailed;
}

DRIVER_COMMAND("add-member", "add-member GENEALOGY PARENT NAME 男|女", AddMember);
DRIVER_COMMAND("rename-member", "rename-member GENEALOGY OLD NEW", RenameMember);
DRIVER_COMMAND("move-member", "move-member GENEALOGY NAME NEWPARENT", MoveMember);
DRIVER_COMMAND("delete-member", "delete-member GENEALOGY NAME", DeleteMember);
DRIVER_COMMAND("batch-delete", "batch-delete GENEALOGY NAME", BatchDelete);

}  // namespace

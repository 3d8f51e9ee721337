#include "DriverGenealogy.h"

#include "platform/MessageService.h"
#include "store/TreeListData.h"

bool OpenNamedGenealogy(CTreeListData& data, const QString& name) {
  if (!data.GenealogyExists(name)) {
    ShowMessage(QStringLiteral("原家谱不存在，请重新填写"));
    return false;
  }
  return data.OpenGenealogy(name, data.OpenOptions());
}

bool OpenNamedGenealogyOrNone(CTreeListData& data, const QString& name) {
  return name.isEmpty() || OpenNamedGenealogy(data, name);
}

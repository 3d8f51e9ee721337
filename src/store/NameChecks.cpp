#include "store/NameChecks.h"

#include <QList>

#include "platform/WorkingFolder.h"

bool HasControlCharacter(const QString& name) {
  for (const QChar ch : name) {
    switch (ch.category()) {
      case QChar::Other_Control:
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
        return true;
      default:
        break;
    }
  }
  return false;
}

int NameLength(const QString& name) { return static_cast<int>(name.toUcs4().size()); }

QString GenealogyNameRefusal(const QString& typed) {
  const QString name = typed.trimmed();
  if (name.isEmpty()) return QStringLiteral("名称不能为空！");
  // The print field rows of every genealogy live under this name.
  if (name == QLatin1String("normal")) return QStringLiteral("该名称为系统保留，请换一个名称！");
  if (HasControlCharacter(name)) return QStringLiteral("名称不能含有换行等控制字符！");
  // The root item's text is the name, and its parsers end a name at "[".
  if (name.contains(u'[') || name.contains(u']')) return QStringLiteral("名称不能含有 [ 或 ] ！");
  if (NameLength(name) > kMaxGenealogyNameLength)
    return QStringLiteral("名称不能超过 %1 个字！").arg(kMaxGenealogyNameLength);
  // Genealogy names become file names of the outputs.
  if (!IsSafeFileNameComponent(name)) return QStringLiteral("名称不能含有 / \\ 或 .. ！");
  return {};
}

QString MemberNameRefusal(const QString& name, const QString& genealogy) {
  if (name == genealogy) return QStringLiteral("不能为家谱名称");
  if (name.trimmed().isEmpty()) return QStringLiteral("族人名称不能为空");
  // The tree item's text ends a name at "[".
  if (name.contains(u'[') || name.contains(u']')) return QStringLiteral("不能输入 [与 ]");
  if (HasControlCharacter(name)) return QStringLiteral("不能输入换行等控制字符");
  if (name.size() >= kMaxMemberNameLength) return QStringLiteral("族人名称请缩短");
  return {};
}

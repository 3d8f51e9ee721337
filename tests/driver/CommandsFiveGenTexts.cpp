// clanbook-driver five-gen-texts: the five-generation manager's database
// texts of one member of a genealogy.
#include "DriverCommand.h"
#include "pageindex/FiveGenerationTexts.h"

namespace {

// five-gen-texts GENEALOGY MEMBER: the generation range, the member's
// parent, the children line of the member and the member text.
int FiveGenTextsCommand(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() != 2) return UsageError(context);
  const FiveGenerationTexts texts(a.at(0));
  PrintLine(QStringLiteral("min=%1").arg(texts.GetMinGene()));
  PrintLine(QStringLiteral("max=%1").arg(texts.GetMaxGene()));
  PrintLine(QStringLiteral("parent=") + texts.GetParentName(a.at(1)));
  QString children, member;
  texts.ComposeChildrenLine(a.at(1), children);
  texts.ComposeMemberText(a.at(1), member);
  PrintLine(QStringLiteral("children=") + children);
  PrintLine(QStringLiteral("member=") + member);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("five-gen-texts", "five-gen-texts GENEALOGY MEMBER", FiveGenTextsCommand);

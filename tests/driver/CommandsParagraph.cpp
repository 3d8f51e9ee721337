// clanbook-driver paragraph: a member's marriages text as the clan books
// compose it, markup included.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "ShownMarkup.h"
#include "booktext/MarriageComposer.h"
#include "store/TreeListData.h"

namespace {

// paragraph GENEALOGY MEMBER su|ou: the Su tree book's marriages text (name
// columns allowed) or the Ou book's spouse paragraphs.
int Paragraph(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  const QString& style = context.args.at(2);
  if (style != u"su" && style != u"ou") return UsageError(context);
  CTreeListData data;
  data.LoadContactLabel();
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  const struInfo* member = data.FindMember(context.args.at(1));
  if (!member) {
    PrintLine(QStringLiteral("no member ") + context.args.at(1));
    return kDriverFailed;
  }
  const CMarriageComposer composer(data, data.Config());
  const QString text = style == u"su" ? composer.Compose(member->name, member->sex, 0, MarriageStyle::Su())
                                      : composer.Compose(member->name, member->sex, 1, MarriageStyle::Ou());
  PrintLine(ShownMarkup(text));
  return kDriverOk;
}

DRIVER_COMMAND("paragraph", "paragraph GENEALOGY MEMBER su|ou", Paragraph);

}  // namespace

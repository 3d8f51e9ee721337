// clanbook-driver paragraph: a member's marriages text as the clan books
// compose it, markup included.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "ShownMarkup.h"
#include "booktext/MarriageComposer.h"
#include "store/TreeListData.h"

namespace {

// paragraph GENEALOGY MEMBER su|ou|ou-order|ou-order2: the Su tree book's
// marriages text (name columns allowed) or the Ou book's spouse paragraphs
// with the spouse titles or with the order words (either order composer).
int Paragraph(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  const QString& style = context.args.at(2);
  if (style != u"su" && style != u"ou" && style != u"ou-order" && style != u"ou-order2") return UsageError(context);
  CTreeListData data;
  data.LoadContactLabel();
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  const struInfo* member = data.FindMember(context.args.at(1));
  if (!member) {
    PrintLine(QStringLiteral("no member ") + context.args.at(1));
    return kDriverFailed;
  }
  const CMarriageComposer composer(data, data.Config());
  const QString text = style == u"su"         ? composer.Compose(member->name, member->sex, 0, MarriageStyle::Su())
                       : style == u"ou"       ? composer.ComposeMemberBiographyOu(member->name, member->sex)
                       : style == u"ou-order" ? composer.ComposeMemberBiographyOuOrder(member->name, member->sex)
                                              : composer.ComposeMemberBiographyOuOrder2(member->name, member->sex);
  PrintLine(ShownMarkup(text));
  return kDriverOk;
}

DRIVER_COMMAND("paragraph", "paragraph GENEALOGY MEMBER su|ou|ou-order|ou-order2", Paragraph);

}  // namespace

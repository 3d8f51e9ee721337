// clanbook-driver paragraph: a member's marriages text as the clan books
// compose it, markup included.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "booktext/MarriageComposer.h"
#include "platform/MarkupData.h"
#include "store/TreeListData.h"

namespace {

// The text on one line; a mark character that comes from a data value is
// shown with a backslash before it, so it cannot be taken for a mark.
QString Shown(const QString& text) {
  QString shown;
  for (const QChar unit : text) {
    const QChar escaped = EscapedMarkupCharacter(unit);
    if (escaped.isNull()) shown += unit;
    else shown += u'\\' + QString(escaped);
  }
  return shown;
}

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
  const CMarriageComposer composer(data);
  const QString text = style == u"su" ? composer.Compose(member->name, member->sex, 0, MarriageStyle::Su())
                                      : composer.Compose(member->name, member->sex, 1, MarriageStyle::Ou());
  PrintLine(Shown(text));
  return kDriverOk;
}

DRIVER_COMMAND("paragraph", "paragraph GENEALOGY MEMBER su|ou", Paragraph);

}  // namespace

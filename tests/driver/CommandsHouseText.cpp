// clanbook-driver house-text: a member's column text as the printing-house
// book composes it, markup shown as su-text shows it.
#include <algorithm>

#include "CommandsHouseForm.h"
#include "DriverCommand.h"
#include "ShownMarkup.h"
#include "booktext/BookText.h"
#include "booktext/MemberTextComposer.h"
#include "oucolumns/OuChildrenCount.h"
#include "platform/NumberParse.h"
#include "store/TreeListData.h"
#include "styles/a3su/A3SuPolicies.h"
#include "styles/sujp/HouseMemberText.h"
#include "styles/sujp/SuJiapuOutputSettings.h"

namespace {

// house-text GENEALOGY MEMBER [--block G] [--ou] [--continued N]
// [KEY=VALUE...]: the block is the member's five-generation block counted
// from the genealogy's lowest generation unless --block names its first
// generation; --ou composes the Ou columns' text, --continued N a block head
// continued from page N; --children prints "children=" and the number of the
// member's children in the database as the book's compact numeral (exit 1
// when it cannot be read). KEY=VALUE as house-settings takes them.
int HouseText(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  HouseFormArgs args;
  QStringList rest;
  if (!ReadHouseFormArgs(a.mid(2), args, rest)) return UsageError(context);
  int block = 0, continuedPage = 0;
  bool blockGiven = false, ou = false, continued = false, children = false;
  for (int i = 0; i < rest.size(); ++i) {
    const QString& o = rest.at(i);
    if (o == u"--block" && i + 1 < rest.size() && ParseIntArgument(rest.at(i + 1), block)) blockGiven = true, ++i;
    else if (o == u"--continued" && i + 1 < rest.size() && ParseIntArgument(rest.at(i + 1), continuedPage))
      continued = true, ++i;
    else if (o == u"--ou") ou = true;
    else if (o == u"--children") children = true;
    else return UsageError(context);
  }
  if (ou && continued) return UsageError(context);

  CTreeListData data;
  data.LoadContactLabel();
  SuJiapuOutputSettings settings;
  if (!OpenHouseForm(args, a.at(0), data, settings)) return kDriverFailed;
  const struInfo* member = data.FindMember(a.at(1));
  if (!member) {
    PrintLine(QStringLiteral("no member ") + a.at(1));
    return kDriverFailed;
  }
  if (children) {
    const std::optional<QString> numeral = OuChildrenCountNumeral(data, data.Config(), member->name);
    if (!numeral) {
      PrintLine(QStringLiteral("children count not read: the database cannot be read"));
      return kDriverFailed;
    }
    PrintLine(QStringLiteral("children=") + *numeral);
    return kDriverOk;
  }
  if (!blockGiven) {
    int lowest = WToI(member->gene);
    for (const auto& [name, record] : data.theMemberMap) lowest = std::min(lowest, WToI(record.gene));
    block = lowest + (WToI(member->gene) - lowest) / 5 * 5;
  }
  const HouseTextChoices choices = HouseTextChoicesOf(settings.form, settings.styleChoice);
  MemberTextOptions options = HouseMemberTextOptions(choices);
  if (ou) options = HouseOuTextOptions(choices);
  if (continued) {
    const CBookText words(data, data.Config());
    const bool black = data.Config().m_strDifferColor == u"1";
    options = HouseContinuedTextOptions(choices, A3SuContinuedFromText(words.FormatNumber(continuedPage), black));
  }
  const MemberText text = CMemberTextComposer(data, data.Config()).Compose(member->name, block, options);
  PrintShownLines(text.text);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("house-text",
               "house-text GENEALOGY MEMBER [--block G] [--ou] [--continued N] [--children] [KEY=VALUE...]",
               HouseText);

// clanbook-driver su-text: a member's column text as the Su tree book
// composes it for one layout choice, markup included.
#include <algorithm>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "ShownMarkup.h"
#include "booktext/MemberTextComposer.h"
#include "platform/NumberParse.h"
#include "store/TreeListData.h"
#include "vertical/SuMemberText.h"

namespace {

// su-text GENEALOGY MEMBER LAYOUT [--style-code N] [--block G] [--hide-mother]
// [--hide-spouses] [--cancel-rank] [--name-align]: LAYOUT is the layout
// choice 0 to 8; the block is the member's five-generation block counted
// from the genealogy's lowest generation unless --block names its first
// generation. One output line per line of the text.
int SuText(DriverContext& context) {
  const QStringList& a = context.args;
  int layout = 0;
  if (a.size() < 3 || !ParseIntArgument(a.at(2), layout) || layout < 0 || layout > 8) return UsageError(context);
  int style = 0;
  int block = 0;
  bool blockGiven = false;
  MemberTextOptions flags;
  bool nameAlign = false;
  for (int i = 3; i < a.size(); ++i) {
    const QString& option = a.at(i);
    if (option == u"--style-code" && i + 1 < a.size() && ParseIntArgument(a.at(i + 1), style)) ++i;
    else if (option == u"--block" && i + 1 < a.size() && ParseIntArgument(a.at(i + 1), block)) blockGiven = true, ++i;
    else if (option == u"--hide-mother") flags.hideParent = true;
    else if (option == u"--hide-spouses") flags.hideSpouses = true;
    else if (option == u"--cancel-rank") flags.cancelRank = true;
    else if (option == u"--name-align") nameAlign = true;
    else return UsageError(context);
  }

  CTreeListData data;
  const struInfo* member = OpenGenealogyMember(data, a.at(0), a.at(1));
  if (!member) return kDriverFailed;
  // The Su form's 名称对齐 reaches every composer through the tree.
  data.Config().m_nNameAlign = nameAlign ? 1 : 0;
  if (!blockGiven) {
    int lowest = WToI(member->gene);
    for (const auto& [name, record] : data.theMemberMap) lowest = std::min(lowest, WToI(record.gene));
    block = lowest + (WToI(member->gene) - lowest) / 5 * 5;
  }
  MemberTextOptions options = SuLayoutTextOptions(layout, style);
  options.hideParent = flags.hideParent;
  options.hideSpouses = flags.hideSpouses;
  options.cancelRank = flags.cancelRank;
  const MemberText text = CMemberTextComposer(data, data.Config()).Compose(member->name, block, options);
  PrintShownLines(text.text);
  return kDriverOk;
}

DRIVER_COMMAND("su-text",
               "su-text GENEALOGY MEMBER LAYOUT [--style-code N] [--block G] [--hide-mother] [--hide-spouses] "
               "[--cancel-rank] [--name-align]",
               SuText);

}  // namespace

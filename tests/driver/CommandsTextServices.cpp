// The clan-book text services from the command line: numerals, Chinese
// dates, kinship words and the field sequencers of a member.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "booktext/BiographyComposer.h"
#include "booktext/BookText.h"
#include "booktext/MarriageOrder.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "store/TreeListData.h"

namespace {

// The composed texts carry escaped markup data; it is unescaped here so that the output shows the
// plain characters.
void PrintValue(const QString& name, const QString& value) {
  PrintLine(name + u'=' + UnescapeMarkupData(value));
}

// The whole text must be a decimal number: "12a" fails. On failure toInt gives 0 and the value is
// overwritten with it, so callers must go by the result.
bool ParseInt(const QString& text, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok;
}

// Every numeral form of N, under the numeral style flag 0 and 1 and both
// page digit styles where the form reads them.
int NumeralForms(DriverContext& context) {
  int n = 0;
  if (context.args.size() != 1 || !ParseInt(context.args.first(), n)) return UsageError(context);
  // No genealogy is opened; the object is there for its settings, which is why the command is
  // registered without a database.
  CTreeListData data;
  // Built once, before the loops change the settings, so they depend on it reading the current
  // values at each call.
  const CBookText words(data, data.Config());
  // Two page digit styles times two flag values give 4 combinations. The compact and label forms
  // print for each of them (8 lines), the nian-table and number forms once per digit style (4),
  // and the forms after the loops once (5): 17 lines in all.
  for (const QString& page : {QStringLiteral("0"), QStringLiteral("1")}) {
    data.Config().m_strPageNumerals = page;
    const QString digits = page == u"0" ? QStringLiteral(".arabic") : QStringLiteral(".chinese");
    for (int luoma : {0, 1}) {
      data.Config().m_nGeneLuoma = luoma;
      // Names the settings in the line's key, for example "compact.chinese.luoma"; flag 0 adds
      // nothing.
      const QString suffix = digits + (luoma ? QStringLiteral(".luoma") : QString());
      PrintValue(QStringLiteral("compact") + suffix, words.FormatNumeralCompact(n));
      PrintValue(QStringLiteral("label") + suffix, words.FormatGenerationLabel(n));
    }
    // Outside the inner loop, so these two run with the numeral flag left at 1.
    PrintValue(QStringLiteral("nian-table") + digits, words.FormatNumeralNianTable(n));
    PrintValue(QStringLiteral("number") + digits, words.FormatNumber(n));
  }
  // From here on the settings stay as the loops left them, page digits "1" and flag 1.
  PrintValue(QStringLiteral("nian"), words.FormatNumeralNian(n));
  PrintValue(QStringLiteral("zero"), words.FormatNumeralZero(n));
  PrintValue(QStringLiteral("ordinary"), CBookText::OrdinaryNumeral(n));
  PrintValue(QStringLiteral("full"), CBookText::FullNumeral(n));
  // Takes the argument's text, not the parsed number.
  PrintValue(QStringLiteral("marriage-order"), MarriageOrderNumeral(context.args.first()));
  return kDriverOk;
}

// The Chinese-numeral form of a date text; LUOMA 1 writes 廿 and 卅.
int DateChinese(DriverContext& context) {
  // Stays 0 when the second argument is left out.
  int luoma = 0;
  if (context.args.isEmpty() || context.args.size() > 2) return UsageError(context);
  // A value such as 2 is refused here, before it can reach the settings.
  if (context.args.size() == 2 && (!ParseInt(context.args.at(1), luoma) || luoma < 0 || luoma > 1))
    return UsageError(context);
  CTreeListData data;
  data.Config().m_nGeneLuoma = luoma;
  // A copy, because DigitsToChinese rewrites its argument in place.
  QString text = context.args.first();
  CBookText(data, data.Config()).DigitsToChinese(text);
  PrintLine(text);
  return kDriverOk;
}

// Opens GENEALOGY and finds MEMBER in it; false (with a line) when either
// is missing.
bool OpenMember(DriverContext& context, CTreeListData& data) {
  // Reads two arguments, so the caller must have checked their number. Only success is reported;
  // callers look the record up again by name.
  return OpenGenealogyMember(data, context.args.at(0), context.args.at(1)) != nullptr;
}

// The marriages of a member: its spouse records, or the spouse names of its
// row, and the children of no recorded spouse last.
QStringList SpousesOf(const CTreeListData& data, const QString& member) {
  // Spouse records win over the names in the member's own row, which serve only when the map has
  // no entry. In that row "A,,B" gives A and B, as empty parts are dropped.
  QStringList spouses;
  const auto records = data.theSpouseMap.find(member);
  if (records != data.theSpouseMap.end())
    for (const struInfo& s : records->second) spouses << s.name;
  else if (const struInfo* r = data.FindMember(member); r && !r->wife.isEmpty())
    spouses = r->wife.split(u',', Qt::SkipEmptyParts);
  // The empty name stands for children of no recorded spouse. It is added in every case, so the
  // list has at least one entry even for an unmarried member.
  spouses << QString();
  return spouses;
}

int Kinship(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenMember(context, data)) return kDriverFailed;
  const QString& member = context.args.at(1);
  const CBookText words(data, data.Config());
  // Worked out once and passed to the three rank forms below, so they all describe the same
  // position.
  const int order = words.GetSiblingOrder(member);
  PrintValue(QStringLiteral("order"), QString::number(order));
  PrintValue(QStringLiteral("rank"), words.GetRankTitle(order, member));
  PrintValue(QStringLiteral("rank.numeric"), words.GetRankTitleNumeric(order, member));
  PrintValue(QStringLiteral("rank.heir"), words.GetRankTitleWithHeir(order, member));
  PrintValue(QStringLiteral("heir"), words.GetHeirName(member));
  PrintValue(QStringLiteral("father-heir"), words.GetFatherHeirName(member));
  PrintValue(QStringLiteral("courtesy"), words.GetCourtesyName(member));
  // Decides the wording for each spouse: a man's spouses get a spouse title, otherwise the
  // marriage word is used.
  const bool man = data.GetMemberSex(member) == data.m_strMale;
  const auto records = data.theSpouseMap.find(member);
  if (records != data.theSpouseMap.end()) {
    // The total goes along with each spouse's own code, since the title, marriage word and order
    // word are all asked for with both.
    const int count = static_cast<int>(records->second.size());
    for (const struInfo& s : records->second) {
      const int code = WToI(s.marrylist);
      PrintValue(QStringLiteral("spouse.") + s.name,
                 man ? words.GetSpouseTitle(count, code) : words.GetMarriageWord(count, code));
      PrintValue(QStringLiteral("spouse-order.") + s.name, CBookText::GetSpouseOrderWord(count, code));
    }
  }
  for (const QString& spouse : SpousesOf(data, member)) {
    // Spouses without children give an empty text and no line. For the last, empty name the line
    // starts "children.=".
    const QString children = words.ComposeChildrenText(member, spouse);
    if (!children.isEmpty()) PrintValue(QStringLiteral("children.") + spouse, children);
  }
  return kDriverOk;
}

// The member's field texts as the biography gathers them, sequenced in the
// member form and the paragraph form, breaking before and after a field.
int Fields(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenMember(context, data)) return kDriverFailed;
  const QString& member = context.args.at(1);
  const CBookText words(data, data.Config());
  const CBookText::MemberFields m = ComposeBiographyFields(data, data.Config(), member);
  // Relies on OpenMember having found the member, as the pointer is not checked again. The
  // reference points into the data, which must stay alive while it is used.
  const struInfo& r = *data.FindMember(member);
  // The paragraph sequencers take a different structure, so the texts already gathered are copied
  // across; only the parents are composed here, from the raw record.
  CBookText::ParagraphFields p;
  // The label is added only to a name that exists, so a missing parent leaves the field empty
  // instead of printing a lone 父 or 母.
  p.father = r.father.isEmpty() ? QString() : QStringLiteral("父") + r.father;
  p.mother = r.mother.isEmpty() ? QString() : QStringLiteral("母") + r.mother;
  p.bename = m.bename;
  p.name2 = m.name2;
  p.weight = m.weight;
  p.bdate = m.bdate;
  p.date2 = m.date2;
  p.ad = m.happy;
  p.ad2 = m.ad2;
  p.guan = m.guan;
  p.love = m.love;
  p.live = m.live;
  p.study = m.study;
  p.face = m.face;
  p.hight = m.hight;
  p.memo = m.memo;
  p.brothers = m.brother;
  p.son = m.son;
  // The first two lines come from the member fields and the other four from the paragraph fields,
  // so differences within each group come from the sequencer alone.
  PrintValue(QStringLiteral("member"), words.SequenceMemberFields(m, 0));
  PrintValue(QStringLiteral("member.next"), words.SequenceMemberFieldsNext(m, 0));
  PrintValue(QStringLiteral("paragraph"), words.SequenceParagraphFields(p, 1));
  PrintValue(QStringLiteral("paragraph.next"), words.SequenceParagraphFieldsNext(p, 1));
  PrintValue(QStringLiteral("paragraph2"), words.SequenceParagraphFields2(p, 1));
  PrintValue(QStringLiteral("paragraph2.next"), words.SequenceParagraphFields2Next(p, 1));
  return kDriverOk;
}

// These two work from a fresh object's settings and the argument; the two commands after them open
// a genealogy and so need the database.
DRIVER_COMMAND_WITHOUT_DATABASE("numeral-forms", "numeral-forms N", NumeralForms);
DRIVER_COMMAND_WITHOUT_DATABASE("date-chinese", "date-chinese TEXT [LUOMA]", DateChinese);
DRIVER_COMMAND("kinship", "kinship GENEALOGY MEMBER", Kinship);
DRIVER_COMMAND("fields", "fields GENEALOGY MEMBER", Fields);

}  // namespace

/*
 * Fills two Word documents from the member tree and its records. The generation document files
 * members in a map keyed by generation number and walks the requested range; the tree document
 * follows the tree's own order from the selected item. Both take the print configuration once per
 * fill into fillConfig_, compose the biographies with it and drop it at the end. In the generation
 * document lastHeading_ and headingWritten_ carry over from one generation's call to the next and
 * decide which member opens a new heading.
 */
#include "word/ClanBookDataDocuments.h"

#include <optional>

#include "booktext/BookText.h"
#include "booktext/StoredChildren.h"
#include "platform/NumberParse.h"
#include "store/PictureStore.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "store/TreeListData.h"
#include "word/WordOutputRun.h"

namespace {

const QString kFace = QStringLiteral("楷体");

// Sets face, size and styles together, so that the typing does not depend on the state the writer
// was left in.
void PlainFont(DocxWriter& writer, bool bold) {
  writer.SetFace(kFace);
  writer.SetSize(11);
  writer.SetBold(bold);
  writer.SetItalic(false);
  writer.SetUnderline(false);
}

}  // namespace

ClanBookDataDocuments::ClanBookDataDocuments(CTreeListData& tree, QString genealogy)
    : tree_(tree), genealogy_(std::move(genealogy)) {}

QString ClanBookDataDocuments::GenerationHeadingNumeral(int generation) {
  const QString numeral = GenealogyData::GenerationToNumeral(QString::number(generation));
  // Past the numeral table the digits are written one by one, as above 99.
  return numeral.isEmpty() && generation > 0 ? CBookText::DigitByDigitChinese(generation) : numeral;
}

// 99 is the last number in ordinary numerals and 100 the first written digit by digit; zero or
// less gives an empty string.
QString ClanBookDataDocuments::TreeHeadingNumeral(int generation) {
  if (generation >= 1 && generation <= 99) return CBookText::OrdinaryNumeral(generation);
  return generation > 0 ? CBookText::DigitByDigitChinese(generation) : QString();
}

std::optional<QString> ClanBookDataDocuments::GetChildCountNumeral(const QString& parent) const {
  const std::optional<int> count = CountStoredChildren(genealogy_, parent);
  if (!count) return std::nullopt;
  return *count == 0 ? QString() : TreeHeadingNumeral(*count);
}

QString ClanBookDataDocuments::WriteGenerationDocument(const ClanBookDataOptions& options) {
  return RunWordOutput(genealogy_, QStringLiteral("temp_rar"),
                       [&](DocxWriter& writer) { FillByGeneration(writer, options); });
}

QString ClanBookDataDocuments::WriteTreeDocument(const ClanBookDataOptions& options) {
  return RunWordOutput(genealogy_, QStringLiteral("temp_rel"),
                       [&](DocxWriter& writer) { FillByTree(writer, options); });
}

// Changes a copy, so the tree's own configuration keeps its setting.
PrintConfig ClanBookDataDocuments::BiographyConfig() const {
  // The biographies of these documents carry no name blocks.
  PrintConfig config = tree_.Config();
  config.m_nPrintName = 0;
  return config;
}

QString ClanBookDataDocuments::ComposeBiography(const QString& member, const ClanBookDataOptions& options) const {
  // A document carries the member's data letter for letter.
  BiographyOptions biography = options.biography;
  biography.dataAsTyped = true;
  // During a fill the configuration taken at its start serves every member; a call from outside a
  // fill builds its own.
  if (fillConfig_) return ComposeMemberBiographyText(tree_, *fillConfig_, member, biography);
  return ComposeMemberBiographyText(tree_, BiographyConfig(), member, biography);
}

// Headings and address lines pass through here; the biography is typed as it was composed.
QString ClanBookDataDocuments::Typed(const QString& text) const {
  return tree_.Config().m_nFan == 1 ? ToDisplayText(WideToUtf8(text)) : text;
}

QString ClanBookDataDocuments::GenerationWord() const {
  const QString word = tree_.Config().m_strGenerationWord;
  return word.isEmpty() ? QStringLiteral("世") : word;
}

// Gives 0 for a name without a record.
int ClanBookDataDocuments::GenerationOf(const QString& name) const {
  const struInfo* record = tree_.FindMember(name);
  return record ? WToI(record->gene) : 0;
}

// The starting item itself is not filed, since the walk begins at its first child. Members are
// appended as they are met, so each generation keeps tree order.
void ClanBookDataDocuments::GatherGenerations(const TreeItem* top) {
  if (!top) return;
  for (const TreeItem* item = top->firstChild; item; item = TreeModel::NextBelow(item, top)) {
    const QString name = tree_.GetItemMemberName(item->text);
    const struInfo* record = tree_.FindMember(name);
    // An item without a record has no generation to be filed under.
    if (!record) continue;
    generations_[WToI(record->gene)].push_back({name, record->happy, record->statistic == u"1"});
  }
}

void ClanBookDataDocuments::FillByGeneration(DocxWriter& writer, const ClanBookDataOptions& options) {
  fillConfig_ = BiographyConfig();
  // Gathered once only, because a second pass would append every member to generations_ again.
  if (!gathered_) {
    GatherGenerations(tree_.Tree().GetRootItem());
    gathered_ = true;
  }
  // Cleared so that the document opens with a heading, whatever generation the previous run ended
  // on.
  headingWritten_ = false;
  // From the lowest generation (or the start, when higher) to the end one;
  // an end below the lowest writes nothing.
  for (auto at = generations_.lower_bound(options.startGeneration);
       at != generations_.end() && at->first <= options.endGeneration; ++at) {
    // With generations 3, 5 and 8 filed and a range of 4 to 7, only 5 gets here.
    if (options.printAddress) WriteGenerationAddresses(writer, at->second);
    else WriteGenerationMembers(writer, at->second, options);
  }
  fillConfig_.reset();
}

void ClanBookDataDocuments::WriteGenerationMembers(DocxWriter& writer, const std::vector<Member>& members,
                                                   const ClanBookDataOptions& options) {
  PlainFont(writer, false);
  // The list is one entry of the generation map, so the first member's record answers for all of
  // them.
  const int generation = members.empty() ? 0 : GenerationOf(members.front().name);
  for (const Member& member : members) {
    const QString printed = tree_.GetPrintName(member.name.trimmed());
    writer.SetBold(true);
    QString line;
    // The flag forces a heading on the first member; after that only a changed number does.
    // Members of generations 21, 21 and 22 give a heading, a plain name line, then the rule and a
    // new heading.
    if (!headingWritten_ || generation != lastHeading_) {
      if (headingWritten_) writer.TypeText(QString(73, u'_'));
      line = QStringLiteral("\r\n%1%2    %3\r\n").arg(GenerationHeadingNumeral(generation), GenerationWord(), printed);
      lastHeading_ = generation;
      headingWritten_ = true;
    } else {
      line = QStringLiteral("\r\n      %1\r\n").arg(printed);
    }
    writer.TypeText(Typed(line));
    writer.SetSize(11);
    writer.SetItalic(false);
    writer.SetBold(false);
    const QString biography = ComposeBiography(member.name, options);
    if (!biography.isEmpty()) writer.TypeText(QStringLiteral("      ") + biography);
    InsertMemberPhoto(writer, member.name);
    writer.TypeText(QStringLiteral(" \r\n"));
    InsertSpousePhotos(writer, member.name);
  }
}

// Shares the heading state with the biography layout, but types no rule between generations.
void ClanBookDataDocuments::WriteGenerationAddresses(DocxWriter& writer, const std::vector<Member>& members) {
  PlainFont(writer, false);
  const int generation = members.empty() ? 0 : GenerationOf(members.front().name);
  for (const Member& member : members) {
    const QString printed = tree_.GetPrintName(member.name.trimmed());
    QString address = member.birthAddress;
    while (!address.isEmpty() && address.back().isSpace()) address.chop(1);
    const QString mark = member.counted ? QStringLiteral("○") : QString();
    writer.SetBold(false);
    QString line;
    if (!headingWritten_ || generation != lastHeading_) {
      // All arguments go in with one call, so a percent sign and digit inside a name or address is
      // not taken for a place marker, as it could be in chained calls.
      line = QStringLiteral("\r\n%1%2    %3%4   %5\r\n")
                 .arg(GenerationHeadingNumeral(generation), GenerationWord(), printed, mark, address);
      lastHeading_ = generation;
      headingWritten_ = true;
    } else if (member.counted) {
      line = QStringLiteral("\r\n     %1○   %2\r\n").arg(printed, address);
    } else {
      line = QStringLiteral("\r\n        %1   %2\r\n").arg(printed, address);
    }
    writer.TypeText(Typed(line));
  }
}

void ClanBookDataDocuments::FillByTree(DocxWriter& writer, const ClanBookDataOptions& options) {
  PlainFont(writer, true);
  // Nothing selected: the whole tree, as from the genealogy's own item.
  const TreeItem* selected = tree_.Tree().GetSelectedItem();
  fillConfig_ = BiographyConfig();
  WriteBranch(writer, selected ? selected : tree_.Tree().GetRootItem(), options);
  fillConfig_.reset();
}

// The top item is written separately because the walk starts at its first child. NextBelow is
// given top as its limit, which keeps the brothers of top out of the document.
void ClanBookDataDocuments::WriteBranch(DocxWriter& writer, const TreeItem* top, const ClanBookDataOptions& options) {
  if (!top) return;
  WriteMember(writer, tree_.GetItemMemberName(top->text), options);
  for (const TreeItem* item = top->firstChild; item; item = TreeModel::NextBelow(item, top))
    WriteMember(writer, tree_.GetItemMemberName(item->text), options);
}

void ClanBookDataDocuments::WriteMember(DocxWriter& writer, const QString& name, const ClanBookDataOptions& options) {
  // A name without a record gets no heading, biography or photo of its own, yet the spouses'
  // photos and the closing line break still follow.
  if (const struInfo* record = tree_.FindMember(name)) {
    writer.SetBold(true);
    writer.SetItalic(false);
    // The four spaces after the line break are the indent of the biography typed next.
    writer.TypeText(Typed(QStringLiteral(" %1 %2%3\r\n    ")
                              .arg(tree_.GetPrintName(name.trimmed()), TreeHeadingNumeral(WToI(record->gene)),
                                   GenerationWord())));
    writer.SetSize(11);
    writer.SetItalic(false);
    writer.SetBold(false);
    writer.TypeText(ComposeBiography(name, options));
    writer.TypeText(QStringLiteral("\r\n"));
    InsertMemberPhoto(writer, name);
  }
  InsertSpousePhotos(writer, name);
  writer.TypeText(QStringLiteral("\r\n"));
}

// A missing portrait, or one AddPicture does not take, leaves no stray line break behind.
void ClanBookDataDocuments::InsertMemberPhoto(DocxWriter& writer, const QString& name) {
  const std::optional<QByteArray> photo = ReadPortrait(genealogy_, name);
  if (photo && writer.AddPicture(*photo)) writer.TypeText(QStringLiteral("\r\n"));
}

void ClanBookDataDocuments::InsertSpousePhotos(DocxWriter& writer, const QString& name) {
  // Looked up with find, because indexing the map would add an empty entry for each member without
  // a spouse.
  const auto spouses = tree_.theSpouseMap.find(name);
  if (spouses == tree_.theSpouseMap.end()) return;
  for (const struInfo& spouse : spouses->second) InsertMemberPhoto(writer, name + spouse.name);
}

// The page maps of a layout pass: writing them, and reading them back for
// the page links of the children sentences.
#include "booktext/PageMaps.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "booktext/BookText.h"
#include "platform/NumberParse.h"
#include "store/Pinyin.h"
#include "store/QXDataBase.h"
#include "store/TextConvert.h"
#include "store/GenealogyData.h"

namespace {

constexpr int kPlacesPerSeries = 99;

// The generation a member's pages are kept under; 0 for an unknown member.
int GenerationOf(const GenealogyData& tree, const QString& member) {
  const struInfo* r = tree.FindMember(member);
  return r ? WToI(r->gene) : 0;
}

int LookupGeneration(const GenealogyData& tree, const QString& gene, const QString& member) {
  if (!gene.isEmpty()) return WToI(gene);
  const struInfo* r = tree.FindMember(member);
  return r ? WToI(r->gene) : 0;
}

}  // namespace

QString CPageMaps::PinyinOf(const QString& name) {
  std::string key;
  ToPinyin(WideToAnsi(name), key);
  return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

QString CPageMaps::SeriesKey(int series, int place) {
  const int number = series * 100 + place;
  if (series <= 9) return QString::number(number);
  return QStringLiteral("9:") + QString::number(number).rightJustified(6, u'0');
}

void CPageMaps::RecordMemberPage(const QString& member, int page) { AddGenerationPageEntry(member, page); }

void CPageMaps::AddGenerationPageEntry(const QString& member, int page) {
  PlaceGenerationEntry(records_.m_pageMap[GenerationOf(tree_, member)], struPage{member, tree_.GetPrintName(member), page, {}});
}

void CPageMaps::PlaceGenerationEntry(std::map<QString, struPage>& entries, const struPage& entry) {
  const QString& printName = entry.name;
  const QString pinyin = PinyinOf(printName);
  auto keyOf = [&](int series, int place) { return pinyin + SeriesKey(series, place); };

  // Walk the series in use: the entry joins the series of its print name,
  // after that name's last entry.
  bool sameName = false;
  int series = 1;
  for (; entries.count(keyOf(series, 1)); ++series) {
    for (int place = 1; place <= kPlacesPerSeries; ++place) {
      const auto found = entries.find(keyOf(series, place));
      if (found == entries.end()) {
        if (sameName) {
          entries.emplace(keyOf(series, place), entry);
          return;
        }
        break;
      }
      if (found->second.name == printName) sameName = true;
    }
  }
  // A print name new to this pinyin: the first series not in use. Series
  // are not limited, so no name of a crowded pinyin is ever left out.
  entries.emplace(keyOf(series, 1), entry);
}

void CPageMaps::RecordMemberFirstPage(const QString& member, int page) {
  records_.m_pageByName[GenerationOf(tree_, member)].emplace(member, page);
}

void CPageMaps::AddIndexEntry(const QString& member, int page) {
  const int gene = GenerationOf(tree_, member);
  const QString key = PinyinOf(member) + QString::number(++records_.m_nIndexCounter);
  records_.m_pageIndex[gene].emplace(key, struPage{QString(), member, page, {}});
}

void CPageMaps::TakeRunPages(const BookPageRecords& run, const QString& book) {
  const auto memberOf = [](const struPage& e) { return e.member.isEmpty() ? e.name : e.member; };
  // The members the run placed, each with the first page it put him on
  // (a generation's keys keep one name's entries in the order recorded).
  std::set<QString> placed;
  std::vector<struPage> taken;
  for (const auto& [generation, entries] : run.m_pageMap)
    for (const auto& [key, entry] : entries)
      if (placed.insert(memberOf(entry)).second) taken.push_back(entry);
  // The index prints a name and a page, never which book it is of: a
  // member keeps the page of the last print that placed him, whichever
  // book it was. The earlier entries of those members go; the others keep
  // their order under fresh keys, so no series is left with a hole.
  for (auto generation = records_.m_pageMap.begin(); generation != records_.m_pageMap.end();) {
    auto& entries = generation->second;
    const bool replaced = std::any_of(entries.begin(), entries.end(),
                                      [&](const auto& keyed) { return placed.count(memberOf(keyed.second)) > 0; });
    if (replaced) {
      std::vector<struPage> kept;
      for (const auto& [key, entry] : entries)
        if (!placed.count(memberOf(entry))) kept.push_back(entry);
      entries.clear();
      for (const struPage& entry : kept) PlaceGenerationEntry(entries, entry);
    }
    generation = entries.empty() ? records_.m_pageMap.erase(generation) : std::next(generation);
  }
  for (const struPage& entry : taken) {
    const QString member = memberOf(entry);
    PlaceGenerationEntry(records_.m_pageMap[GenerationOf(tree_, member)],
                         struPage{member, tree_.GetPrintName(member), entry.page, book});
  }
  if (!run.m_pageByName.empty()) records_.m_pageByName = run.m_pageByName;
  if (!run.m_pageIndex.empty()) records_.m_pageIndex = run.m_pageIndex;
}

void CPageMaps::ClearGenerationPages() { records_.m_pageMap.clear(); }

void CPageMaps::ClearFirstPages() { records_.m_pageByName.clear(); }

void CPageMaps::ClearIndexPages() {
  records_.m_pageIndex.clear();
  ResetIndexNumber();
}

void CPageMaps::ResetIndexNumber() { records_.m_nIndexCounter = 0; }

bool CPageMaps::DeletePageTable() const {
  CQXDataBase db;
  if (!db.Connection(QStringLiteral("SystemInfo.db"))) return false;
  return db.ExecSQL(QStringLiteral("delete from page where bname=? "), {tree_.GenealogyName()}) != 0;
}

int CBookText::GetMemberPage(const QString& gene, const QString& member) const {
  if (!pages_) return 0;
  const auto generation = pages_->m_pageByName.find(LookupGeneration(tree_, gene, member));
  if (generation == pages_->m_pageByName.end()) return 0;
  const auto found = generation->second.find(member);
  return found == generation->second.end() ? 0 : found->second;
}

int CBookText::GetMemberIndexPage(const QString& gene, const QString& member) const {
  if (!pages_) return 0;
  const auto generation = pages_->m_pageIndex.find(LookupGeneration(tree_, gene, member));
  if (generation == pages_->m_pageIndex.end()) return 0;
  int page = 0;
  for (const auto& [key, entry] : generation->second)
    if (entry.name == member) page = entry.page;
  return page;
}

QString CBookText::FormatPageLink(int page, ChildrenLinks links) {
  const bool padded = links == ChildrenLinks::PaddedPage || links == ChildrenLinks::RecordedPaddedPage;
  return padded ? FormatPageLinkPadded(page) : QString::number(page);
}

QString CBookText::FormatPageLinkPadded(int page) {
  return QString::number(page).rightJustified(4, u'0');
}

#pragma once
#include <QString>
#include <map>

#include "booktext/BookPageRecords.h"

class GenealogyData;

// Records on which page each member stands while a clan book is laid out or
// printed, in the page records of the run (read back by
// CBookText::GetMemberPage and GetMemberIndexPage, and walked by the page
// index). The records live in memory only, as long as their run keeps them.
//
// Generations are the member's stored generation number; a member the maps
// of the genealogy do not hold is recorded under generation 0.
class CPageMaps {
 public:
  CPageMaps(BookPageRecords& records, const GenealogyData& tree) : records_(records), tree_(tree) {}

  // One more entry for the member in the generation page map: keyed by the
  // pinyin of its print name and a series number, so entries list by pinyin
  // and one print name's entries stay together in the order recorded
  // (101, 102 ...; another name of the same pinyin takes series 201 ...).
  void RecordMemberPage(const QString& member, int page);
  void AddGenerationPageEntry(const QString& member, int page);
  // The member's first page in its generation; a later page is not kept.
  void RecordMemberFirstPage(const QString& member, int page);
  // One index entry, keyed by the pinyin of the name and the running index
  // number; an entry whose key exists stays.
  void AddIndexEntry(const QString& member, int page);

  // Hands a run's working pages on to these records as the pages of `book`
  // (the style and layout that printed them): each member the run placed
  // keeps one entry, the first page the run put him on, in place of those
  // earlier prints of any book left; the entries of members the run did
  // not place stay. The run's first
  // pages and its index entries replace these when it recorded any.
  void TakeRunPages(const BookPageRecords& run, const QString& book);

  void ClearGenerationPages();
  void ClearFirstPages();
  // Empties the index page map and starts the running index number again.
  void ClearIndexPages();
  void ResetIndexNumber();

  // Deletes the open genealogy's rows of table page (which holds no page
  // numbers). Quiet: false when the database could not be reached or the
  // statement failed.
  bool DeletePageTable() const;

  // The key text of series `series`, place `place` (1 to 99) after the
  // pinyin: "101" ... "999", then "9:" and six digits for the series beyond
  // nine, so that every key of one pinyin sorts by series and place and
  // before any longer pinyin.
  static QString SeriesKey(int series, int place);
  // The pinyin of a name, lower case, as the page index sorts it.
  static QString PinyinOf(const QString& name);

 private:
  // Files an entry under its print name's series in one generation.
  static void PlaceGenerationEntry(std::map<QString, struPage>& entries, const struPage& entry);

  BookPageRecords& records_;
  const GenealogyData& tree_;
};

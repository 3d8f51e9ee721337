#pragma once
#include <QString>
#include <atomic>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "store/BookPageRecords.h"
#include "store/MemberNodeMap.h"
#include "store/MemberRecord.h"
#include "store/PackedRecords.h"
#include "store/GenealogyOpenOptions.h"
#include "store/GeneRangeFold.h"
#include "store/PrintConfig.h"
#include "store/ReadSnapshot.h"
#include "store/TreeModel.h"

// Everything the program holds about the one open genealogy: its name, the
// options it was opened with, its print settings, and every map and cache
// filled from its rows. The member tree replaces the whole value
// when a genealogy is opened, created or closed, so nothing of one genealogy
// can be read while another is open, and a cache added here is emptied with
// the rest without being listed anywhere. An empty name means none is open.
//
// Settings of the program rather than of a genealogy (display flags, folder
// prefix, database password) are kept outside, by the member tree itself.
struct GenealogySession : CTreeListOpenOptions {
  GenealogySession() = default;
  GenealogySession(const QString& name, const CTreeListOpenOptions& options)
      : CTreeListOpenOptions(options), m_strGenealogy(name) {}

  QString m_strGenealogy;

  // Sets every session of the process apart, however many are started on
  // one tree: what a caller keeps beside the open genealogy (the book runs'
  // results) belongs to one session and is not read in another.
  unsigned long long m_sessionNumber = NextSessionNumber();

  // The print settings LoadPrintConfig read for this genealogy. Print runs
  // copy them; the settings dialogs that store a value also set it here.
  PrintConfig m_printConfig;

  // The label of the member field live (key.ini [CONTENT] IDC_LIVE).
  QString m_strContactLabel;
  QString m_strCurrentMember;  // member of the last handled click
  QString m_strItemText;       // item text written by the member modification
  TreeItem* m_hMarkedItem = nullptr;

  // Spouse-order words of the genealogy's 'wifelist' rows.
  QString m_strWifeWord;
  QString m_strHusbandWord;
  QString m_strSingleWifeWord;
  QString m_strSingleHusbandWord;
  int m_nSpouseBaseCode = 0;
  std::map<int, QString> m_spouseOrderWords;

  std::map<QString, int> m_generationShift;
  std::map<int, QString> m_rankWords;  // birth-order code -> rank word
  std::vector<struPrint> m_printFields;
  std::map<QString, int> m_spousePortraits;
  std::map<QString, struInfo> m_importMembers;
  std::map<QString, struInfo> m_importNames;

  // Whole-table row maps of the quick loader.
  std::map<QString, struTreTable> m_treeRowsByName;
  std::map<QString, struTreTable> m_treeRowsById;
  std::vector<struInfo> m_infoRows;
  std::map<QString, struPublicTable> m_rankNames;

  // Members the open options left out as women or as heirs: their spouses and
  // portraits are left out with them.
  std::set<QString> m_hiddenWomen;
  std::set<QString> m_hiddenHeirs;

  // Member maps of the open genealogy.
  // Used like std::map<QString, struInfo> and std::map<QString,
  // std::vector<struInfo>>: a loaded record is kept packed until reached.
  MemberMap theMemberMap;                                // stored name -> record
  SpouseMap theSpouseMap;                                // husband -> spouses in order
  std::map<int, QString> theGenerationNameMap;           // generation -> generation name
  MemberNodeMap theMemberNodeMap;                        // tre id -> item
  int theMaxMemberId = 0;                                // largest tre id of the genealogy

  // The generations of the genealogy's named member rows as the tree load
  // read them, and the state of the database they were read in (known once
  // the open has them whole): the generation range is made from them, not
  // from a second pass over the rows, while nothing was written since.
  struct GenesRead {
    GeneRangeFold named;
    std::optional<DatabaseState> state;
  };
  std::optional<GenesRead> m_genesRead;

 private:
  static unsigned long long NextSessionNumber() {
    static std::atomic<unsigned long long> next{0};
    return ++next;
  }

 public:
};

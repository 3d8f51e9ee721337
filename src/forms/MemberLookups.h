#pragma once
#include <QString>
#include <QStringList>

class CTreeListData;

// The member page's lookup lists and the small queries its load and save
// make: rank words and codes, the proposed father and mother, and the
// generation order against the parent and the children. None of them writes.

// The entries of the page's six lookup boxes, in the order of the queries.
struct MemberLookupLists {
  QStringList education;        // 学历: public rows of type 'study'
  QStringList generation;       // 世代: 'gene'
  QStringList occupation;       // 职业: 'guan'
  QStringList rank;             // 排行: 'listnum'
  QStringList marriage;         // 婚姻: 'marry'
  QStringList generationNames;  // 字辈: table bf
};

// Reads the lists of the tree's open genealogy, and puts each rank word into
// the tree's rank-word map under its code (a word read now replaces the one
// the code had). Lists that cannot be read stay empty.
MemberLookupLists FillMemberLookups(CTreeListData& tree);

// The code of a rank word: the lookup row's v; "-1" when the genealogy has
// no such word, "" when the database cannot be read.
QString GetRankCode(const CTreeListData& tree, const QString& rankName);
// The rank word of a code; "" when there is none.
QString GetRankName(const CTreeListData& tree, const QString& code);

// From the member records (no database): the member's father (the parent
// when he is a man, else the parent's husband), the parent's name, and the
// mother text of a member's children (a man's spouse list, a woman herself).
QString GetFatherName(const CTreeListData& tree, const QString& member);
QString GetParentName(const CTreeListData& tree, const QString& member);
QString GetChildrenMother(const CTreeListData& tree, const QString& member);

// Whether every stored child of the member has a larger generation than
// `gene`; false when the children cannot be read.
bool IsGenerationBeforeChildren(const CTreeListData& tree, const QString& member, const QString& gene);
// Whether the member's stored parent has a smaller generation than `gene`
// (also when there is no parent); false when it cannot be read.
bool IsGenerationAfterParent(const CTreeListData& tree, const QString& member, const QString& gene);

// Queries no window makes (the driver's member-lists shows them): the id
// after the member's tre id ("" without a row), and the names, joined with
// ",", of the member's children in birth order and of the other sons or
// daughters of the member's parent. "" when there are none or they cannot be
// read.
QString GetNextMemberId(const CTreeListData& tree, const QString& member);
QString GetChildrenList(const CTreeListData& tree, const QString& member);
QString GetBrothersList(const CTreeListData& tree, const QString& member);
QString GetSistersList(const CTreeListData& tree, const QString& member);

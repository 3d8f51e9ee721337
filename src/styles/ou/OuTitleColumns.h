#pragma once
#include <QString>
#include <limits>

struct OuColumnContext;

// The room a top-band text has across the page, points: no column begins
// left of `left` and no glyph reaches right of `right`. The page's left
// rules bound it whatever it says. A text wider than its room, moved right
// as far as it goes, is set smaller.
struct OuTitleRoom {
  int left = std::numeric_limits<int>::min();
  int right = std::numeric_limits<int>::max();
};

// The title and plain columns of an Ou-style page: one short text in the top
// band over a member's columns. A title says whose child the member is and
// which one ("父名T长子": the parent's printed name in one column, the rank
// or heir word in the next; a parent's name of five or more characters runs
// on with the rank word, broken after its fourth character). x is the
// member's block x as the layout recorded it before drawing the member (+5
// where the layout adds it): -5, 0 and 5 stand for the start of a page,
// where the column stands 42 points right of the side's start x whatever x
// the member's text ended at. A name the genealogy does not hold gets no
// title column. Nothing moves x.

// The classic page (普通欧式, 客户家谱): 20 points left of x; no title for
// the genealogy's lowest generation.
void DrawMemberTitleColumn(const OuColumnContext& c, const QString& name, int x, bool front);
// The family pages: 25 points left of x. In the lowest generation the
// member's father text stands instead, none when it is blank or the
// genealogy's own name. Style 10 draws DrawMemberTitleColumnFamily2.
void DrawMemberTitleColumnFamily(const OuColumnContext& c, const QString& name, int x, bool front);
void DrawMemberTitleColumnFamily(const OuColumnContext& c, const QString& name, int x, bool front,
                                 const OuTitleRoom& room);
// As the family title without the lowest-generation rule.
void DrawMemberTitleColumnFamily2(const OuColumnContext& c, const QString& name, int x, bool front);
// As Family2; with 配偶打印 DrawMemberTitleColumn3 does the work.
void DrawMemberTitleColumn2(const OuColumnContext& c, const QString& name, int x, bool front);
void DrawMemberTitleColumn2(const OuColumnContext& c, const QString& name, int x, bool front,
                            const OuTitleRoom& room);
// 57 points right of the start x at a page start, else 10 left of x; the
// text not shifted the 15 points right of the column x the others are.
void DrawMemberTitleColumn3(const OuColumnContext& c, const QString& name, int x, bool front);
void DrawMemberTitleColumn3(const OuColumnContext& c, const QString& name, int x, bool front,
                            const OuTitleRoom& room);
// As Family2, 20 points left of x.
void DrawMemberTitleColumnSideBySide(const OuColumnContext& c, const QString& name, int x, bool front);
void DrawMemberTitleColumnSideBySide(const OuColumnContext& c, const QString& name, int x, bool front,
                                     const OuTitleRoom& room);
// As the family title, 20 points left of x.
void DrawMemberTitleColumnFamilyPhoto(const OuColumnContext& c, const QString& name, int x, bool front);
void DrawMemberTitleColumnFamilyPhoto(const OuColumnContext& c, const QString& name, int x, bool front,
                                      const OuTitleRoom& room);
// The picture-frame pages: as the classic title, 40 points right of the
// start x or 25 left of x, no glyph correction, 30 points lower.
// The lowest y, points, its glyphs reach; 0 when it has no title.
int DrawMemberTitleColumnTaboo(const OuColumnContext& c, const QString& name, int x, bool front);

// A caller's text in the top band, 42 points right of the start x at a page
// start, else 25 left of x. A and B take only x = 5 for a page start, C and
// D also x = 0. B and D are A and C under their second names.
void DrawPlainColumnA(const OuColumnContext& c, const QString& text, int x, bool front);
void DrawPlainColumnA(const OuColumnContext& c, const QString& text, int x, bool front, const OuTitleRoom& room);
void DrawPlainColumnB(const OuColumnContext& c, const QString& text, int x, bool front);
void DrawPlainColumnB(const OuColumnContext& c, const QString& text, int x, bool front, const OuTitleRoom& room);
void DrawPlainColumnC(const OuColumnContext& c, const QString& text, int x, bool front);
void DrawPlainColumnC(const OuColumnContext& c, const QString& text, int x, bool front, const OuTitleRoom& room);
void DrawPlainColumnD(const OuColumnContext& c, const QString& text, int x, bool front);

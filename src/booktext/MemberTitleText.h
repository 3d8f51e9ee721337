#pragma once
#include <QString>

class CBookText;
class GenealogyData;

// The title over a member's columns (某某之子: whose child the member is and
// which one), as the Ou-style pages and the Ou data pages of the Su book
// write it.

// The member's heir text when he has one, else his rank title among his
// siblings (长子, 次女 ...); markup characters of the stored texts escaped.
QString MemberRankWord(const CBookText& words, const QString& name);

// The parent's printed name and the rank word in two columns ("%sT%s"); a
// parent's name of more than four characters runs on with the rank word and
// breaks after its fourth character instead. Both texts come trimmed and
// escaped.
QString ParentRankTitle(const QString& parentPrintName, const QString& rank);

// Whether a parent text names no father: blank, or the genealogy's own name,
// which the founders stand under. Such a member's title is left blank
// ("林氏子" would take the genealogy for his father).
bool NamesNoFather(const GenealogyData& tree, const QString& parent);

// The title with no column longer than `perColumn` characters (a rare
// character outside the BMP counting one): a column that is longer goes on
// in the next, so that a long parent's name stays inside the band it heads.
QString FitTitleColumns(const QString& title, int perColumn);

// The step of a title set at `size`, points, down a column and from one of
// its columns to the next: a printer column steps 2 x the size in 600-dpi
// units, a PDF column the size's fifth in points.
double TitleGlyphAdvance(int size, bool pdf);
// How many glyphs of a title set at `size` fit in a column `room` points
// long. 0 (no fitting) when not one glyph fits.
int TitleGlyphsInRoom(double room, int size, bool pdf);

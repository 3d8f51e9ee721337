#pragma once
#include <QString>

class GenealogyData;

// The texts a Gua-style member block sets, with the line-break mark "T".

// The text without its trailing blanks.
QString GuaTrimmedRight(const QString& text);
// A name cut into lines of three Chinese characters (or where one ASCII
// character and two Chinese ones fill a line); a name of nine bytes or less
// is one line. A name that fills its last line exactly ends with "T".
QString SplitNameIntoLines(const QString& name);
// The member's name as the normal and simple-frame blocks print it: trailing
// blanks removed, the printed form, cut into lines; a woman's carries
// "（女）", on a line of its own after a name of three characters or fewer.
QString GuaMemberNameText(const GenealogyData& tree, const QString& name);
// The member's spouses one a line: the wife field with "," and "，" as line
// breaks; empty for a member the genealogy does not hold.
QString GuaSpouseLines(const GenealogyData& tree, const QString& name);

#pragma once
#include <QStringList>
#include <vector>

#include "PageLayout.h"

// Each member's stored text read back from the glyphs a book draws, as a
// reader follows it: its letters in order, the pieces it is broken into
// joined only where a column, a line, a page or a sheet ends. Another text
// standing between two pieces anywhere else, or a piece missing, breaks
// the member's text.
//
// A text is read in its letters: the Han characters, the Latin letters and
// each number (in digits or Chinese numerals) as one sign; punctuation and
// blanks are left out, since a book sets its own forms of them. A number
// broken at a column's foot reads on at the next column's head.

// "member text not read whole": a text of `texts` (the members' memos, as
// typed) whose opening the book prints (its first sixteen letters, or all
// of a shorter one, six at least) but which cannot be read on to its end, the
// pieces in drawing order, each but the last ending a column or a line and
// each but the first beginning one. The fault names the page where the
// reading stopped, the letters read last and what is drawn after them.
// Texts the book does not print are left alone.
QStringList MemberTextFaults(const std::vector<LaidPage>& pages, const QStringList& texts);

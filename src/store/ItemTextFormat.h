#pragma once

// The member tree's item text with details:
// name[spouses][numeral世][birth-order word][born~died].
// Text is a QString or a UTF-8 std::string, the pieces what it appends.
template <typename Text, typename Piece>
void AppendItemText(Text& text, const Piece& name, const Piece& wife, const Piece& numeral,
                    const Piece& rankName, const Piece& bdate, const Piece& date2) {
  text += name;
  text += "[";
  text += wife;
  text += "][";
  text += numeral;
  text += "世][";
  text += rankName;
  text += "][";
  text += bdate;
  text += "~";
  text += date2;
  text += "]";
}

#pragma once
#include <string>
#include <string_view>
#include <vector>

// The generation numerals of the item texts (CTreeListData::
// GenerationToNumeral) in UTF-8, each made once, for item texts made from
// stored bytes; empty for a generation without one.
class GenerationNumeralsUtf8 {
 public:
  std::string_view Of(long long generation);

 private:
  std::vector<std::string> made_;
};

// The member tree's item text with details:
// name[spouses][numeral世][birth-order word][born~died].
// Text is a QString, a UTF-8 std::string or a KeptTextBuilder, the name and
// the other pieces what it appends.
template <typename Text, typename Name, typename Piece>
void AppendItemText(Text& text, const Name& name, const Piece& wife, const Piece& numeral,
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

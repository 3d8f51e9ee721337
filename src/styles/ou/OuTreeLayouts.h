#pragma once
#include <optional>
#include <vector>

class OuBiographies;
class OuPageRun;
struct BookPageRecords;
struct OuMemberPlace;

// The layouts that walk the member tree from the selected item instead of
// the generations (现代版式, 世系版式), on the run's own values: nothing
// when the run's layout boxes choose none of them, else whether a page was
// opened (false: there was no member to print).
std::optional<bool> PrintOuTreeLayout(OuPageRun& run, const OuBiographies& biographies, BookPageRecords& pages,
                                      std::vector<OuMemberPlace>& places);

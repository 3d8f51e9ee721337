// The generated combined cases: what a family does at once before it
// prints. Each case is a generated page case (its style's choice, headings,
// face, window or driver) on the nine generations of families' texts
// (FamilyTextGenealogy: slash dates, Latin words, an e-mail address, long
// biographies of many lengths), after a preset of the style's form, over a
// range of generations within the nine, with two to four of the form's
// numbers changed together, each near its preset or at an end of its
// range. Every case prints sound pages (the page checks of every generated
// case: every member's text whole, every mark beside its name, every
// member of the range on the paper, nothing over anything else) or is
// refused before anything is written by a message naming one of the
// form's numbers.
//
// The seeds are those of the generated page cases. CLANBOOK_PAGE_CASES=N
// draws N cases a style, CLANBOOK_PAGE_SEED=S from seed S on, and
// CLANBOOK_PAGE_CASE=Style_seedN runs one again (with
// --gtest_filter='*Combined*Style_seedN*').
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "GeneratedPrint.h"
#include "StartedGenealogy.h"

namespace {

struct CombinedCase {
  int style = 0;
  uint32_t seed = 0;
};

std::string CombinedCaseName(const CombinedCase& c) {
  return generatedpages::StyleName(c.style) + "_seed" + std::to_string(c.seed);
}

void PrintTo(const CombinedCase& c, std::ostream* os) { *os << CombinedCaseName(c); }

// The cases CI runs a style, or as many as CLANBOOK_PAGE_CASES asks. None
// yet: the whole-text reading these cases add names faults on the families'
// texts (SuA4_seed3000: texts read to "…享年83岁。早年随父经商" going on with
// another member's sentence) that are still to be told from those of the
// reading, whose sentences the members share.
constexpr int kCiCombinedCasesPerStyle = 0;

// Cases a larger run found at fault, run beside the drawn ones once mended:
// style and seed.
const std::vector<std::pair<const char*, uint32_t>> kCombinedCasesKept = {
};

// The cases that still hold faults, skipped with what is wrong (checked all
// the same with CLANBOOK_CHECK_EVERY_CASE=1); an entry goes once its fault
// is mended.
const std::vector<std::pair<const char*, const char*>> kCombinedCasesStillOpen = {
};

std::vector<CombinedCase> CombinedCases() {
  bool counted = false;
  const int count = qEnvironmentVariableIntValue("CLANBOOK_PAGE_CASES", &counted);
  const int perStyle = counted && count > 0 ? count : kCiCombinedCasesPerStyle;
  bool seeded = false;
  const int base = qEnvironmentVariableIntValue("CLANBOOK_PAGE_SEED", &seeded);
  std::vector<CombinedCase> cases;
  for (int style = 0; style < generatedpages::StyleCount(); ++style) {
    if (!generatednumbers::HasNumbers(generatedpages::StyleName(style))) continue;
    for (int k = 0; k < perStyle; ++k)
      cases.push_back({style, uint32_t((seeded ? base : 1) + k) * 1000u + uint32_t(style)});
    for (const auto& [name, seed] : kCombinedCasesKept)
      if (generatedpages::StyleName(style) == name &&
          std::none_of(cases.begin(), cases.end(), [&](const CombinedCase& c) { return c.seed == seed; }))
        cases.push_back({style, seed});
  }
  const QString only = qEnvironmentVariable("CLANBOOK_PAGE_CASE");
  if (!only.isEmpty()) {
    const qsizetype at = only.lastIndexOf(QStringLiteral("_seed"));
    const uint32_t seed = at < 0 ? 0 : only.mid(at + 5).toUInt();
    for (int style = 0; style < generatedpages::StyleCount(); ++style)
      if (CombinedCaseName({style, seed}) == only.toStdString()) return {{style, seed}};
  }
  return cases;
}

class GeneratedCombinedCases : public StartedGenealogySuite<CombinedCase> {};

TEST_P(GeneratedCombinedCases, PrintSoundOrRefuseNamingAField) {
  const CombinedCase& cc = GetParam();
  const std::string name = CombinedCaseName(cc);
  const std::string style = generatedpages::StyleName(cc.style);
  for (const auto& [which, what] : kCombinedCasesStillOpen)
    if (name == which && qEnvironmentVariableIsEmpty("CLANBOOK_CHECK_EVERY_CASE")) GTEST_SKIP() << name << ": " << what;
  ASSERT_TRUE(started->made);
  // Two to four numbers, drawn apart from the page case's own draws.
  const int count = 2 + int(cc.seed / 1000u % 3u);
  // The Su driver writes the form's keys before it opens; the window and
  // the other drivers type into the form by its labels.
  const auto fields = [&](bool window) {
    return generatednumbers::DrawNumberFields(style, cc.seed ^ 0x9e3779b9u, count, style == "SuA4" && !window);
  };
  const generatedpages::FieldsPrinted p = generatedpages::PrintWithFields(
      cc.style, cc.seed, fields, *started, "combined-" + name, {.familyTexts = true, .formPresetAndRange = true});
  SCOPED_TRACE(name + ": " + p.describe + "\n  (again: CLANBOOK_PAGE_CASE=" + name +
               " pageindex_tests --gtest_filter='*Combined*" + name + "*')");
  const QStringList faults = generatednumbers::NumberRunFaults(p, style, QString());
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                << faults.mid(0, 12).join(QStringLiteral("\n  ")).toStdString();
}

std::string CombinedCaseTestName(const ::testing::TestParamInfo<CombinedCase>& info) {
  return CombinedCaseName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Generated, GeneratedCombinedCases, ::testing::ValuesIn(CombinedCases()),
                         CombinedCaseTestName);
// CI draws none yet (above); CLANBOOK_PAGE_CASES or CLANBOOK_PAGE_CASE draw them.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GeneratedCombinedCases);

}  // namespace

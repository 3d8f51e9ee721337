#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>

#include "StartedGenealogy.h"

// The generated page cases' draws (a style's choice, genealogy, headings,
// keys, face, window or driver, generations), lent to the families that
// vary one thing more: a drawn case printed with form fields typed last.
namespace generatedpages {

// The styles the cases draw from, by the names their cases carry ("SuA4").
int StyleCount();
std::string StyleName(int style);

// A drawn case printed with fields typed in.
struct FieldsPrinted {
  bool window = false;     // printed from the window (window-print), not the driver
  std::string describe;    // the drawn case, fields and all
  QString failure;         // why the pages could not be checked (a run that stopped: its end)
  bool refused = false;    // refused as the style's cases allow (an empty range, a chart too large)
  int exitCode = 0;
  QString output;          // the run's lines
  bool written = false;    // the run wrote a PDF or its layout
  QStringList faults;      // the faults its pages hold, less those still open
};

// What a family changes of a drawn case beyond its fields.
struct CaseChanges {
  bool familyTexts = false;         // the nine generations of families' texts (FamilyTextGenealogy)
  bool formPresetAndRange = false;  // a preset of the style's form and a range of generations, drawn
};

// The case style `style` draws from `seed`, with `fields(window)` typed last
// (LABEL=VALUE in the form; in the Su driver's key.ini, KEY=VALUE). A print
// that holds faults is kept as `keptAs` (CLANBOOK_KEEP_PAGE_CHECKS).
FieldsPrinted PrintWithFields(int style, uint32_t seed, const std::function<QStringList(bool window)>& fields,
                              const StartedGenealogies& started, const std::string& keptAs,
                              const CaseChanges& changes = {});

}  // namespace generatedpages

// The numbers of the styles' forms the generated number cases draw, lent to
// the families that change several at once.
namespace generatednumbers {

// Whether the style's form has numbers the cases draw.
bool HasNumbers(const std::string& style);
// `count` different numbers of the style's form drawn from `seed`, as
// LABEL=VALUE (KEY=VALUE of key.ini where `byKey`): each near its preset, or
// at an end of its range, as the number cases draw one.
QStringList DrawNumberFields(const std::string& style, uint32_t seed, int count, bool byKey);
// What is wrong with a print of typed numbers: empty when it printed sound
// pages, or was refused before anything was written by a message naming
// one of the form's numbers (`label` or another).
QStringList NumberRunFaults(const generatedpages::FieldsPrinted& printed, const std::string& style,
                            const QString& label);

}  // namespace generatednumbers

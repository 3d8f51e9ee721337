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

// The case style `style` draws from `seed`, with `fields(window)` typed last
// (LABEL=VALUE in the form; in the Su driver's key.ini, KEY=VALUE). A print
// that holds faults is kept as `keptAs` (CLANBOOK_KEEP_PAGE_CHECKS).
FieldsPrinted PrintWithFields(int style, uint32_t seed, const std::function<QStringList(bool window)>& fields,
                              const StartedGenealogies& started, const std::string& keptAs);

}  // namespace generatedpages

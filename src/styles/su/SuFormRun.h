#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "styles/su/SuBookRun.h"

class SuOutputSettings;

// The run each run button of the Su form starts (连续打印, 世系分支打印,
// 连续打印排版, 世系分支排版); nullopt for any other command.
std::optional<SuRunKind> SuRunKindOfCommand(int command);

// One run of the form once ReadLayoutSettings has accepted it: the run's
// layout settings are filled from the form, the run goes, and the layout
// choice a layout pass sets is kept by the form (it shows it and the next
// print run uses it). Without a page hook of the caller's the pages get the
// book's frames (SuFrameRenderer), the pages of PDF output their PDF
// bodies, which report each page to `pdfProgress`: the status-bar text
// ("打印页码,<number>") and the page number alone.
using SuPdfProgress = std::function<void(const QString& status, const QString& pageNumber)>;
BookRunRecord RunSuForm(CSuBookRun& runs, SuOutputSettings& settings, SuRunKind kind,
                      const SuRunHooks& hooks = {}, const SuPdfProgress& pdfProgress = {});

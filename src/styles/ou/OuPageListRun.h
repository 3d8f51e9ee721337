#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "pages/BookRunSurface.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuPageList.h"
#include "styles/ou/OuPageRun.h"

class CPrintRX;
class GenealogyData;
class OuOutputSettings;

struct OuPageListResult {
  bool printed = false;  // the list went through to a finished document
  QString message;       // the message shown, if any
  int pages = 0;
  std::vector<OuPageListPlace> headings;
  std::vector<OuPageListPlace> entries;
  std::vector<BookFrameLogEntry> frames;
};

// The open genealogy's rows of table `page`, by generation and then name;
// nothing when the database or the table cannot be read.
std::optional<std::vector<OuPageListRow>> ReadOuPageList(const QString& genealogy);

// The hidden 打印页码 command of the Ou form without a window: the settings
// step, the print surface (the form's, reused once a printer is chosen),
// the first page framed, the list of table `page` printed on the printer or
// into the PDF file as [PRINT] PRINT_PDF says, and the document finished.
// A database that cannot be read ends the framed page and the document and
// says so.
class OuPageListRun {
 public:
  OuPageListRun(CPrintRX& rx, const GenealogyData& tree, bool& printerOpen)
      : rx_(rx), tree_(tree), printerOpen_(printerOpen) {}

  OuPageListResult Print(OuOutputSettings& settings);
  // The halves for a form that takes the settings step itself.
  bool OpenSurface() { return OpenBookPrintSurface(rx_, tree_, printerOpen_); }
  OuPageListResult RunPrepared(OuOutputSettings& settings);

  std::function<bool(int printedPage)> pageStarted;
  std::function<void(const QString& text)> showStatus;

 private:
  CPrintRX& rx_;
  const GenealogyData& tree_;
  bool& printerOpen_;
};

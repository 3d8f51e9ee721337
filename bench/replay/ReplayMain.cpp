// clanbook-replay CALLS OUT.pdf: makes the drawing calls kept in CALLS (a
// book's calls, recorded and stored by the benchmarks) again into the PDF
// file OUT through the program's PDF device, and nothing else: no genealogy,
// no form, no layout, no window. Timed as a whole process from its start to
// its exit, it is the reference the whole-process print of the same book is
// compared with: the cost of drawing its pages into cairo alone, with the
// cost of starting a program that draws them. Exit code 0 when every call
// was made and the file written, 1 otherwise, 2 on a usage error.
#include <QString>
#include <cstdio>

#include "print/CallLogFile.h"
#include "print/PdfDevice.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: clanbook-replay CALLS OUT.pdf\n", stderr);
    return 2;
  }
  CallLogReader reader(QString::fromLocal8Bit(argv[1]));
  if (!reader.IsOpen()) {
    std::fprintf(stderr, "clanbook-replay: no call log in %s\n", argv[1]);
    return 1;
  }
  PdfDevice device(QString::fromLocal8Bit(argv[2]));
  bool accepted = true;
  while (const RecordedCall* call = reader.Next()) accepted = ReplayCall(*call, device) && accepted;
  if (reader.Damaged()) std::fprintf(stderr, "clanbook-replay: %s is cut short or damaged\n", argv[1]);
  return accepted && !reader.Damaged() ? 0 : 1;
}

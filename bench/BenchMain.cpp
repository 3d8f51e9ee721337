// The one benchmark program: every benchmark of bench/ is registered here and
// a filter selects what runs, e.g.
//   build/bench/clanbook-bench --benchmark_filter=GenealogyOpen
// Window benchmarks need a QApplication, so every benchmark runs under one,
// headless; the fonts are set up before any benchmark draws.
#include <QApplication>

#include "BenchSupport.h"
#include "platform/FontSetup.h"

int main(int argc, char** argv) {
  LoadFontAliases();
  return RunGenealogyBenchmarks<QApplication>(argc, argv);
}

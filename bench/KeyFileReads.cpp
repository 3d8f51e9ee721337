// Reading the print switches (a few dozen keys of key.ini) with a key.ini of
// the usual size and with one padded close to the largest size that is
// read. A file is parsed once per change, so the padded file costs one
// parse more, not one parse per key.
#include <QFile>

#include "BenchSupport.h"
#include "platform/IniFile.h"

namespace {

// The working folder's key.ini with `paddingBytes` of comment lines below a
// few real sections.
void WriteKeyFile(const QString& folder, qint64 paddingBytes) {
  QFile file(folder + QStringLiteral("/key.ini"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write("[CONTENT]\nJIAN=jian\nDELETE_FATHER=1\n[PRINT]\nLINE_OUT=25\nSON=1\nWIFELIST=0\n");
  const QByteArray line(99, ';');
  for (qint64 written = 0; written + 100 <= paddingBytes; written += 100) file.write(line + '\n');
  file.write("[FONT]\nNAME=宋体\n");
}

void BM_LoadPrintSwitches(benchmark::State& state) {
  static auto folder = FreshGenealogyFolder(QStringLiteral("陈氏"));
  SetWorkingFolder(folder->path());
  WriteKeyFile(folder->path(), state.range(0));
  CTreeListData data;
  for (auto _ : state) {
    data.LoadPrintSwitches();
    benchmark::ClobberMemory();
  }
  state.counters["key_ini_KiB"] = static_cast<double>(state.range(0)) / 1024.0;
}

BENCHMARK(BM_LoadPrintSwitches)
    ->Arg(0)
    ->Arg(IniFile::kMaxFileBytes - 4096)
    ->Unit(benchmark::kMicrosecond);

}  // namespace


#include "platform/SpareCores.h"

#include <sched.h>

#include <QFile>
#include <QList>
#include <algorithm>

namespace {

int AllowedCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

}  // namespace

double SpareCoresOf(int allowed, QByteArrayView loadavg) {
  const QList<QByteArray> fields = loadavg.toByteArray().simplified().split(' ');
  if (fields.size() < 4) return allowed;
  bool averageRead = false, readyRead = false;
  const double average = fields[0].toDouble(&averageRead);
  const qsizetype slash = fields[3].indexOf('/');
  const int ready = slash > 0 ? fields[3].left(slash).toInt(&readyRead) : 0;
  if (!averageRead || !readyRead || average < 0 || ready < 1) return allowed;
  const double busy = std::min(average, static_cast<double>(ready - 1));
  return std::max(0.0, allowed - busy);
}

double SpareCores() {
  QFile file(QStringLiteral("/proc/loadavg"));
  const QByteArray line = file.open(QIODevice::ReadOnly) ? file.readLine(256) : QByteArray();
  return SpareCoresOf(AllowedCores(), line);
}

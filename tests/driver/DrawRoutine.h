#pragma once
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "DriverCommand.h"
#include "print/PrintRX.h"

// One run of a print-surface routine by the draw command: the surface it
// draws on, its arguments as typed, and the results it reports.
class DrawCall {
 public:
  DrawCall(CPrintRX& surface, QStringList args) : surface(surface), args_(std::move(args)) {}

  CPrintRX& surface;

  // The i-th argument, already checked against the routine's signature.
  int Int(int i) const;
  double Real(int i) const;
  // A text argument with its escapes turned into characters: "\n" a line
  // feed, "\r" a carriage return, "\t" a tab, "\\" a backslash.
  QString Text(int i) const;

  // A result line, printed as name=value after the recorded calls.
  void Result(const QString& name, const QString& value) { results.emplace_back(name, value); }
  void Result(const QString& name, long long value) { Result(name, QString::number(value)); }

  std::vector<std::pair<QString, QString>> results;

 private:
  QStringList args_;
};

using DrawFunction = std::function<void(DrawCall&)>;

// Registers a routine at static-initialisation time. `signature` has one
// letter per argument: i an integer, d a number, s a text.
struct DrawRoutineRegistrar {
  DrawRoutineRegistrar(const char* name, const char* signature, DrawFunction fn);
};

#define DRAW_ROUTINE(name, signature, fn) \
  static DrawRoutineRegistrar DRIVER_CONCAT(drawRoutine_, __COUNTER__)(name, signature, fn)

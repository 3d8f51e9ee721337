#pragma once
#include <functional>

#include "booktext/PrintRecord.h"

class A3OuPageRun;
class GenealogyData;
struct TreeItem;

// The drivers of the A3 Ou-style book are one skeleton: the members walked
// into the run's map, the first side started, the generations of the range
// laid by the style's page body until the stop member ends the print. A
// policy says how each style differs.
struct A3OuDriverPolicy {
  // Whether the print's members are collected by generation first (the
  // family style walks the tree itself, from its body).
  bool collects = true;
  // Each generation begins a side of its own (else the first side is
  // started once and the generations run on).
  bool sidePerGeneration = false;
  // The first side's frame (when started once): the spread of the first
  // generation, or the column frame.
  std::function<void(A3OuPageRun&)> firstFrame;
  // The stop member ends the print.
  bool stopTest = true;
  // Lays one generation's members.
  std::function<void(A3OuPageRun&, const PrintRecordMap::Records&, int generation)> body;
  // A style that lays its whole print at once (the family walk).
  std::function<void(A3OuPageRun&)> whole;
};

// The policies of the four styles; the cursors the bodies carry from
// generation to generation live in the policy.
A3OuDriverPolicy A3OuNormalPolicy();
A3OuDriverPolicy A3OuGenerationPolicy();
A3OuDriverPolicy A3OuColumnPolicy();
A3OuDriverPolicy A3OuFamilyPolicy();

// Where a print starts: the run's first generation set (a branch print
// starts at the selected member's generation, or his children's without
// 当前节点) and the members collected, depth first in tree order.
void CollectA3OuMembers(A3OuPageRun& run, bool columnStyle);

// Runs the policy: false when no side was started.
bool RunA3OuDriver(A3OuPageRun& run, const A3OuDriverPolicy& policy);

#pragma once
#include <QString>

#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "store/GrowingArray.h"
#include "store/GrowingBytes.h"
#include "store/PackedRecords.h"
#include "store/PackedTexts.h"
#include "store/SqlOrder.h"

// A genealogy's wife rows as read: packed in the table's order and cut into
// runs of rows of one husband, before they are grouped into the spouse map.
struct SpouseRows {
  struct Row {
    std::size_t offset;  // its texts in `texts`
    std::uint32_t run;
  };
  struct Run {
    std::size_t at;  // its husband's bytes in `husbands`
    std::uint32_t size, first, count;
  };
  // A husband's name: where its bytes are in `husbands`.
  struct Husband {
    std::size_t at;
    std::uint32_t size;
  };
  std::string_view HusbandOf(const Run& run) const { return HusbandOf(Husband{run.at, run.size}); }
  std::string_view HusbandOf(const Husband& husband) const {
    return husbands.view().substr(husband.at, husband.size);
  }

  // All of them in mappings of their own when large (they are read on a
  // thread of their own, whose heap would keep their memory after they go).
  PackedTexts texts;  // the spouse columns of each row, in PackedSpouseColumns order
  GrowingBytes husbands;
  GrowingArray<Row> rows;
  SqlOrderColumn orders;  // each row's marrylist
  GrowingArray<Run> runs;
  bool inRuns = true;  // every run in spouse order
  bool whole = false;  // every row was read

  // Puts the rows read into one group per husband, in the order of his
  // name's bytes: his spouses' texts together in `texts` in spouse order
  // (copied so when the table did not hold them so). The rows, their
  // orders and the runs are dropped.
  void Group();
  GrowingArray<PackedSpouses> groups;
  GrowingArray<Husband> groupHusband;  // each group's husband
  bool grouped = false;
};

// Reads them through the shared connection.
SpouseRows ReadSpouseRows(const QString& genealogy);

// Reads them on a connection of its own beside the caller's work. While the
// shared connection has a transaction open, whose rows no other connection
// sees, they are read at once through it instead.
std::future<SpouseRows> ReadSpouseRowsAside(const QString& genealogy);

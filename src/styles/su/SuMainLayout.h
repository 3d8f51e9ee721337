#pragma once
#include "booktext/PrintRecord.h"
#include "styles/su/SuGenerationBlocks.h"
#include "styles/su/SuLayoutContext.h"

// The driver of the main Su layouts (choices 0 苏式带资料, 1 普通苏式 and 3,
// the small-five one): lays one generation block out from the members of its
// first generation, deciding for each whether he joins the page or opens a
// new one, drawing the top text over further first-band columns and handing
// every member to the recursive placement. The first member of every block
// opens a page; the last page of the block is ended here.
class CSuMainLayout {
 public:
  explicit CSuMainLayout(SuLayoutContext& context) : c_(context) {}

  void LayOutBlock(const PrintRecordMap::Records& members, const SuBlock& block);

 private:
  
  void DrawTopText(const PrintRecord& record, int columnX);

  SuLayoutContext& c_;
};

// Whether a layout choice is laid out by this driver.
bool SuIsMainLayout(int layoutChoice);

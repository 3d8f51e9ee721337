#pragma once

// The options a genealogy is opened with (1 = on). The open command sets them
// before the open; before any open every option is 0.
struct CTreeListOpenOptions {
  int m_nHideGeneration = 0;  // item texts without the generation numeral
  int m_nRightToLeft = 0;     // siblings in descending birth order
  int m_nHideHeirs = 0;       // leave out members marked as heirs
  int m_nUtf8 = 0;            // kept, read by nothing
  int m_nHideWomen = 0;       // leave out women and their branches
  int m_nHideCounted = 0;     // leave out members flagged for statistics
  int m_nSimpleLoad = 0;      // load a reduced record
  int m_nQuickLoad = 0;       // load from the whole-table row maps
};

#pragma once
// The page records are held by the open genealogy's session, below the
// book texts that read them.
#include "store/BookPageRecords.h"

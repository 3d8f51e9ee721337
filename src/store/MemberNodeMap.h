#pragma once
#include "store/BulkOrderedMap.h"

struct TreeItem;

// The tree items of the open genealogy by tre id, used like
// std::map<int, TreeItem*>. A load puts one entry per member into one
// array, in id order (16 bytes each); members added later go into the tree
// beside it.
using MemberNodeMap = BulkOrderedMap<int, TreeItem*>;

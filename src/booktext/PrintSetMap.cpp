#include "booktext/PrintSetMap.h"

PrintSetMap thePrintSetMap;

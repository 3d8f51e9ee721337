#pragma once
#include "print/RecordingDevice.h"

// Makes the logged calls again on `device`, in order, each in the units it
// was made in: the book benchmarks replay a book's recording into cairo
// alone. An image logged without its pixels is not redrawn. False when the
// device refused a document or page, began or ended.
bool ReplayCalls(const CallLog& log, PageDevice& device);

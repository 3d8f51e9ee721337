#pragma once
#include <string_view>

// Whether the bytes are UTF-8 that QString::fromUtf8 reads character for
// character, so that toUtf8 gives the very same bytes back: a copy of stored
// text may then pass the bytes on without the trip through QString. False
// for anything the trip may change (a malformed or overlong sequence, an
// encoded surrogate, a byte-order mark, a noncharacter).
bool IsPlainUtf8(std::string_view bytes);

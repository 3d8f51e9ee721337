#pragma once
#include <QString>
#include <string_view>

// A text decoded from UTF-8 that a loaded genealogy keeps for its life (an
// item text, a member's or husband's name), allocated at the size it needs:
// QString::fromUtf8 leaves room for as many UTF-16 units as there are
// bytes, three times what a Chinese text takes. Decoded as fromUtf8
// decodes.
QString KeptTextFromUtf8(std::string_view utf8);

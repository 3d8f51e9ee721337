/*
 * Converts heading text to display text through UTF-8.
 */
#include "vertical/SuFrameValues.h"

#include "store/ScriptConvert.h"
#include "store/TextConvert.h"

// Converts unconditionally: being static, it cannot consult fan.
QString SuFrameValues::Script(const QString& text) { return ToDisplayText(WideToUtf8(text)); }

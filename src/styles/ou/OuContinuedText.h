#pragma once
#include <QString>
#include <functional>

class OuPageRun;
struct OuColumnSlot;

// A member's text that overflowed its page goes on over the pages that
// follow: `nextPage` turns the page (the layout's own break), `draw` sets
// the rest from the fresh page's first slot and leaves in `slot` what it
// could not place. A rest that a fresh page does not shorten would turn
// pages for ever: the run ends with "内容无法排入页面，打印已停止！" instead.
// False when the run ended, by that or by a cancelled page.
bool ContinueOuText(OuPageRun& run, OuColumnSlot& slot, const std::function<void()>& nextPage,
                    const std::function<void(const QString& rest, OuColumnSlot& slot)>& draw);

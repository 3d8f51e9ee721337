#pragma once
#include <QString>

#include "print/PageFrame.h"

// The names of the elements only the Su book's own frames make: the lineage
// index pages, the simple and horizontal pages, the older back pages and
// the lineage title pages (the shared ones are in pages/BookFrame.h).
namespace frame_element {
inline const FrameElementName kAddressColumnRule{QStringLiteral("address column rule")};
inline const FrameElementName kBottomWaves{QStringLiteral("bottom waves")};
inline const FrameElementName kDateBox{QStringLiteral("date box")};
inline const FrameElementName kFishTail{QStringLiteral("fish tail")};
inline const FrameElementName kFishTailStroke{QStringLiteral("fish tail stroke")};
inline const FrameElementName kGenerationRange{QStringLiteral("generation range")};
// The banners above and below the hall name, each with three strokes
// (FishTailStroke).
inline const FrameElementName kHallBannerBottom{QStringLiteral("hall banner bottom")};
inline const FrameElementName kHallBannerTop{QStringLiteral("hall banner top")};
inline const FrameElementName kHallBox{QStringLiteral("hall box")};
inline const FrameElementName kHallColour{QStringLiteral("hall colour")};
inline const FrameElementName kHallColourEnd{QStringLiteral("hall colour end")};
// The two rules over the hall name (Numbered 1, 2).
inline const FrameElementName kHallRule{QStringLiteral("hall rule")};
inline const FrameElementName kHeading{QStringLiteral("heading")};
inline const FrameElementName kLabelColumnRule{QStringLiteral("label column rule")};
inline const FrameElementName kLeftFrameLine{QStringLiteral("left frame line")};
inline const FrameElementName kRightFrameLine{QStringLiteral("right frame line")};
inline const FrameElementName kStripBox{QStringLiteral("strip box")};
inline const FrameElementName kTitleBannerBottom{QStringLiteral("title banner bottom")};
inline const FrameElementName kTitleBannerTop{QStringLiteral("title banner top")};
inline const FrameElementName kTitleBox{QStringLiteral("title box")};
inline const FrameElementName kTitleColumnRule{QStringLiteral("title column rule")};
inline const FrameElementName kTitleLine{QStringLiteral("title line")};
inline const FrameElementName kTopWaves{QStringLiteral("top waves")};
inline const FrameElementName kVolumeBox{QStringLiteral("volume box")};
}  // namespace frame_element

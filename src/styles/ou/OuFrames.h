#pragma once
#include "print/PageFrame.h"
#include "oucolumns/OuFrameValues.h"

// The element names the Ou frames add to the shared ones.
namespace frame_element {
// The rule under the 某某之子 row and the rule under the name row.
inline const FrameElementName kTopBandRule{QStringLiteral("top band rule")};
inline const FrameElementName kNameBandRule{QStringLiteral("name band rule")};
}  // namespace frame_element

// The page frames of the Ou-style book's column layouts: a double border
// open at the fold, the fold strip with its fish tails, the book title,
// volume, generation-and-date column and hall name, the address outside the
// border and the page number at the foot or up the fold strip. A back page
// is the mirror image of its front page.
//
// The classic pair (普通欧式, 并列配偶 and every page their page breaks open)
// has a PDF geometry of its own: the border as two open polylines, the
// fish tails' white strokes in the PDF colour, the hall name lower down.
PageFrame OuClassicFrontFrame(const OuFrameValues& v, const OuFramePage& page);
PageFrame OuClassicBackFrame(const OuFrameValues& v, const OuFramePage& page);
// The base frame's values for the classic fold strip, fitted for a page
// whose date column is `date` (reckoning the other side's `otherDate` too):
// the volume begins below the classic fish tail's slant, the texts under it
// end above the lower tail, the pieces moved or the texts set smaller where
// the headings need it. The values are drawn as they stand; the texts a
// family page gets when it closes stand by them.
BookFrameValues OuClassicStripFitted(const OuFrameValues& v, const QString& date, const QString& otherDate,
                                     const QString& pageNumber);
// The customer pair (客户家谱, branch print): a fold strip 45 points wide
// with triangular fish tails, the name band 50 points below the top margin,
// the volume and the date column lower. The printer geometry on either
// surface.
PageFrame OuCustomerFrontFrame(const OuFrameValues& v, const OuFramePage& page);
PageFrame OuCustomerBackFrame(const OuFrameValues& v, const OuFramePage& page);
// The picture pair: a fold strip 30 points wide closed at the fold, no band
// rules, room for a picture at the top and at the foot of the strip
// (OuPicturePlaces). The printer geometry on either surface.
PageFrame OuPictureFrontFrame(const OuFrameValues& v, const OuFramePage& page);
PageFrame OuPictureBackFrame(const OuFrameValues& v, const OuFramePage& page);

// Where the picture frames' two pictures go, device units of a surface of
// `dpi`: 228 x 308 whatever the resolution.
struct OuPicturePlaces {
  RECT upper;
  RECT lower;
};
OuPicturePlaces OuPicturePlacesOf(const OuFrameValues& v, bool front, int dpi);

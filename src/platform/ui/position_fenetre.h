#pragma once

#include <QRect>
#include <QSize>

// Where a new window goes beside the window `voisine`, both given frame
// included, on the screen area `ecran`: right of voisine when the full size
// fits there, else left of it, else on the side with more room, narrowed to
// that room if it holds `minimum`. Its top is voisine's, moved up as far as
// needed to keep it on the screen, and its height at most the screen's.
// Where neither side has room for the minimum width, it goes to the
// screen's top-left corner, at its full size (as far as the screen allows).
QRect PlaceACote(const QRect& voisine, const QSize& taille, const QSize& minimum,
                 const QRect& ecran);

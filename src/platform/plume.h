#pragma once

#include <QColor>
#include <QPen>

#include "foundation/surface.h"

// The pen of the surfaces' lines, `largeur` pixels wide in colour c. Styles
// apply to one-pixel lines only, with a square cap that covers the end pixel
// too; wider lines are solid, with round ends and joins.
inline QPen Plume(Couleur c, int largeur, LineStyle style) {
  QPen pen(QColor(RougeDe(c), VertDe(c), BleuDe(c)));
  pen.setWidth(largeur);
  if (largeur == 1) {
    pen.setCapStyle(Qt::SquareCap);
    if (style == LineStyle::Dash) pen.setStyle(Qt::DashLine);
    if (style == LineStyle::Dot) pen.setStyle(Qt::DotLine);
  } else {
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

/*
 * Picks a window rectangle beside a neighbour window, kept within a screen area, preferring the
 * right side, then the left, then the roomier side narrowed to fit.
 */
#include "platform/ui/position_fenetre.h"

#include <algorithm>

QRect PlaceACote(const QRect& voisine, const QSize& taille, const QSize& minimum,
                 const QRect& ecran) {
  const int hauteur = std::min(taille.height(), ecran.height());
  // Screen top 0 and bottom 1079, height 400, neighbour top 900: min(900, 680) puts the top at
  // 680.
  const int haut = std::max(ecran.top(), std::min(voisine.top(), ecran.bottom() + 1 - hauteur));
  const int aDroite = ecran.right() - voisine.right();
  const int aGauche = voisine.left() - ecran.left();
  const int largeur = taille.width();
  if (largeur <= aDroite) return QRect(voisine.right() + 1, haut, largeur, hauteur);
  if (largeur <= aGauche) return QRect(voisine.left() - largeur, haut, largeur, hauteur);
  const int place = std::max(aDroite, aGauche);
  if (place >= minimum.width()) {
    const int gauche = aDroite >= aGauche ? voisine.right() + 1 : ecran.left();
    return QRect(gauche, haut, place, hauteur);
  }
  return QRect(ecran.topLeft(), QSize(std::min(largeur, ecran.width()), hauteur));
}

#include "plot/contour_seuil.h"

#include <cmath>

#include "plot/cone_trace.h"
#include "plot/declarations.h"
#include "plot/decoupe_cadre.h"

namespace {

// A node in the world, and its ratio to the threshold less 1 (NaN where
// there is none).
struct Noeud {
  double x = 0.0, y = 0.0, f = NAN;
};

std::vector<Noeud> Rangee(const PlotModel& m, int j, double seuil) {
  std::vector<Noeud> r(static_cast<size_t>(m.NI) + 1);
  const Grille& g = m.Grille;
  const bool valide = seuil > 0.0 && std::isfinite(seuil);
  for (int i = 1; i <= m.NI; ++i) {
    Noeud& n = r[static_cast<size_t>(i)];
    n.x = LogBase(m.XBase, g(m.VarX, i, j));
    n.y = LogBase(m.YBase, g(m.VarY, i, j));
    if (valide) n.f = g(kVarPuissance, i, j) / seuil - 1.0;
  }
  return r;
}

// Where the ratio crosses 1 between two nodes on opposite sides.
WorldLine Croise(const Noeud& a, const Noeud& b) {
  const double t = a.f / (a.f - b.f);
  const double x = a.x + t * (b.x - a.x), y = a.y + t * (b.y - a.y);
  return {x, y, x, y};
}

}  // namespace

std::vector<WorldLine> ContourSeuil(const PlotModel& m, std::span<const double> seuils) {
  std::vector<WorldLine> traits;
  const Grille& g = m.Grille;
  if (seuils.size() < static_cast<size_t>(m.NJ) + 1 || m.NI < 2 || m.NJ < 2 || m.NI > g.NI() ||
      m.NJ > g.NJ() || g.NVar() < kVarPuissance || !m.VarValide(m.VarX) || !m.VarValide(m.VarY) ||
      m.VarX > g.NVar() || m.VarY > g.NVar()) {
    return traits;
  }
  const auto garde = [&](const WorldLine& a, const WorldLine& b) {
    if (auto l = DansCadre(m, {a.x1, a.y1, b.x1, b.y1})) traits.push_back(*l);
  };
  std::vector<Noeud> bas = Rangee(m, 1, seuils[1]);
  for (int j = 1; j < m.NJ; ++j) {
    std::vector<Noeud> haut = Rangee(m, j + 1, seuils[static_cast<size_t>(j) + 1]);
    for (size_t i = 1; i < static_cast<size_t>(m.NI); ++i) {
      // Corners in turn round the cell; a side is crossed where its ends lie
      // on either side of 1 (a ratio of exactly 1 counts as above).
      const Noeud* c[4] = {&bas[i], &bas[i + 1], &haut[i + 1], &haut[i]};
      if (std::isnan(c[0]->f) || std::isnan(c[1]->f) || std::isnan(c[2]->f) ||
          std::isnan(c[3]->f)) {
        continue;
      }
      WorldLine points[4];  // on the crossed sides, in turn
      int n = 0;
      for (int k = 0; k < 4; ++k) {
        const Noeud& a = *c[k];
        const Noeud& b = *c[(k + 1) % 4];
        if ((a.f >= 0.0) != (b.f >= 0.0)) {
          points[n++] = Croise(a, b);
        }
      }
      if (n == 2) {
        garde(points[0], points[1]);
      } else if (n == 4) {
        // The corners above 1 are 0 and 2, or 1 and 3: joined through the
        // centre when it is above too, else kept apart.
        const double centre = (c[0]->f + c[1]->f + c[2]->f + c[3]->f) / 4;
        const bool coinsPairsDessus = c[0]->f >= 0.0;
        if ((centre >= 0.0) == coinsPairsDessus) {
          // Cut off the odd corners: sides 0-1 with 1-2, 2-3 with 3-0.
          garde(points[0], points[1]);
          garde(points[2], points[3]);
        } else {
          garde(points[3], points[0]);
          garde(points[1], points[2]);
        }
      }
    }
    bas = std::move(haut);
  }
  return traits;
}

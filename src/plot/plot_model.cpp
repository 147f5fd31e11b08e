/*
 * Fills and resets the plot model from a grid. ChargeGrille stores the grid and names, clears the
 * modes and log axes, and calls Initialise. Initialise sizes every per-variable and per-network
 * array to NVar + 1, scans each variable's extent, and derives the axes, zoom corners, ticks,
 * formats and titles from the X and Y variables. Normal and Isometrique later rework the axis ends
 * from those extents, and couleur applies the fixed network colours of CouleurReseau.
 */
#include "plot/plot_model.h"

#include <algorithm>
#include <utility>

#include "plot/declarations.h"

namespace {

// a when a < b, else b; and its twin. The order of the comparisons matters
// for NaN and signed zeros, so the scan below keeps it.
float PlusPetit(float a, float b) {
  return a < b ? a : b;
}
float PlusGrand(float a, float b) {
  return a > b ? a : b;
}

template <typename T>
void Renouvelle(std::vector<T>& v, size_t n) {
  // Replaces the contents with n value-initialised elements, so nothing a previous grid left
  // survives.
  v.assign(n, T{});
}

}  // namespace

void Initialise(PlotModel& m) {
  // Negative counts from the grid become 0, so n is at least 1 and the scans below simply run zero
  // times.
  m.NVar = std::max(m.Grille.NVar(), 0);
  m.NI = std::max(m.Grille.NI(), 0);
  m.NJ = std::max(m.Grille.NJ(), 0);
  const size_t n = static_cast<size_t>(m.NVar) + 1;
  Renouvelle(m.VarMin, n);
  Renouvelle(m.VarMax, n);
  Renouvelle(m.NomReseau, n);
  Renouvelle(m.ReseauVar, n);
  Renouvelle(m.ReseauMax, n);
  Renouvelle(m.ReseauMin, n);
  Renouvelle(m.ReseauPas, n);
  Renouvelle(m.ReseauProgression, n);
  Renouvelle(m.ReseauFormat, n);
  Renouvelle(m.InjPlace, n);
  Renouvelle(m.InjX1, n);
  Renouvelle(m.InjY1, n);
  Renouvelle(m.InjX2, n);
  Renouvelle(m.InjY2, n);
  Renouvelle(m.NbValeursTable, n);
  Renouvelle(m.TableNiveaux, n);
  // NomVar keeps the names already stored and is only padded or cut to NVar + 1.
  m.NomVar.resize(n);

  m.VarX = 1;
  m.VarY = 2;
  m.NbReseaux = 0;

  // Each variable on its own, nodes i outer and j inner.
  for (int k = 1; k <= m.NVar; ++k) {
    float& lo = m.VarMin[k];
    float& hi = m.VarMax[k];
    for (int i = 1; i <= m.NI; ++i) {
      for (int j = 1; j <= m.NJ; ++j) {
        const float v = m.Grille(k, i, j);
        // The first node seeds both ends. Later nodes pass the node value first, so a NaN node
        // leaves lo and hi as they are, while a NaN first node stays in both.
        if (i == 1 && j == 1) {
          lo = v;
          hi = v;
        } else {
          lo = PlusPetit(v, lo);
          hi = PlusGrand(v, hi);
        }
      }
    }
  }

  // With fewer than two variables, MinDe and MaxDe give 0 for the missing one, so that axis spans
  // 0..0.
  m.XMin = m.MinDe(m.VarX);
  m.XMax = m.MaxDe(m.VarX);
  m.YMin = m.MinDe(m.VarY);
  m.YMax = m.MaxDe(m.VarY);
  m.ZoomX1 = m.XMin;
  m.ZoomX2 = m.XMax;
  m.ZoomY1 = m.YMin;
  m.ZoomY2 = m.YMax;
  // The tick spacing is 2% of the span: X from 0 to 50 gives 1.
  m.XMajor = static_cast<float>(0.02 * (m.XMax - m.XMin));
  m.XTic = 5.0f;
  m.YMajor = static_cast<float>(0.02 * (m.YMax - m.YMin));
  m.YTic = 5.0f;
  m.XFormat = "#.##E+##";
  m.YFormat = "#.##E+##";
  for (int k = 1; k <= m.NVar; ++k) {
    m.NomReseau[k] = m.NomVar[k];
    m.InjPlace[k] = 0;
  }
  m.XTitre = m.VarValide(m.VarX) ? m.NomVar[m.VarX] : std::string();
  m.YTitre = m.VarValide(m.VarY) ? m.NomVar[m.VarY] : std::string();
  m.TitreLabo = "L U V R A";
  m.TitreReseau = "Donnez un titre au réseau ...";
}

void ChargeGrille(PlotModel& m, GrillePartagee grille, std::vector<std::string> nomVar) {
  m.Grille = std::move(grille);
  m.NomVar = std::move(nomVar);
  m.VarCouleur = 0;
  m.ModeZoom = 0;
  m.ModeDoc = 0;
  m.XLog = false;
  m.YLog = false;
  m.XBase = 1.0f;
  m.YBase = 1.0f;
  m.LegendeVisible = false;
  Initialise(m);
  // Tested after Initialise, which has just reloaded VarMin for this grid.
  if (m.MinDe(m.VarY) > 0.0f) {
    m.YLog = true;
    m.YBase = 2.0f;
    m.YBaseIndex = 0;
    CalageLogY(m);
  }
  // Set after the log step, so CalageLogY runs while VarCouleur is still 0.
  m.VarCouleur = 4;
}

void Normal(PlotModel& m) {
  // A log axis is recomputed by CalageLogX or CalageLogY. A linear one returns to its variable's
  // full extent, with 5 spacings per label and a spacing of 2% of the span.
  if (m.XLog) {
    CalageLogX(m);
  } else {
    m.XMin = m.MinDe(m.VarX);
    m.XMax = m.MaxDe(m.VarX);
    m.XTic = 5.0f;
    m.XMajor = static_cast<float>(0.02 * (m.XMax - m.XMin));
  }
  if (m.YLog) {
    CalageLogY(m);
  } else {
    m.YMin = m.MinDe(m.VarY);
    m.YMax = m.MaxDe(m.VarY);
    m.YTic = 5.0f;
    m.YMajor = static_cast<float>(0.02 * (m.YMax - m.YMin));
  }
}

bool Isometrique(PlotModel& m) {
  if (m.XLog || m.YLog) return false;
  // Uses DX and DY as they stand in the model and does not recompute them from the ends. Example:
  // DX = 10 and DY = 4 give d = 6, so Y grows by 3 at each end and DY becomes 10.
  if (m.DX > m.DY) {
    const float d = m.DX - m.DY;
    m.YMin = m.YMin - d / 2;
    m.YMax = m.YMax + d / 2;
    m.YTic = 5.0f;
    m.DY = m.YMax - m.YMin;
    m.YMajor = 2 * m.DY / 100;
  } else {
    const float d = m.DY - m.DX;
    m.XMin = m.XMin - d / 2;
    m.XMax = m.XMax + d / 2;
    m.XTic = 5.0f;
    m.DX = m.XMax - m.XMin;
    m.XMajor = 2 * m.DX / 100;
  }
  return true;
}

std::optional<Couleur> CouleurReseau(int n) {
  switch (n) {
    case 1:
      return RGB(255, 0, 0);
    case 2:
      return RGB(0, 255, 0);
    case 3:
      return RGB(0, 0, 255);
    case 4:
      return RGB(0, 0, 0);
    case 5:
      return RGB(255, 255, 0);
    case 6:
      return RGB(255, 0, 255);
    case 7:
      return RGB(0, 255, 255);
    default:
      return std::nullopt;
  }
}

void couleur(int n, Surface& s) {
  // Any n outside 1..7 leaves the surface's foreground colour untouched.
  if (auto c = CouleurReseau(n)) s.SetForeColor(*c);
}

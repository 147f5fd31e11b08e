#include "plot/grille_csv.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "plot/declarations.h"

namespace {

void Nombre(std::string& ligne, float v) {
  char tampon[32];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, 9);
  ligne.append(tampon, r.ptr);
}

void Entier(std::string& ligne, int v) {
  char tampon[16];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
  ligne.append(tampon, r.ptr);
}

}  // namespace

void EcritGrilleCsv(const PlotModel& m, bool regionVisible,
                    const std::function<void(std::string_view)>& ecrit) {
  const Grille& g = m.Grille;
  const int nvar = std::min(g.NVar(), static_cast<int>(m.NomVar.size()) - 1);
  std::string texte = "i,j";
  for (int k = 1; k <= nvar; ++k) texte += "," + m.NomVar[static_cast<size_t>(k)];
  texte += '\n';
  const bool axes =
      m.VarValide(m.VarX) && m.VarValide(m.VarY) && m.VarX <= g.NVar() && m.VarY <= g.NVar();
  const float xlo = PuisBase(m.XBase, m.XMin), xhi = PuisBase(m.XBase, m.XMax);
  const float ylo = PuisBase(m.YBase, m.YMin), yhi = PuisBase(m.YBase, m.YMax);
  auto visible = [&](int i, int j) {
    if (!regionVisible) return true;
    if (!axes) return false;
    const float x = g(m.VarX, i, j), y = g(m.VarY, i, j);
    return xlo <= x && x <= xhi && ylo <= y && y <= yhi;
  };
  for (int i = 1; i <= g.NI(); ++i) {
    for (int j = 1; j <= g.NJ(); ++j) {
      if (!visible(i, j)) continue;
      Entier(texte, i);
      texte += ',';
      Entier(texte, j);
      for (int k = 1; k <= nvar; ++k) {
        texte += ',';
        Nombre(texte, g(k, i, j));
      }
      texte += '\n';
    }
    if (texte.size() > (1 << 20)) {
      ecrit(texte);
      texte.clear();
    }
  }
  ecrit(texte);
}

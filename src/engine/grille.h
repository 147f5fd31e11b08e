#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/flottants_nuls.h"

// The plot grid: variable k (0..NVar) x node i (0..NI) x node j (0..NJ),
// every element starting at 0; index 0 of each dimension is storage only.
// One contiguous block, i fastest, so that a scale column j of one variable
// is a contiguous row that the transform and the colour map walk directly.
// The block comes zeroed from the system, never cleared here.
class Grille {
 public:
  Grille() = default;
  Grille(int nvar, int ni, int nj)
      : nvar_(nvar),
        ni_(ni),
        nj_(nj),
        values_(static_cast<size_t>(nvar + 1) * (ni + 1) * (nj + 1)) {}

  int NVar() const { return nvar_; }
  int NI() const { return ni_; }
  int NJ() const { return nj_; }
  bool empty() const { return values_.empty(); }

  float& operator()(int k, int i, int j) { return values_[Index(k, i, j)]; }
  float operator()(int k, int i, int j) const { return values_[Index(k, i, j)]; }

  // Nodes i = 0..NI of variable k at scale j, contiguous.
  float* Row(int k, int j) { return &values_[Index(k, 0, j)]; }
  const float* Row(int k, int j) const { return &values_[Index(k, 0, j)]; }

 private:
  size_t Index(int k, int i, int j) const {
    return (static_cast<size_t>(k) * (nj_ + 1) + j) * (ni_ + 1) + i;
  }

  int nvar_ = -1;
  int ni_ = -1;
  int nj_ = -1;
  FlottantsNuls values_;
};

// The grid shared by whoever reads it (the run's state, the plot models and
// their copies) rather than copied. It reads as the grid itself. Only the
// run writes, and only into a grid it took over and that nothing else
// holds: a grid that a plot still shows never changes under it.
class GrillePartagee {
 public:
  GrillePartagee() : grille_(Vide()) {}
  GrillePartagee(std::shared_ptr<const Grille> grille)
      : grille_(grille ? std::move(grille) : Vide()) {}
  // Takes the grid over.
  GrillePartagee(Grille&& grille) {
    auto g = std::make_shared<Grille>(std::move(grille));
    modifiable_ = g.get();
    grille_ = std::move(g);
  }

  operator const Grille&() const { return *grille_; }
  float operator()(int k, int i, int j) const { return (*grille_)(k, i, j); }
  int NVar() const { return grille_->NVar(); }
  int NI() const { return grille_->NI(); }
  int NJ() const { return grille_->NJ(); }
  bool empty() const { return grille_->empty(); }
  const float* Row(int k, int j) const { return grille_->Row(k, j); }

  // The grid to write into: the one taken over, while this handle alone
  // holds it; null when it is shared or was given read-only.
  Grille* Modifiable() {
    return modifiable_ != nullptr && grille_.use_count() == 1 ? modifiable_ : nullptr;
  }

 private:
  static const std::shared_ptr<const Grille>& Vide() {
    static const std::shared_ptr<const Grille> vide = std::make_shared<const Grille>();
    return vide;
  }

  std::shared_ptr<const Grille> grille_;
  Grille* modifiable_ = nullptr;
};

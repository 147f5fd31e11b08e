#pragma once

#include <string>
#include <vector>

#include "engine/analyse.h"

// A complete analysis run on signal[1..n] (position 0 unused) with the
// sampling interval, scale set and wavelet given as the main window's texts.
struct ParametresEssai {
  std::string dt = "1";
  std::string echelleDepart = "2";
  std::string sousEchelles = "4";
  std::string octaves = "5";
  int32_t ondelette = 0;
  std::string parametre = "6";
  int32_t pas = 0;  // the hop of a decimated grid; 0: every sample
};

inline EtatAnalyse LanceEssai(const std::vector<float>& signal, const ParametresEssai& p = {}) {
  EntreesAnalyse in;
  in.Text1 = p.parametre;
  in.Text2 = p.echelleDepart;
  in.Text3 = p.sousEchelles;
  in.Text4 = p.octaves;
  in.Text5 = p.dt;
  in.list1Index = p.ondelette;
  in.pas = p.pas;
  in.Signal = signal;
  in.Nmax = static_cast<int32_t>(signal.size()) - 1;
  return Analyse(in, EtatAnalyse{}).etat;
}

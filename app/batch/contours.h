#pragma once

#include <string>
#include <variant>
#include <vector>

// --contours: one iso-level network drawn over the picture.
//   "v:l1,l2,..."          a table of up to 25 levels
//   "v:a:start,step,end"   arithmetic progression
//   "v:g:start,factor,end" geometric progression
// v is a variable of the grid: its number (1..6) or its name, or the start
// of its name, in any case, accented capitals included ("power" is "Power
// spectrum", "PÉRIOD" is "Périod").
struct Contour {
  std::string variable;
  int progression = 3;               // 1 arithmetic, 2 geometric, 3 table, as in the network table
  std::vector<std::string> nombres;  // the levels, or start, step and end, as typed
};

// The option's text read; the message says what is wrong, including the
// network dialog's refusal of a progression that would never end.
std::variant<Contour, std::string> LitContour(const std::string& texte);

#pragma once

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <string_view>

#include "platform/texte_qt.h"

// Text as the surfaces print it: UTF-8 into Qt, the lines of a text ("\n"
// or "\r\n" separated; at least one), and its extent in pixels.

template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line);
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

// The width of the widest line and the height of all lines, in pixels.
inline double LargeurTexte(const QFontMetricsF& metrics, std::string_view text) {
  double widest = 0.0;
  ForEachLine(text, [&](std::string_view line) {
    widest = std::max(widest, metrics.horizontalAdvance(TexteQt(line)));
  });
  return widest;
}

inline double HauteurTexte(const QFontMetricsF& metrics, std::string_view text) {
  int lines = 0;
  ForEachLine(text, [&](std::string_view) { ++lines; });
  return lines * metrics.height();
}

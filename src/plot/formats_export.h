#pragma once

#include <array>
#include <string_view>

// What the plot window's "Exporter" menu writes: the picture it shows as
// PNG, SVG or PDF, or its grid as CSV, whole or only the nodes shown.
enum class FormatExport { Png, Svg, Pdf, Grille, Region };

struct LegendeExport {
  FormatExport format;
  std::string_view entree;  // the menu entry
  std::string_view filtre;  // the save dialog's filter
  std::string_view titre;   // the save dialog's title
};

inline constexpr std::string_view kMenuExporter = "Exporter";
inline constexpr std::array<LegendeExport, 5> kFormatsExport = {{
    {FormatExport::Png, "Image PNG...", "Images PNG (*.png)|*.png", " Exporter le graphique"},
    {FormatExport::Svg, "Image vectorielle SVG...", "Images SVG (*.svg)|*.svg",
     " Exporter le graphique"},
    {FormatExport::Pdf, "Document PDF...", "Documents PDF (*.pdf)|*.pdf", " Exporter le graphique"},
    {FormatExport::Grille, "Grille entière CSV...", "Fichiers CSV (*.csv)|*.csv",
     " Exporter la grille"},
    {FormatExport::Region, "Région affichée CSV...", "Fichiers CSV (*.csv)|*.csv",
     " Exporter la région affichée"},
}};

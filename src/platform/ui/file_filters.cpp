/*
 * Turns filter strings "description|patterns|..." into Qt name filters, picks one of them by
 * 1-based index, and takes from a chosen filter the extension given to saved names.
 */
#include "platform/ui/file_filters.h"

namespace {

// "*.txt;*.dat" -> "*.txt *.dat", with "*.*" (every file) as "*".
QString QtPatterns(const QString& patterns) {
  QStringList list;
  // Skipped parts and the trim drop empty entries such as ";;". A list left empty becomes "*".
  for (const QString& p : patterns.split(u';', Qt::SkipEmptyParts)) {
    const QString trimmed = p.trimmed();
    if (trimmed.isEmpty()) continue;
    list << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
  }
  return list.isEmpty() ? QStringLiteral("*") : list.join(u' ');
}

}  // namespace

QStringList NameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  QStringList filters;
  // Pairs only, so "Texte|*.txt|Tout" gives one filter and drops "Tout".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const QString patterns = parts[i + 1].trimmed();
    // A description that already shows its patterns keeps its wording.
    const QString shown = u'(' + patterns + u')';
    // "Texte (*.txt)" with patterns "*.txt" is chopped to "Texte " and rebuilt as "Texte (*.txt)".
    if (!patterns.isEmpty() && description.trimmed().endsWith(shown)) {
      description = description.trimmed();
      description.chop(shown.size());
    } else if (!description.isEmpty() && !description.endsWith(u' ')) {
      description += u' ';
    }
    filters << description + u'(' + QtPatterns(patterns) + u')';
  }
  return filters;
}

QString SelectedNameFilter(const QStringList& filters, int filterIndex) {
  if (filters.isEmpty()) return QString();
  if (filterIndex < 1 || filterIndex > filters.size()) return filters.front();
  return filters[filterIndex - 1];
}

QString SuffixeDuFiltre(const QString& nameFilter) {
  // The last parentheses are used, so parentheses earlier in the description are ignored.
  const qsizetype ouvre = nameFilter.lastIndexOf(u'(');
  const qsizetype ferme = nameFilter.lastIndexOf(u')');
  if (ouvre < 0 || ferme < ouvre) return QString();
  const QStringList motifs =
      nameFilter.mid(ouvre + 1, ferme - ouvre - 1).split(u' ', Qt::SkipEmptyParts);
  if (motifs.isEmpty() || !motifs.front().startsWith(QStringLiteral("*."))) return QString();
  const QString suffixe = motifs.front().mid(2);
  // Wildcards such as "*.t?t" name no single extension.
  if (suffixe.isEmpty() || suffixe.contains(u'*') || suffixe.contains(u'?')) return QString();
  return suffixe;
}

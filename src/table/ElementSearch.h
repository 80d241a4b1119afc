#pragma once

// Finding an element by what a user types: its symbol, its atomic number or the beginning of its
// English, Czech or Latin name, without regard to case or diacritics. The table window's find
// field (FindBar) asks on every change of its text and shows the first element found.

#include <QList>
#include <QString>

namespace tessaro {

/// The elements (ElementIndex 0 to 103) that query stands for, best first: the element whose
/// symbol is query, then the one whose atomic number it is, then every element with a name that
/// begins with query, by atomic number; each element once. Case, diacritics ("zelezo" for
/// "železo") and spaces around query do not count; a query of spaces only finds nothing.
QList<int> FindElements(const QString& query);

} // namespace tessaro

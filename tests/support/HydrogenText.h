#pragma once

// Hydrogen's element info in the tabbed form that the table's message box shows and the printer
// prints: the export tests expect it, the printing tests print it.

#include <QString>

namespace tessaro::testing {

/// Hydrogen's thirteen tabbed lines, each ended by CR LF.
inline const QString HydrogenTabbed = QStringLiteral("symbol: \t\tH\r\n"
                                                     "english name: \tHydrogen \r\n"
                                                     "czech name: \tvodík \r\n"
                                                     "latin name: \tHYDROGENIUM \r\n"
                                                     "atomic number: \t1 \r\n"
                                                     "atomic weight: \t1.00797 \r\n"
                                                     "boiling point: \t-252.7 °C\r\n"
                                                     "melting point: \t-259.2 °C\r\n"
                                                     "density: \t\t0.071 g/ml\r\n"
                                                     "electrone structure: \t1s/1 \r\n"
                                                     "oxidation states: \t1 \r\n"
                                                     "electronegativity: \t2.1 \r\n"
                                                     "crystal structure: \thexagonal\r\n");

} // namespace tessaro::testing

#include "CliTexts.h"

#include "platform/CommandLineText.h"

#include <array>
#include <cstddef>

namespace tessaro {
namespace {

// Options, "input error" and the other result texts stay as the program writes them.
constexpr std::array<TextRow<CliText>, static_cast<std::size_t>(CliText::Count)> Texts{{
    {CliText::Usage,
     {"usage: tessaro-mw [--explain] [--composition] [FORMULA...]\n"
      "Prints the molar mass of each FORMULA, or of each line of standard input, one line each.\n"
      "Subscript digits, the middle dot, bullets and the multiplication sign are read as plain\n"
      "digits, group points and x.\n"
      "  --explain       after an \"input error\", a tab and why and where\n"
      "  --composition   after each mass, one line per element: symbol, count and mass percent\n"
      "  --weights=TABLE the atomic weights: classic (the default) or standard\n"
      "  -h, --help      this text\n"
      "  -V, --version   the program's version\n"
      "Exit codes: 0 every formula was read, 1 some gave \"input error\", 2 unknown option,\n"
      "3 the output could not be written, 4 the input could not be read.\n",

      "použití: tessaro-mw [--explain] [--composition] [VZOREC...]\n"
      "Vypíše molární hmotnost každého VZORCE nebo každého řádku standardního vstupu, každou\n"
      "na vlastní řádek.\n"
      "Číslice v dolním indexu, středovou tečku, odrážky a znak násobení čte jako obyčejné\n"
      "číslice, tečky skupin a x.\n"
      "  --explain       za „input error“ tabulátor, důvod a místo chyby\n"
      "  --composition   za každou hmotností řádek na prvek: značka, počet a hmotnostní procenta\n"
      "  --weights=TABULKA\n"
      "                  atomové hmotnosti: classic (výchozí) nebo standard\n"
      "  -h, --help      tento text\n"
      "  -V, --version   verze programu\n"
      "Návratové kódy: 0 všechny vzorce byly přečteny, 1 některý vzorec dal „input error“,\n"
      "2 neznámý přepínač, 3 výstup nelze zapsat, 4 vstup nelze přečíst.\n",

      "Aufruf: tessaro-mw [--explain] [--composition] [FORMEL...]\n"
      "Gibt die molare Masse jeder FORMEL oder jeder Zeile der Standardeingabe in je einer\n"
      "Zeile aus.\n"
      "Tiefgestellte Ziffern, der Mittelpunkt, Aufzählungszeichen und das Malzeichen werden als\n"
      "gewöhnliche Ziffern, Gruppenpunkte und x gelesen.\n"
      "  --explain       nach „input error“ ein Tabulator, dann Grund und Stelle des Fehlers\n"
      "  --composition   nach jeder Masse eine Zeile je Element: Symbol, Anzahl, Massenprozent\n"
      "  --weights=TABELLE\n"
      "                  die Atommassen: classic (Vorgabe) oder standard\n"
      "  -h, --help      dieser Text\n"
      "  -V, --version   die Version des Programms\n"
      "Exit-Status: 0 jede Formel wurde gelesen, 1 mindestens eine ergab „input error“,\n"
      "2 unbekannte Option, 3 die Ausgabe konnte nicht geschrieben werden,\n"
      "4 die Eingabe konnte nicht gelesen werden.\n"}},
    {CliText::UnknownOption,
     {"tessaro-mw: unknown option %1", "tessaro-mw: neznámý přepínač %1",
      "tessaro-mw: unbekannte Option %1"}},
    {CliText::CannotWriteOutput,
     {"tessaro-mw: cannot write the output: %1", "tessaro-mw: nelze zapsat výstup: %1",
      "tessaro-mw: Ausgabe kann nicht geschrieben werden: %1"}},
    {CliText::CannotReadInput,
     {"tessaro-mw: cannot read the standard input: %1",
      "tessaro-mw: nelze číst standardní vstup: %1",
      "tessaro-mw: Standardeingabe kann nicht gelesen werden: %1"}},
    {CliText::UnknownWeights,
     {"tessaro-mw: unknown weight table \"%1\": use --weights=classic or --weights=standard",
      "tessaro-mw: neznámá tabulka hmotností „%1“: použijte --weights=classic nebo "
      "--weights=standard",
      "tessaro-mw: unbekannte Atommassentabelle „%1“: --weights=classic oder "
      "--weights=standard angeben"}},
    {CliText::WeightTables,
     {"The classic table is the program's own. The standard one holds IUPAC's abridged standard\n"
      "atomic weights of 2021 (five significant figures, the conventional value where the weight\n"
      "is an interval) and, for an element without one, the mass number of its longest-lived\n"
      "isotope. Symbols and rules are the same in both. These elements differ by more than\n"
      "0.01 % (classic, standard):\n"
      "%1",

      "Tabulka classic je vlastní tabulka programu. Tabulka standard obsahuje zkrácené\n"
      "standardní atomové hmotnosti IUPAC z roku 2021 (pět platných číslic, u hmotnosti dané\n"
      "intervalem konvenční hodnota) a u prvku bez standardní atomové hmotnosti nukleonové číslo\n"
      "jeho izotopu s nejdelším poločasem přeměny. Značky a pravidla jsou v obou stejné. O více\n"
      "než 0,01 % se liší tyto prvky (classic, standard):\n"
      "%1",

      "Die Tabelle classic ist die eigene des Programms. Die Tabelle standard enthält die\n"
      "gekürzten Standard-Atommassen der IUPAC von 2021 (fünf signifikante Stellen, bei einem\n"
      "Intervall der konventionelle Wert) und für ein Element ohne Standard-Atommasse die\n"
      "Massenzahl seines langlebigsten Isotops. Symbole und Regeln sind in beiden gleich. Um mehr\n"
      "als 0,01 % weichen diese Elemente ab (classic, standard):\n"
      "%1"}},
}};
static_assert(InKeyOrder(Texts));

} // namespace

std::string_view CliTextIn(CliText text, std::string_view language) {
    return Texts[static_cast<std::size_t>(text)].text.In(language);
}

} // namespace tessaro

/*
 * Holds every text tessaro-mw shows people, one row per CliText key, each row giving the English,
 * Czech and German version in that order. CliTextIn finds the row by the key's numeric value and
 * asks that row for the version in the requested language. The texts are returned with their %1,
 * %2 and %3 placeholders unfilled; CommandLine.cpp fills them through Filled before writing them
 * to standard error or, for the help, to standard output. The literals are compiled into the
 * program, so the returned views stay valid for the whole run.
 */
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
      "  --grams G       after each mass, a tab and the amount in mol of G grams\n"
      "  --moles N       after each mass, a tab and the mass in grams of N mol\n"
      "  --weights=TABLE the atomic weights: classic (the default) or standard\n"
      "  --isotopes      after each mass (and the composition), the monoisotopic mass and the\n"
      "                  isotope pattern: one line per peak, its mass and relative intensity\n"
      "  --threshold P   leave out peaks below P percent of the largest (0.01 by default)\n"
      "  --fine          keep the fine structure instead of one peak per nominal mass\n"
      "  -h, --help      this text\n"
      "  -V, --version   the program's version\n"
      "G and N are written with \".\" or the decimal separator of LC_NUMERIC; each --grams and\n"
      "--moles adds one column, in the order given.\n"
      "--threshold and --fine imply --isotopes; P is written like G and N, above 0 and at most\n"
      "100. --weights changes the mass line only: the pattern comes from the isotopes' masses.\n"
      "A formula without a pattern gets the line \"no pattern\", a tab and why.\n"
      "Exit codes: 0 every formula was read, 1 some gave \"input error\", 2 unknown option or a\n"
      "bad number after --grams, --moles or --threshold, 3 the output could not be written, 4 the\n"
      "input could not be read.\n",

      "použití: tessaro-mw [--explain] [--composition] [VZOREC...]\n"
      "Vypíše molární hmotnost každého VZORCE nebo každého řádku standardního vstupu, každou\n"
      "na vlastní řádek.\n"
      "Číslice v dolním indexu, středovou tečku, odrážky a znak násobení čte jako obyčejné\n"
      "číslice, tečky skupin a x.\n"
      "  --explain       za „input error“ tabulátor, důvod a místo chyby\n"
      "  --composition   za každou hmotností řádek na prvek: značka, počet a hmotnostní procenta\n"
      "  --grams G       za každou hmotností tabulátor a látkové množství G gramů v molech\n"
      "  --moles N       za každou hmotností tabulátor a hmotnost N molů v gramech\n"
      "  --weights=TABULKA\n"
      "                  atomové hmotnosti: classic (výchozí) nebo standard\n"
      "  --isotopes      za každou hmotností (a složením) monoizotopická hmotnost\n"
      "                  a izotopový profil: řádek na pík, jeho hmotnost a relativní intenzita\n"
      "  --threshold P   vynechá píky menší než P procent největšího píku (výchozí 0,01)\n"
      "  --fine          zachová jemnou strukturu, píky téže nominální hmotnosti nesloučí\n"
      "  -h, --help      tento text\n"
      "  -V, --version   verze programu\n"
      "G a N se zapisují s tečkou nebo s desetinným oddělovačem z LC_NUMERIC; každý přepínač\n"
      "--grams a --moles přidá jeden sloupec, v pořadí, v jakém byly zadány.\n"
      "--threshold a --fine zapínají i --isotopes; P se zapisuje jako G a N, větší než 0\n"
      "a nejvýše 100. --weights mění jen řádek s molární hmotností: profil se počítá z hmotností\n"
      "izotopů. Vzorec bez izotopového profilu dostane řádek „no pattern“, tabulátor a důvod\n"
      "(anglicky).\n"
      "Návratové kódy: 0 všechny vzorce byly přečteny, 1 některý vzorec dal „input error“,\n"
      "2 neznámý přepínač nebo chybné číslo za --grams, --moles či --threshold, 3 výstup nelze\n"
      "zapsat, 4 vstup nelze přečíst.\n",

      "Aufruf: tessaro-mw [--explain] [--composition] [FORMEL...]\n"
      "Gibt die molare Masse jeder FORMEL oder jeder Zeile der Standardeingabe in je einer\n"
      "Zeile aus.\n"
      "Tiefgestellte Ziffern, der Mittelpunkt, Aufzählungszeichen und das Malzeichen werden als\n"
      "gewöhnliche Ziffern, Gruppenpunkte und x gelesen.\n"
      "  --explain       nach „input error“ ein Tabulator, dann Grund und Stelle des Fehlers\n"
      "  --composition   nach jeder Masse eine Zeile je Element: Symbol, Anzahl, Massenprozent\n"
      "  --grams G       nach jeder Masse ein Tabulator und die Stoffmenge von G Gramm in mol\n"
      "  --moles N       nach jeder Masse ein Tabulator und die Masse von N mol in Gramm\n"
      "  --weights=TABELLE\n"
      "                  die Atommassen: classic (Vorgabe) oder standard\n"
      "  --isotopes      nach jeder Masse (und der Zusammensetzung) die monoisotopische Masse\n"
      "                  und das Isotopenmuster, je Peak eine Zeile: Masse, relative Intensität\n"
      "  --threshold P   Peaks unter P Prozent des größten Peaks weglassen (Vorgabe 0,01)\n"
      "  --fine          Feinstruktur behalten: Peaks einer Nominalmasse nicht zusammenfassen\n"
      "  -h, --help      dieser Text\n"
      "  -V, --version   die Version des Programms\n"
      "G und N werden mit Punkt oder dem Dezimaltrennzeichen aus LC_NUMERIC geschrieben; jedes\n"
      "--grams und --moles fügt eine Spalte hinzu, in der angegebenen Reihenfolge.\n"
      "--threshold und --fine schließen --isotopes ein; P wird wie G und N geschrieben, größer\n"
      "als 0 und höchstens 100. --weights ändert nur die Zeile der molaren Masse: das Muster\n"
      "entsteht aus den Massen der Isotope. Eine Formel ohne Isotopenmuster erhält die Zeile\n"
      "„no pattern“, einen Tabulator und den Grund (auf Englisch).\n"
      "Exit-Status: 0 jede Formel wurde gelesen, 1 mindestens eine ergab „input error“,\n"
      "2 unbekannte Option oder ungültige Zahl nach --grams, --moles oder --threshold, 3 die\n"
      "Ausgabe konnte nicht geschrieben werden, 4 die Eingabe konnte nicht gelesen werden.\n"}},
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
    {CliText::AmountMissing,
     {"tessaro-mw: %1 needs a number", "tessaro-mw: za přepínačem %1 chybí číslo",
      "tessaro-mw: nach der Option %1 fehlt eine Zahl"}},
    {CliText::AmountUnreadable,
     {"tessaro-mw: %1 needs a number from 0 to %2, not \"%3\"",
      "tessaro-mw: přepínač %1 potřebuje číslo od 0 do %2, ne „%3“",
      "tessaro-mw: die Option %1 braucht eine Zahl von 0 bis %2, nicht „%3“"}},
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
    {CliText::ThresholdUnreadable,
     {"tessaro-mw: --threshold needs a percentage above 0 and at most 100, not \"%1\"",
      "tessaro-mw: přepínač --threshold potřebuje procento větší než 0 a nejvýše 100, ne „%1“",
      "tessaro-mw: die Option --threshold braucht einen Prozentwert über 0 und höchstens 100, "
      "nicht „%1“"}},
}};
// CliTextIn finds a row by position, so row i must hold key i: with the Usage row first, the key
// Usage reads index 0 and gets the help. InKeyOrder is checked at compile time, so a table that
// fails it does not build.
static_assert(InKeyOrder(Texts));

} // namespace

// Reading a text is one array index and one choice of language, with no search or allocation. The
// only data shared is the constant table, so any part of the program can call it at any time.
std::string_view CliTextIn(CliText text, std::string_view language) {
    // The enum value is cast to size_t to give the row's index; In then picks the row's version
    // for the language code.
    return Texts[static_cast<std::size_t>(text)].text.In(language);
}

} // namespace tessaro

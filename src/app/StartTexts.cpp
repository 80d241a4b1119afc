/*
 * Keeps the command-line texts in one constant table, one row per StartText key, each row holding
 * English, Czech and German wording. StartTextIn looks a text up by key and language code.
 * Placeholders such as %1 stay in the text for the caller to fill. Options and their arguments
 * appear in every language exactly as typed.
 */
#include "app/StartTexts.h"

#include "platform/CommandLineText.h"

#include <array>
#include <cstddef>

namespace tessaro {
namespace {

// Options and their arguments stay as they are typed.
constexpr std::array<TextRow<StartText>, static_cast<std::size_t>(StartText::Count)> Texts{{
    {StartText::Usage,
     {"usage: tessaro [Qt option...]\n"
      "Opens the calculator window, which gives the molar mass of a chemical formula as it is\n"
      "typed; its menu opens the periodic table.\n"
      "  -h, --help      this text\n"
      "  -V, --version   the program's version\n"
      "Qt's standard options are read too, such as -platform NAME, -style NAME, -display DISPLAY.\n"
      "Exit codes: 0 the calculator was closed, 1 no display could be opened, 2 unknown option,\n"
      "3 the output could not be written.\n",

      "použití: tessaro [přepínač Qt...]\n"
      "Otevře okno kalkulačky, které už při psaní ukazuje molární hmotnost chemického vzorce;\n"
      "z jeho nabídky se otevírá periodická tabulka.\n"
      "  -h, --help      tento text\n"
      "  -V, --version   verze programu\n"
      "Čte i standardní přepínače Qt, například -platform NÁZEV, -style NÁZEV, -display DISPLEJ.\n"
      "Návratové kódy: 0 kalkulačka byla zavřena, 1 nepodařilo se otevřít žádný displej,\n"
      "2 neznámý přepínač, 3 výstup nelze zapsat.\n",

      "Aufruf: tessaro [Qt-Option...]\n"
      "Öffnet das Rechnerfenster, das schon beim Tippen die molare Masse einer chemischen Formel\n"
      "zeigt; sein Menü öffnet das Periodensystem.\n"
      "  -h, --help      dieser Text\n"
      "  -V, --version   die Version des Programms\n"
      "Auch die Standardoptionen von Qt werden gelesen, etwa -platform NAME, -style NAME,\n"
      "-display DISPLAY.\n"
      "Exit-Status: 0 der Rechner wurde geschlossen, 1 es konnte kein Display geöffnet werden,\n"
      "2 unbekannte Option, 3 die Ausgabe konnte nicht geschrieben werden.\n"}},
    {StartText::UnknownOption,
     {"tessaro: unknown option %1", "tessaro: neznámý přepínač %1",
      "tessaro: unbekannte Option %1"}},
    {StartText::CannotWriteOutput,
     {"tessaro: cannot write the output: %1", "tessaro: nelze zapsat výstup: %1",
      "tessaro: Ausgabe kann nicht geschrieben werden: %1"}},
}};
// StartTextIn picks a row by the key's numeric value, so row k must hold key k. The build stops
// here if InKeyOrder(Texts) is false, for example after rows are reordered.
static_assert(InKeyOrder(Texts));

} // namespace

// text must be one of the real texts, not Count, because Count equals the table's size and no row
// sits at that index.
std::string_view StartTextIn(StartText text, std::string_view language) {
    // The row's text object chooses the wording for the language code.
    return Texts[static_cast<std::size_t>(text)].text.In(language);
}

} // namespace tessaro

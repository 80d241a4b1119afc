<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tessaro::CWordWrap</name>
    <message>
        <source>Tessaro %1.%2 - molar mass calculator</source>
        <translation>Tessaro %1.%2 - Rechner für molare Massen</translation>
    </message>
</context>
<context>
    <name>tessaro::Calculation</name>
    <message>
        <source>%1 at position %2</source>
        <translation>%1 an Position %2</translation>
    </message>
    <message>
        <source>input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>standard atomic weights (IUPAC 2021)</source>
        <translation>Standard-Atommassen (IUPAC 2021)</translation>
    </message>
</context>
<context>
    <name>tessaro::ColorMenu</name>
    <message>
        <source>&amp;s - elements</source>
        <translation>&amp;s - Elemente</translation>
    </message>
    <message>
        <source>&amp;p - elements</source>
        <translation>&amp;p - Elemente</translation>
    </message>
    <message>
        <source>&amp;d - elements</source>
        <translation>&amp;d - Elemente</translation>
    </message>
    <message>
        <source>&amp;f - elements</source>
        <translation>&amp;f - Elemente</translation>
    </message>
    <message>
        <source>&amp;metal line</source>
        <translation>&amp;Metallgrenze</translation>
    </message>
    <message>
        <source>&amp;gas</source>
        <translation>&amp;gasförmig</translation>
    </message>
    <message>
        <source>&amp;liquid</source>
        <translation>f&amp;lüssig</translation>
    </message>
    <message>
        <source>s&amp;olid</source>
        <translation>f&amp;est</translation>
    </message>
    <message>
        <source>syn&amp;thetically prepared</source>
        <translation>syn&amp;thetisch hergestellt</translation>
    </message>
    <message>
        <source>gray colors</source>
        <translation>Grautöne</translation>
    </message>
    <message>
        <source>groups without colors</source>
        <translation>Gruppen ohne Farben</translation>
    </message>
    <message>
        <source>pastel</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>16 colors only</source>
        <translation>nur 16 Farben</translation>
    </message>
    <message>
        <source>&amp;user colors</source>
        <translation>e&amp;igene Farben</translation>
    </message>
    <message>
        <source>&amp;high contrast</source>
        <translation>&amp;hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Farben</translation>
    </message>
</context>
<context>
    <name>tessaro::CrystalLegend</name>
    <message>
        <source>cubic, face centred</source>
        <translation>kub. flächenzentriert</translation>
    </message>
    <message>
        <source>cubic, body centred</source>
        <translation>kub. raumzentriert</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation>hexagonal</translation>
    </message>
    <message>
        <source>rhombohedral</source>
        <translation>rhomboedrisch</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>tetragonal</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>orthorhomb.</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>monoklin</translation>
    </message>
    <message>
        <source>close crystal structures</source>
        <translation>Kristallstrukturen schließen</translation>
    </message>
</context>
<context>
    <name>tessaro::DetailsText</name>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>tessaro::Docking</name>
    <message>
        <source>calculator window on top</source>
        <translation>Rechnerfenster im Vordergrund</translation>
    </message>
    <message>
        <source>calculator window on top - docking needs an X11 session</source>
        <translation>Rechnerfenster im Vordergrund - Andocken braucht eine X11-Sitzung</translation>
    </message>
</context>
<context>
    <name>tessaro::ElementMenu</name>
    <message>
        <source>&amp;Element</source>
        <translation>&amp;Element</translation>
    </message>
    <message>
        <source>&amp;copy element info to clipboard</source>
        <translation>Elementinformationen in die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;print element info</source>
        <translation>Elementinformationen &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;display element info</source>
        <translation>Elementinformationen &amp;anzeigen</translation>
    </message>
    <message>
        <source>The element info could not be put on the clipboard.</source>
        <translation>Die Elementinformationen konnten nicht in die Zwischenablage gelegt werden.</translation>
    </message>
    <message>
        <source>Print element info?</source>
        <translation>Elementinformationen drucken?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>The element info could not be printed.</source>
        <translation>Die Elementinformationen konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>%1 Save it as a PDF file instead?</source>
        <translation>%1 Stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save Element Info</source>
        <translation>Elementinformationen speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1
%2</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden:
%1
%2</translation>
    </message>
    <message>
        <source>Printing is not available: Tessaro&apos;s printing library could not be loaded.
%1</source>
        <translation>Drucken ist nicht möglich: Die Druckbibliothek von Tessaro konnte nicht geladen werden.
%1</translation>
    </message>
</context>
<context>
    <name>tessaro::ElementPrint</name>
    <message>
        <source>Tessaro - Periodic Table of The Elements: ELEMENT INFO</source>
        <translation>Tessaro - Periodensystem der Elemente: ELEMENTINFORMATIONEN</translation>
    </message>
</context>
<context>
    <name>tessaro::ElementStrings</name>
    <message>
        <source>cubic, face centered</source>
        <translation>kubisch flächenzentriert</translation>
    </message>
    <message>
        <source>cubic, body centered</source>
        <translation>kubisch raumzentriert</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation>hexagonal</translation>
    </message>
    <message>
        <source>rhombohedral</source>
        <translation>rhomboedrisch</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>tetragonal</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>orthorhombisch</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>monoklin</translation>
    </message>
    <message>
        <source>Tessaro 1.2 ELEMENT INFO:</source>
        <translation>Tessaro 1.2 ELEMENTINFORMATIONEN:</translation>
    </message>
    <message>
        <source>symbol: </source>
        <translation>Symbol: </translation>
    </message>
</context>
<context>
    <name>tessaro::FindBar</name>
    <message>
        <source>Find element:</source>
        <translation>Element suchen:</translation>
    </message>
    <message>
        <source>Symbol, atomic number or the beginning of an English, Czech or Latin name</source>
        <translation>Symbol, Ordnungszahl oder Anfang des englischen, tschechischen oder lateinischen Namens</translation>
    </message>
    <message>
        <source>no element found</source>
        <translation>kein Element gefunden</translation>
    </message>
</context>
<context>
    <name>tessaro::InfoPanel</name>
    <message>
        <source>latin name: </source>
        <translation>lateinischer Name: </translation>
    </message>
    <message>
        <source>english name: </source>
        <translation>englischer Name: </translation>
    </message>
    <message>
        <source>czech name: </source>
        <translation>tschech. Name: </translation>
    </message>
    <message>
        <source>atomic number: </source>
        <translation>Ordnungszahl: </translation>
    </message>
    <message>
        <source>atomic weight: </source>
        <translation>Atommasse: </translation>
    </message>
    <message>
        <source>oxidation states: </source>
        <translation>Oxidationsstufen: </translation>
    </message>
    <message>
        <source>electrone structure: </source>
        <translation>Elektronenkonfig.: </translation>
    </message>
    <message>
        <source>boiling point: </source>
        <translation>Siedepunkt: </translation>
    </message>
    <message>
        <source>melting point: </source>
        <translation>Schmelzpunkt: </translation>
    </message>
    <message>
        <source>density: </source>
        <translation>Dichte: </translation>
    </message>
    <message>
        <source>electronegativity: </source>
        <translation>Elektronegativität: </translation>
    </message>
    <message>
        <source>crystal structure: </source>
        <translation>Kristallstruktur: </translation>
    </message>
    <message>
        <source>shows the crystal structures</source>
        <translation>zeigt die Kristallstrukturen</translation>
    </message>
    <message>
        <source>close element info</source>
        <translation>Elementinformationen schließen</translation>
    </message>
</context>
<context>
    <name>tessaro::IsotopePlot</name>
    <message>
        <source>isotope pattern plot</source>
        <translation>Diagramm des Isotopenmusters</translation>
    </message>
    <message>
        <source>m/z %1, relative intensity %2 %</source>
        <translation>m/z %1, relative Intensität %2 %</translation>
    </message>
    <message>
        <source>m/z</source>
        <translation>m/z</translation>
    </message>
    <message>
        <source>Intensity (%)</source>
        <translation>Intensität (%)</translation>
    </message>
</context>
<context>
    <name>tessaro::IsotopeSection</name>
    <message>
        <source>m/z</source>
        <translation>m/z</translation>
    </message>
    <message>
        <source>Relative intensity (%)</source>
        <translation>Relative Intensität (%)</translation>
    </message>
    <message>
        <source>isotope peaks</source>
        <translation>Isotopenpeaks</translation>
    </message>
    <message>
        <source>Fin&amp;e structure</source>
        <translation>F&amp;einstruktur</translation>
    </message>
    <message>
        <source>Save plo&amp;t...</source>
        <translation>&amp;Diagramm speichern...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Mo&amp;noisotopic mass:</source>
        <translation>Mo&amp;noisotopische Masse:</translation>
    </message>
    <message>
        <source>Nomina&amp;l mass:</source>
        <translation>Nomina&amp;le Masse:</translation>
    </message>
    <message>
        <source>&amp;Peaks:</source>
        <translation>&amp;Peaks:</translation>
    </message>
    <message>
        <source>Da</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Save Isotope Pattern</source>
        <translation>Isotopenmuster speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The plot could not be saved:
%1
%2</source>
        <translation>Das Diagramm konnte nicht gespeichert werden:
%1
%2</translation>
    </message>
</context>
<context>
    <name>tessaro::IsotopeText</name>
    <message>
        <source>No isotope pattern: the formula cannot be read.</source>
        <translation>Kein Isotopenmuster: Die Formel ist nicht lesbar.</translation>
    </message>
    <message>
        <source>No isotope pattern: %1 has no natural isotopic composition.</source>
        <translation>Kein Isotopenmuster: %1 hat keine natürliche Isotopenzusammensetzung.</translation>
    </message>
    <message>
        <source>No isotope pattern: the count of %1 is not a whole number.</source>
        <translation>Kein Isotopenmuster: Die Anzahl von %1 ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>No isotope pattern: the formula has too many atoms.</source>
        <translation>Kein Isotopenmuster: Die Formel hat zu viele Atome.</translation>
    </message>
</context>
<context>
    <name>tessaro::PdfFile</name>
    <message>
        <source>The pages could not be written whole; the disk may be full.</source>
        <translation>Die Seiten konnten nicht vollständig geschrieben werden; der Datenträger ist vielleicht voll.</translation>
    </message>
    <message>
        <source>The printed file cannot be read back (%1).</source>
        <translation>Die gedruckte Datei kann nicht zurückgelesen werden (%1).</translation>
    </message>
    <message>
        <source>The file did not reach the disk (%1).</source>
        <translation>Die Datei hat den Datenträger nicht erreicht (%1).</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be set.</source>
        <translation>Die Zugriffsrechte der Datei können nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1 (%2).</source>
        <translation>In %1 kann keine temporäre Datei angelegt werden (%2).</translation>
    </message>
    <message>
        <source>The file cannot be given its name (%1).</source>
        <translation>Die Datei kann ihren Namen nicht erhalten (%1).</translation>
    </message>
</context>
<context>
    <name>tessaro::RegularFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>sie ist ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>sie ist ein FIFO, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>sie ist ein zeichenorientiertes Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>sie ist ein blockorientiertes Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>sie ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>sie ist eine Spezialdatei, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>sie kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>sie ist größer als %1</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>sie kann nicht untersucht werden (%1)</translation>
    </message>
    <message>
        <source>reading it failed (%1)</source>
        <translation>das Lesen ist fehlgeschlagen (%1)</translation>
    </message>
</context>
<context>
    <name>tessaro::TableLayout</name>
    <message>
        <source>gas</source>
        <translation>gasförmig</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>flüssig</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>synthetically prepared</source>
        <translation>synthetisch hergestellt</translation>
    </message>
    <message>
        <source>s-block</source>
        <translation>s-Block</translation>
    </message>
    <message>
        <source>p-block</source>
        <translation>p-Block</translation>
    </message>
    <message>
        <source>d-block</source>
        <translation>d-Block</translation>
    </message>
    <message>
        <source>f-block</source>
        <translation>f-Block</translation>
    </message>
    <message>
        <source>%1, atomic number %2, %3, %4</source>
        <translation>%1, Ordnungszahl %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>tessaro::basTestChem</name>
    <message>
        <source>space right after a coefficient</source>
        <translation>Leerzeichen direkt nach einem Koeffizienten</translation>
    </message>
    <message>
        <source>point right after a coefficient</source>
        <translation>Punkt direkt nach einem Koeffizienten</translation>
    </message>
    <message>
        <source>x right after a coefficient</source>
        <translation>x direkt nach einem Koeffizienten</translation>
    </message>
    <message>
        <source>space right after a group&apos;s number</source>
        <translation>Leerzeichen direkt nach der Zahl einer Gruppe</translation>
    </message>
    <message>
        <source>point right after a group&apos;s number</source>
        <translation>Punkt direkt nach der Zahl einer Gruppe</translation>
    </message>
    <message>
        <source>x right after a group&apos;s number</source>
        <translation>x direkt nach der Zahl einer Gruppe</translation>
    </message>
    <message>
        <source>coefficient without an atom</source>
        <translation>Koeffizient ohne Atom</translation>
    </message>
    <message>
        <source>brackets without an atom</source>
        <translation>Klammern ohne Atom</translation>
    </message>
    <message>
        <source>space and number without an atom</source>
        <translation>Leerzeichen und Zahl ohne Atom</translation>
    </message>
    <message>
        <source>point and number without an atom</source>
        <translation>Punkt und Zahl ohne Atom</translation>
    </message>
    <message>
        <source>x and number without an atom</source>
        <translation>x und Zahl ohne Atom</translation>
    </message>
    <message>
        <source>the formula is longer than 32767 characters</source>
        <translation>die Formel ist länger als 32767 Zeichen</translation>
    </message>
    <message>
        <source>unknown symbol</source>
        <translation>unbekanntes Elementsymbol</translation>
    </message>
    <message>
        <source>lower-case letter</source>
        <translation>Kleinbuchstabe</translation>
    </message>
    <message>
        <source>unknown character</source>
        <translation>unbekanntes Zeichen</translation>
    </message>
    <message>
        <source>bracket right after a coefficient</source>
        <translation>Klammer direkt nach einem Koeffizienten</translation>
    </message>
    <message>
        <source>bracket right after a group&apos;s number</source>
        <translation>Klammer direkt nach der Zahl einer Gruppe</translation>
    </message>
    <message>
        <source>opening bracket without a closing one</source>
        <translation>öffnende Klammer ohne schließende</translation>
    </message>
    <message>
        <source>closing bracket without an opening one</source>
        <translation>schließende Klammer ohne öffnende</translation>
    </message>
    <message>
        <source>empty brackets</source>
        <translation>leere Klammern</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>Zahl außerhalb des Wertebereichs</translation>
    </message>
    <message>
        <source>second decimal comma in a number</source>
        <translation>zweites Dezimalkomma in einer Zahl</translation>
    </message>
    <message>
        <source>mass out of range</source>
        <translation>Masse außerhalb des Wertebereichs</translation>
    </message>
    <message>
        <source>no element symbol</source>
        <translation>kein Elementsymbol</translation>
    </message>
    <message>
        <source>the mass is not positive</source>
        <translation>die Masse ist nicht positiv</translation>
    </message>
</context>
<context>
    <name>tessaro::frmAbout</name>
    <message>
        <source>Easy calculating mol.weight from chemical formula....</source>
        <translation>Molare Masse einfach aus der Formel berechnen....</translation>
    </message>
    <message>
        <source>www:</source>
        <translation>www:</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>Mail:</translation>
    </message>
    <message>
        <source>Provided as is,</source>
        <translation>Bereitgestellt, wie es ist,</translation>
    </message>
    <message>
        <source>without any warranty.</source>
        <translation>ohne Gewähr.</translation>
    </message>
    <message>
        <source>Tessaro project</source>
        <translation>Projekt Tessaro</translation>
    </message>
</context>
<context>
    <name>tessaro::frmDetails</name>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Masse (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>Massenanteil (%)</translation>
    </message>
    <message>
        <source>Formula details</source>
        <translation>Formeldetails</translation>
    </message>
    <message>
        <source>composition</source>
        <translation>Zusammensetzung</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formel:</translation>
    </message>
    <message>
        <source>&amp;Molar mass:</source>
        <translation>&amp;Molare Masse:</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>M&amp;ass:</source>
        <translation>M&amp;asse:</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Amount of &amp;substance:</source>
        <translation>&amp;Stoffmenge:</translation>
    </message>
    <message>
        <source>mol</source>
        <translation>mol</translation>
    </message>
    <message>
        <source>C&amp;omposition:</source>
        <translation>&amp;Zusammensetzung:</translation>
    </message>
    <message>
        <source>&amp;Isotope pattern</source>
        <translation>&amp;Isotopenmuster</translation>
    </message>
</context>
<context>
    <name>tessaro::frmHelp</name>
    <message>
        <source>Tessaro Help...</source>
        <translation>Tessaro-Hilfe...</translation>
    </message>
    <message>
        <source>help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tessaro project</source>
        <translation>Projekt Tessaro</translation>
    </message>
    <message>
        <source>Help file: %1 not found!</source>
        <translation>Hilfedatei %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>Help files: %1 and %2 not found!</source>
        <translation>Hilfedateien %1 und %2 nicht gefunden!</translation>
    </message>
    <message>
        <source>Help file: %1 cannot be read: %2.</source>
        <translation>Hilfedatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Help file: %1 cannot be read: it is not a rich text (RTF) document.</source>
        <translation>Hilfedatei %1 kann nicht gelesen werden: sie ist kein RTF-Dokument.</translation>
    </message>
    <message>
        <source>This file is also aviable on our website. Link is accessible in the window About...</source>
        <translation>Diese Datei gibt es auch auf unserer Website. Den Link finden Sie im Fenster Über...</translation>
    </message>
</context>
<context>
    <name>tessaro::frmPerTable</name>
    <message>
        <source>Periodic Table of The Elements</source>
        <translation>Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>calculator window on top</source>
        <translation>Rechnerfenster im Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;element info</source>
        <translation>&amp;Elementinformationen</translation>
    </message>
    <message>
        <source>&amp;crystal structures</source>
        <translation>&amp;Kristallstrukturen</translation>
    </message>
    <message>
        <source>Select Color: %1</source>
        <translation>Farbe auswählen: %1</translation>
    </message>
    <message>
        <source>&amp;Find element...</source>
        <translation>Element &amp;suchen...</translation>
    </message>
</context>
<context>
    <name>tessaro::frmTessaro</name>
    <message>
        <source>calculate</source>
        <translation>berechnen</translation>
    </message>
    <message>
        <source>MW:</source>
        <translation>M:</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>leeren</translation>
    </message>
    <message>
        <source>formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Calculate MW</source>
        <translation>Molare Masse &amp;berechnen</translation>
    </message>
    <message>
        <source>&amp;Show Table</source>
        <translation>&amp;Tabelle anzeigen</translation>
    </message>
    <message>
        <source>AutoCalc &amp;mode</source>
        <translation>&amp;Automatische Berechnung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Basic instructions</source>
        <translation>Grundlegende Anleitung</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Exit Tessaro?</source>
        <translation>Tessaro beenden?</translation>
    </message>
    <message>
        <source>Standard atomic &amp;weights</source>
        <translation>&amp;Standard-Atommassen</translation>
    </message>
    <message>
        <source>Formula &amp;details</source>
        <translation>Formel&amp;details</translation>
    </message>
</context>
</TS>

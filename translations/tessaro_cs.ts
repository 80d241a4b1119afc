<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>tessaro::CWordWrap</name>
    <message>
        <source>Tessaro %1.%2 - molar mass calculator</source>
        <translation>Tessaro %1.%2 - výpočet molární hmotnosti</translation>
    </message>
</context>
<context>
    <name>tessaro::Calculation</name>
    <message>
        <source>%1 at position %2</source>
        <translation>%1 na pozici %2</translation>
    </message>
    <message>
        <source>input error</source>
        <translation>chyba vstupu</translation>
    </message>
    <message>
        <source>standard atomic weights (IUPAC 2021)</source>
        <translation>standardní atomové hmotnosti (IUPAC 2021)</translation>
    </message>
</context>
<context>
    <name>tessaro::ColorMenu</name>
    <message>
        <source>&amp;s - elements</source>
        <translation>&amp;s - prvky</translation>
    </message>
    <message>
        <source>&amp;p - elements</source>
        <translation>&amp;p - prvky</translation>
    </message>
    <message>
        <source>&amp;d - elements</source>
        <translation>&amp;d - prvky</translation>
    </message>
    <message>
        <source>&amp;f - elements</source>
        <translation>&amp;f - prvky</translation>
    </message>
    <message>
        <source>&amp;metal line</source>
        <translation>hranice &amp;kovů</translation>
    </message>
    <message>
        <source>&amp;gas</source>
        <translation>p&amp;lynné</translation>
    </message>
    <message>
        <source>&amp;liquid</source>
        <translation>k&amp;apalné</translation>
    </message>
    <message>
        <source>s&amp;olid</source>
        <translation>pe&amp;vné</translation>
    </message>
    <message>
        <source>syn&amp;thetically prepared</source>
        <translation>syn&amp;teticky připravené</translation>
    </message>
    <message>
        <source>gray colors</source>
        <translation>šedé barvy</translation>
    </message>
    <message>
        <source>groups without colors</source>
        <translation>skupiny bez barev</translation>
    </message>
    <message>
        <source>pastel</source>
        <translation>pastelové</translation>
    </message>
    <message>
        <source>16 colors only</source>
        <translation>jen 16 barev</translation>
    </message>
    <message>
        <source>&amp;user colors</source>
        <translation>vlastní &amp;barvy</translation>
    </message>
    <message>
        <source>&amp;high contrast</source>
        <translation>vysoký k&amp;ontrast</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Barvy</translation>
    </message>
</context>
<context>
    <name>tessaro::CrystalLegend</name>
    <message>
        <source>cubic, face centred</source>
        <translation>kub. plošně centr.</translation>
    </message>
    <message>
        <source>cubic, body centred</source>
        <translation>kub. prostor. centr.</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>diamant</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>kubická</translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation>hexagonální</translation>
    </message>
    <message>
        <source>rhombohedral</source>
        <translation>romboedrická</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>tetragonální</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>ortorombická</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>monoklinní</translation>
    </message>
    <message>
        <source>close crystal structures</source>
        <translation>zavřít krystalové struktury</translation>
    </message>
</context>
<context>
    <name>tessaro::DetailsText</name>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
</context>
<context>
    <name>tessaro::Docking</name>
    <message>
        <source>calculator window on top</source>
        <translation>okno kalkulačky navrchu</translation>
    </message>
    <message>
        <source>calculator window on top - docking needs an X11 session</source>
        <translation>okno kalkulačky navrchu - připojení k tabulce vyžaduje relaci X11</translation>
    </message>
</context>
<context>
    <name>tessaro::ElementMenu</name>
    <message>
        <source>&amp;Element</source>
        <translation>&amp;Prvek</translation>
    </message>
    <message>
        <source>&amp;copy element info to clipboard</source>
        <translation>&amp;kopírovat informace o prvku do schránky</translation>
    </message>
    <message>
        <source>&amp;print element info</source>
        <translation>&amp;vytisknout informace o prvku</translation>
    </message>
    <message>
        <source>&amp;display element info</source>
        <translation>&amp;zobrazit informace o prvku</translation>
    </message>
    <message>
        <source>The element info could not be put on the clipboard.</source>
        <translation>Informace o prvku se nepodařilo vložit do schránky.</translation>
    </message>
    <message>
        <source>Print element info?</source>
        <translation>Vytisknout informace o prvku?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Není nainstalována žádná tiskárna.</translation>
    </message>
    <message>
        <source>The element info could not be printed.</source>
        <translation>Informace o prvku se nepodařilo vytisknout.</translation>
    </message>
    <message>
        <source>%1 Save it as a PDF file instead?</source>
        <translation>%1 Uložit je místo toho jako soubor PDF?</translation>
    </message>
    <message>
        <source>Save Element Info</source>
        <translation>Uložit informace o prvku</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1
%2</source>
        <translation>Soubor PDF se nepodařilo zapsat:
%1
%2</translation>
    </message>
    <message>
        <source>Printing is not available: Tessaro&apos;s printing library could not be loaded.
%1</source>
        <translation>Tisk není k dispozici: tiskovou knihovnu programu Tessaro se nepodařilo načíst.
%1</translation>
    </message>
</context>
<context>
    <name>tessaro::ElementPrint</name>
    <message>
        <source>Tessaro - Periodic Table of The Elements: ELEMENT INFO</source>
        <translation>Tessaro - Periodická tabulka prvků: INFORMACE O PRVKU</translation>
    </message>
</context>
<context>
    <name>tessaro::ElementStrings</name>
    <message>
        <source>cubic, face centered</source>
        <translation>kubická, plošně centrovaná</translation>
    </message>
    <message>
        <source>cubic, body centered</source>
        <translation>kubická, prostorově centrovaná</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>diamant</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>kubická</translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation>hexagonální</translation>
    </message>
    <message>
        <source>rhombohedral</source>
        <translation>romboedrická</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>tetragonální</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>ortorombická</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>monoklinní</translation>
    </message>
    <message>
        <source>Tessaro 1.2 ELEMENT INFO:</source>
        <translation>Tessaro 1.2 INFORMACE O PRVKU:</translation>
    </message>
    <message>
        <source>symbol: </source>
        <translation>značka: </translation>
    </message>
</context>
<context>
    <name>tessaro::FindBar</name>
    <message>
        <source>Find element:</source>
        <translation>Najít prvek:</translation>
    </message>
    <message>
        <source>Symbol, atomic number or the beginning of an English, Czech or Latin name</source>
        <translation>Značka, protonové číslo nebo začátek anglického, českého či latinského názvu</translation>
    </message>
    <message>
        <source>no element found</source>
        <translation>žádný prvek nenalezen</translation>
    </message>
</context>
<context>
    <name>tessaro::InfoPanel</name>
    <message>
        <source>latin name: </source>
        <translation>latinský název: </translation>
    </message>
    <message>
        <source>english name: </source>
        <translation>anglický název: </translation>
    </message>
    <message>
        <source>czech name: </source>
        <translation>český název: </translation>
    </message>
    <message>
        <source>atomic number: </source>
        <translation>protonové číslo: </translation>
    </message>
    <message>
        <source>atomic weight: </source>
        <translation>atomová hmotnost: </translation>
    </message>
    <message>
        <source>oxidation states: </source>
        <translation>oxidační čísla: </translation>
    </message>
    <message>
        <source>electrone structure: </source>
        <translation>el. konfigurace: </translation>
    </message>
    <message>
        <source>boiling point: </source>
        <translation>teplota varu: </translation>
    </message>
    <message>
        <source>melting point: </source>
        <translation>teplota tání: </translation>
    </message>
    <message>
        <source>density: </source>
        <translation>hustota: </translation>
    </message>
    <message>
        <source>electronegativity: </source>
        <translation>elektronegativita: </translation>
    </message>
    <message>
        <source>crystal structure: </source>
        <translation>krystal. struktura: </translation>
    </message>
    <message>
        <source>shows the crystal structures</source>
        <translation>zobrazí krystalové struktury</translation>
    </message>
    <message>
        <source>close element info</source>
        <translation>zavřít informace o prvku</translation>
    </message>
</context>
<context>
    <name>tessaro::IsotopePlot</name>
    <message>
        <source>isotope pattern plot</source>
        <translation>graf izotopového profilu</translation>
    </message>
    <message>
        <source>m/z %1, relative intensity %2 %</source>
        <translation>m/z %1, relativní intenzita %2 %</translation>
    </message>
    <message>
        <source>m/z</source>
        <translation>m/z</translation>
    </message>
    <message>
        <source>Intensity (%)</source>
        <translation>Intenzita (%)</translation>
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
        <translation>Relativní intenzita (%)</translation>
    </message>
    <message>
        <source>isotope peaks</source>
        <translation>izotopové píky</translation>
    </message>
    <message>
        <source>Fin&amp;e structure</source>
        <translation>&amp;Jemná struktura</translation>
    </message>
    <message>
        <source>Save plo&amp;t...</source>
        <translation>&amp;Uložit graf...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Mo&amp;noisotopic mass:</source>
        <translation>Mo&amp;noizotopová hmotnost:</translation>
    </message>
    <message>
        <source>Nomina&amp;l mass:</source>
        <translation>Nominální hm&amp;otnost:</translation>
    </message>
    <message>
        <source>&amp;Peaks:</source>
        <translation>&amp;Píky:</translation>
    </message>
    <message>
        <source>Da</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Save Isotope Pattern</source>
        <translation>Uložit izotopový profil</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Obrázky PNG (*.png)</translation>
    </message>
    <message>
        <source>The plot could not be saved:
%1
%2</source>
        <translation>Graf se nepodařilo uložit:
%1
%2</translation>
    </message>
</context>
<context>
    <name>tessaro::IsotopeText</name>
    <message>
        <source>No isotope pattern: the formula cannot be read.</source>
        <translation>Izotopový profil nelze určit: vzorec nelze přečíst.</translation>
    </message>
    <message>
        <source>No isotope pattern: %1 has no natural isotopic composition.</source>
        <translation>Izotopový profil nelze určit: %1 nemá přirozené izotopové složení.</translation>
    </message>
    <message>
        <source>No isotope pattern: the count of %1 is not a whole number.</source>
        <translation>Izotopový profil nelze určit: počet atomů %1 není celé číslo.</translation>
    </message>
    <message>
        <source>No isotope pattern: the formula has too many atoms.</source>
        <translation>Izotopový profil nelze určit: vzorec má příliš mnoho atomů.</translation>
    </message>
</context>
<context>
    <name>tessaro::PdfFile</name>
    <message>
        <source>The pages could not be written whole; the disk may be full.</source>
        <translation>Stránky se nepodařilo zapsat celé; disk je možná plný.</translation>
    </message>
    <message>
        <source>The printed file cannot be read back (%1).</source>
        <translation>Vytištěný soubor nelze znovu přečíst (%1).</translation>
    </message>
    <message>
        <source>The file did not reach the disk (%1).</source>
        <translation>Soubor se nedostal na disk (%1).</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be set.</source>
        <translation>Nelze nastavit oprávnění souboru.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1 (%2).</source>
        <translation>Ve složce %1 nelze vytvořit dočasný soubor (%2).</translation>
    </message>
    <message>
        <source>The file cannot be given its name (%1).</source>
        <translation>Soubor nelze pojmenovat (%1).</translation>
    </message>
</context>
<context>
    <name>tessaro::RegularFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>je to složka, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>je to roura (FIFO), ne obyčejný soubor</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>je to znakové zařízení, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>je to blokové zařízení, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>je to soket, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>je to zvláštní soubor, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtů</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>nelze ho otevřít (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>je větší než %1</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>nelze zjistit jeho vlastnosti (%1)</translation>
    </message>
    <message>
        <source>reading it failed (%1)</source>
        <translation>čtení selhalo (%1)</translation>
    </message>
</context>
<context>
    <name>tessaro::TableLayout</name>
    <message>
        <source>gas</source>
        <translation>plynné</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>kapalné</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>pevné</translation>
    </message>
    <message>
        <source>synthetically prepared</source>
        <translation>synteticky připravené</translation>
    </message>
    <message>
        <source>s-block</source>
        <translation>blok s</translation>
    </message>
    <message>
        <source>p-block</source>
        <translation>blok p</translation>
    </message>
    <message>
        <source>d-block</source>
        <translation>blok d</translation>
    </message>
    <message>
        <source>f-block</source>
        <translation>blok f</translation>
    </message>
    <message>
        <source>%1, atomic number %2, %3, %4</source>
        <translation>%1, protonové číslo %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>tessaro::basTestChem</name>
    <message>
        <source>space right after a coefficient</source>
        <translation>mezera hned za koeficientem</translation>
    </message>
    <message>
        <source>point right after a coefficient</source>
        <translation>tečka hned za koeficientem</translation>
    </message>
    <message>
        <source>x right after a coefficient</source>
        <translation>x hned za koeficientem</translation>
    </message>
    <message>
        <source>space right after a group&apos;s number</source>
        <translation>mezera hned za číslem skupiny</translation>
    </message>
    <message>
        <source>point right after a group&apos;s number</source>
        <translation>tečka hned za číslem skupiny</translation>
    </message>
    <message>
        <source>x right after a group&apos;s number</source>
        <translation>x hned za číslem skupiny</translation>
    </message>
    <message>
        <source>coefficient without an atom</source>
        <translation>koeficient bez atomu</translation>
    </message>
    <message>
        <source>brackets without an atom</source>
        <translation>závorky bez atomu</translation>
    </message>
    <message>
        <source>space and number without an atom</source>
        <translation>mezera a číslo bez atomu</translation>
    </message>
    <message>
        <source>point and number without an atom</source>
        <translation>tečka a číslo bez atomu</translation>
    </message>
    <message>
        <source>x and number without an atom</source>
        <translation>x a číslo bez atomu</translation>
    </message>
    <message>
        <source>the formula is longer than 32767 characters</source>
        <translation>vzorec je delší než 32767 znaků</translation>
    </message>
    <message>
        <source>unknown symbol</source>
        <translation>neznámá značka</translation>
    </message>
    <message>
        <source>lower-case letter</source>
        <translation>malé písmeno</translation>
    </message>
    <message>
        <source>unknown character</source>
        <translation>neznámý znak</translation>
    </message>
    <message>
        <source>bracket right after a coefficient</source>
        <translation>závorka hned za koeficientem</translation>
    </message>
    <message>
        <source>bracket right after a group&apos;s number</source>
        <translation>závorka hned za číslem skupiny</translation>
    </message>
    <message>
        <source>opening bracket without a closing one</source>
        <translation>levá závorka bez pravé</translation>
    </message>
    <message>
        <source>closing bracket without an opening one</source>
        <translation>pravá závorka bez levé</translation>
    </message>
    <message>
        <source>empty brackets</source>
        <translation>prázdné závorky</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>číslo mimo rozsah</translation>
    </message>
    <message>
        <source>second decimal comma in a number</source>
        <translation>druhá desetinná čárka v čísle</translation>
    </message>
    <message>
        <source>mass out of range</source>
        <translation>hmotnost mimo rozsah</translation>
    </message>
    <message>
        <source>no element symbol</source>
        <translation>žádná značka prvku</translation>
    </message>
    <message>
        <source>the mass is not positive</source>
        <translation>hmotnost není kladná</translation>
    </message>
</context>
<context>
    <name>tessaro::frmAbout</name>
    <message>
        <source>Easy calculating mol.weight from chemical formula....</source>
        <translation>Snadný výpočet molární hmotnosti ze vzorce....</translation>
    </message>
    <message>
        <source>www:</source>
        <translation>www:</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>email:</translation>
    </message>
    <message>
        <source>Provided as is,</source>
        <translation>Poskytováno tak, jak je,</translation>
    </message>
    <message>
        <source>without any warranty.</source>
        <translation>bez jakékoli záruky.</translation>
    </message>
    <message>
        <source>Tessaro project</source>
        <translation>projekt Tessaro</translation>
    </message>
</context>
<context>
    <name>tessaro::frmDetails</name>
    <message>
        <source>Symbol</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Hmotnost (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>Hmotnostní %</translation>
    </message>
    <message>
        <source>Formula details</source>
        <translation>Podrobnosti vzorce</translation>
    </message>
    <message>
        <source>composition</source>
        <translation>složení</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Vzorec:</translation>
    </message>
    <message>
        <source>&amp;Molar mass:</source>
        <translation>&amp;Molární hmotnost:</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>M&amp;ass:</source>
        <translation>&amp;Hmotnost:</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Amount of &amp;substance:</source>
        <translation>&amp;Látkové množství:</translation>
    </message>
    <message>
        <source>mol</source>
        <translation>mol</translation>
    </message>
    <message>
        <source>C&amp;omposition:</source>
        <translation>&amp;Složení:</translation>
    </message>
    <message>
        <source>&amp;Isotope pattern</source>
        <translation>&amp;Izotopový profil</translation>
    </message>
</context>
<context>
    <name>tessaro::frmHelp</name>
    <message>
        <source>Tessaro Help...</source>
        <translation>Nápověda k programu Tessaro...</translation>
    </message>
    <message>
        <source>help text</source>
        <translation>text nápovědy</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tessaro project</source>
        <translation>projekt Tessaro</translation>
    </message>
    <message>
        <source>Help file: %1 not found!</source>
        <translation>Soubor nápovědy %1 nebyl nalezen!</translation>
    </message>
    <message>
        <source>Help files: %1 and %2 not found!</source>
        <translation>Soubory nápovědy %1 a %2 nebyly nalezeny!</translation>
    </message>
    <message>
        <source>Help file: %1 cannot be read: %2.</source>
        <translation>Soubor nápovědy %1 nelze přečíst: %2.</translation>
    </message>
    <message>
        <source>Help file: %1 cannot be read: it is not a rich text (RTF) document.</source>
        <translation>Soubor nápovědy %1 nelze přečíst: není to dokument ve formátu RTF.</translation>
    </message>
    <message>
        <source>This file is also aviable on our website. Link is accessible in the window About...</source>
        <translation>Tento soubor je k dispozici také na našich webových stránkách. Odkaz najdete v okně O programu...</translation>
    </message>
</context>
<context>
    <name>tessaro::frmPerTable</name>
    <message>
        <source>Periodic Table of The Elements</source>
        <translation>Periodická tabulka prvků</translation>
    </message>
    <message>
        <source>calculator window on top</source>
        <translation>okno kalkulačky navrchu</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Informace</translation>
    </message>
    <message>
        <source>&amp;element info</source>
        <translation>informace o &amp;prvku</translation>
    </message>
    <message>
        <source>&amp;crystal structures</source>
        <translation>&amp;krystalové struktury</translation>
    </message>
    <message>
        <source>Select Color: %1</source>
        <translation>Vyberte barvu: %1</translation>
    </message>
    <message>
        <source>&amp;Find element...</source>
        <translation>&amp;Najít prvek...</translation>
    </message>
</context>
<context>
    <name>tessaro::frmTessaro</name>
    <message>
        <source>calculate</source>
        <translation>vypočítat</translation>
    </message>
    <message>
        <source>MW:</source>
        <translation>M:</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>vymazat</translation>
    </message>
    <message>
        <source>formula</source>
        <translation>vzorec</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Akce</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>Vy&amp;mazat</translation>
    </message>
    <message>
        <source>&amp;Calculate MW</source>
        <translation>&amp;Vypočítat molární hmotnost</translation>
    </message>
    <message>
        <source>&amp;Show Table</source>
        <translation>Zobrazit &amp;tabulku</translation>
    </message>
    <message>
        <source>AutoCalc &amp;mode</source>
        <translation>&amp;Automatický výpočet</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Basic instructions</source>
        <translation>Základní návod</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Exit Tessaro?</source>
        <translation>Ukončit Tessaro?</translation>
    </message>
    <message>
        <source>Standard atomic &amp;weights</source>
        <translation>Standardní atomové &amp;hmotnosti</translation>
    </message>
    <message>
        <source>Formula &amp;details</source>
        <translation>&amp;Podrobnosti vzorce</translation>
    </message>
</context>
</TS>

// The numbered element texts: symbols, records, unit suffixes, crystal names and export labels.

#include "resources/elements/ElementStrings.h"

#include <QCoreApplication>

#include <array>

namespace tessaro {
namespace {

// The words among the texts (labels, the heading, crystal names) in the user's language.
struct Texts {
    // The macro gives Texts a static tr() in the context tessaro::ElementStrings. That is the
    // context named by the QT_TRANSLATE_NOOP marks below, so the marked crystal names are found at
    // run time under the same context. Texts has no members and is never created; it exists only
    // to hold tr().
    Q_DECLARE_TR_FUNCTIONS(tessaro::ElementStrings)
};

// One element's pair of texts. kElements is in ElementIndex order, and entry i answers both
// SymbolKey(i) and RecordKey(i), so inserting or reordering entries moves every later key. The
// table is constexpr, so building it costs nothing at start-up.
struct ElementTexts {
    // The element's symbol as the table shows it, one or two letters.
    const char* symbol;
    // The text is UTF-8 and may hold characters such as ± or accented letters, which ElementString
    // decodes with fromUtf8. A field with no value holds "-", and a value in brackets is kept as
    // plain text. Entry k of kUnitSuffixes belongs to field k, so the field order here and the
    // suffix order must change together.
    const char* record; // twelve fields, each ended by ';'
};

// Element data is display text: "." is the decimal separator whatever the locale.
constexpr std::array<ElementTexts, ElementCount> kElements{{
    {"H", "Hydrogen;vodík;HYDROGENIUM;1;1.00797;-252.7;-259.2;0.071;1s/1;1;2.1;5;"},
    {"He", "Helium;helium;HELIUM;2;4.0026;-268.9;-269.7;0.126;1s/2;-;-;5;"},
    {"Li", "Lithium;lithium;LITHIUM;3;6.939;1330;180.5;0.53;[He] 2s/1;1;1.0;2;"},
    {"Be", "Berylium;beryllium;BERYLLIUM;4;9.0122;2770;1277;1.58;[He] 2s/2;2;0.90;5;"},
    {"B", "Boron;bor;BORUM;5;10.811;-;(2030);2.34;[He] 2s/2 2p/1;3;2.0;5;"},
    {"C", "Carbon;uhlík;CARBONEUM;6;12.01115;4830;3727;2.26;[He] 2s/2 2p/2;/±4,2;2.5;5;"},
    {"N", "Nitrogen;dusík;NITROGENIUM;7;14.0067;-195.8;-210;0.81;[He] 2s/2 2p/3;±3,5,4,2;3.0;5;"},
    {"O", "Oxygen;kyslík;OXYGENIUM;8;15.9994;-182;-218.8;1.14;[He] 2s/2 2p/4;-2;3.5;4;"},
    {"F", "Fluorine;fluor;FLUORUM;9;18.9984;-188.2;-219.6;1.505;[He] 2s/2 2p/5;-1;4.0;0;"},
    {"Ne", "Neon;neon;NEON;10;20.183;-246;-248.6;1.20;[He] 2s/2 2p/6;-;-;1;"},
    {"Na", "Sodium;sodík;NATRIUM;11;22.9898;892;97.8;0.97;[Ne] 3s/1;1;0.9;2;"},
    {"Mg", "Magnesium;hořčík;MAGNESIUM;12;24.312;1107;650;1.74;[Ne] 3s/2;2;1.2;5;"},
    {"Al", "Aluminium;hliník;ALUMINIUM;13;26.9815;2450;660;2.70;[Ne] 3s/2 3p/1;3;1.5;1;"},
    {"Si", "Silicon;křemík;SILICIUM;14;28.086;2680;1410;2.33;[Ne] 3s/2 3p/2;4;1.8;3;"},
    {"P", "Phosphorus;fosfor;PHOSPHORUS;15;30.9738;280w;44.2w;1.82w;[Ne] 3s/2 3p/3;±3,5,4;2.1;4;"},
    {"S", "Sulfur;síra;SULPHUR;16;32.064;444.6;119;2.07;[Ne] 3s/2 3p/4;±2,4,6;2.5;8;"},
    {"Cl", "Chlorine;chlor;CHLORUM;17;35.453;-34.7;-101;1.56;[Ne] 3s/2 3p/5;±1,3,5,7;3.0;7;"},
    {"Ar", "Argon;argon;ARGON;18;39.948;-185.8;-189.4;1.20;[Ne] 3s/2 3p/6;-;-;1;"},
    {"K", "Potassium;draslík;KALIUM;19;39.102;760;63.7;0.86;[Ar] 4s/1;1;0.8;2;"},
    {"Ca", "Calcium;vápník;CALCIUM;20;40.08;1440;838;1.55;[Ar] 4s/2;2;1.0;1;"},
    {"Sc", "Scandium;skandium;SCANDIUM;21;44.956;2730;1539;3.0;[Ar] 3d/1 4s/2;3;1.3;5;"},
    {"Ti", "Titanium;titan;TITANIUM;22;47.90;3260;1668;4.51;[Ar] 3d/2 4s/2;4,3;1.5;5;"},
    {"V", "Vanadium;vanad;VANADIUM;23;50.942;3450;1900;6.1;[Ar] 3d/3 4s/2;5,4,3,2;1.6;2;"},
    {"Cr", "Chromium;chrom;CHROMIUM;24;51.996;2665;1875;7.19;[Ar] 3d/5 4s/1;6,3,2;1.6;2;"},
    {"Mn", "Manganese;mangan;MANGANUM;25;54.938;2150;1245;7.43;[Ar] 3d/5 4s/2;7,6,4,2,3;1.5;4;"},
    {"Fe", "Iron;železo;FERRUM;26;55.847;3000;1536;7.86;[Ar] 3d/6 4s/2;2,3;1.8;2;"},
    {"Co", "Cobalt;kobalt;COBALTUM;27;58.933;2900;1495;8.9;[Ar] 3d/7 4s/2;2,3;1.8;5;"},
    {"Ni", "Nickel;nikl;NICCOLUM;28;58.71;2730;1453;8.9;[Ar] 3d/8 4s/2;2,3;1.8;1;"},
    {"Cu", "Copper;měď;CUPRUM;29;63.54;2595;1083;8.96;[Ar] 3d/9 4s/2;2,1;1.9;1;"},
    {"Zn", "Zinc;zinek;ZINCUM;30;65.37;906;419.5;7.14;[Ar] 3d/10 4s/2;2;1.6;5;"},
    {"Ga", "Gallium;gallium;GALLIUM;31;69.72;2237;29.8;5.91;[Ar] 3d/10 4s/2 4p/1;3;1.6;8;"},
    {"Ge", "Germanium;germanium;GERMANIUM;32;72.59;2830;937.4;5.32;[Ar] 3d/10 4s/2 4p/2;4;1.8;3;"},
    {"As", "Arsenic;arsen;ARSENICUM;33;74.922;613;817;5.72;[Ar] 3d/10 4s/2 4p/3;±3,5;2.0;6;"},
    {"Se", "Selenium;selen;SELENIUM;34;78.96;685;217;4.79;[Ar] 3d/10 4s/2 4p/4;-2,4,6;2.4;5;"},
    {"Br", "Bromine;brom;BROMUM;35;79.909;58;-7.2;3.12;[Ar] 3d/10 4s/2 4p/5;±1,5;2.8;8;"},
    {"Kr", "Krypton;krypton;KRYPTON;36;83.80;-152;-157.3;2.6;[Ar] 3d/10 4s/2 4p/6;-;-;1;"},
    {"Rb", "Rubidium;rubidium;RUBIDIUM;37;85.47;688;38.9;1.53;[Kr] 5s/1;1;0.8;2;"},
    {"Sr", "Strontium;stroncium;STRONTIUM;38;87.62;1380;768;2.6;[Kr] 5s/2;2;1.0;1;"},
    {"Y", "Yttrium;yttrium;YTTRIUM;39;88.905;2927;1509;4.47;[Kr] 4d/1 5s/2;3;1.3;5;"},
    {"Zr", "Zirconium;zirkon;ZIRCONIUM;40;91.22;3580;1852;6.49;[Kr] 4d/2 5s/2;4;1.4;5;"},
    {"Nb", "Niobium;niob;NIOBIUM;41;92.906;3300;2468;8.4;[Kr] 4d/4 5s/1;5,3;1.6;2;"},
    {"Mo",
     "Molybdenum;molybden;MOLYBDENIUM;42;95.94;5560;2610;10.2;[Kr] 4d/5 5s/1;6,5,4,3,2;1.8;2;"},
    {"Tc", "Technetium;technecium;TECHNETIUM;43;(98);-;2140;11.5;[Kr] 4d/5 5s/2;7;1.9;0;"},
    {"Ru",
     "Ruthenium;ruthenium;RUTHENIUM;44;101.07;4900;2500;12.2;[Kr] 4d/7 5s/1;2,3,4,6,8;2.2;5;"},
    {"Rh", "Rhodium;rhodium;RHODIUM;45;102.905;4500;1966;12.4;[Kr] 4d/8 5s/1;2,3,4;2.2;1;"},
    {"Pd", "Palladium;palladium;PALLADIUM;46;106.4;3980;1552;12.0;[Kr] 4d/10 5s/0;2,4;2.2;1;"},
    {"Ag", "Silver;stříbro;ARGENTUM;47;107.87;2210;960.8;10.5;[Kr] 4d/10 5s/1;1;1.9;1;"},
    {"Cd", "Cadmium;kadmium;CADMIUM;48;112.40;765;320.9;8.65;[Kr] 4d/10 5s/2;2;1.7;5;"},
    {"In", "Indium;indium;INDIUM;49;114.82;2000;156.2;7.31;[Kr] 4d/10 5s/2 5p/1;3;1.7;7;"},
    {"Sn", "Tin;cín;STANNUM;50;118.69;2270;231.9;7.30;[Kr] 4d/10 5s/2 5p/2;4,2;1.8;7;"},
    {"Sb", "Antimony;antimon;STIBIUM;51;121.75;1380;630.5;6.62;[Kr] 4d/10 5s/2 5p/3;±3,5;1.9;6;"},
    {"Te",
     "Tellurium;tellur;TELLURIUM;52;127.60;989.8;449.5;6.24;[Kr] 4d/10 5s/2 5p/4;-2,4,6;2.1;5;"},
    {"I", "Iodine;jod;IODUM;53;126.904;183;113.7;4.94;[Kr] 4d/10 5s/2 5p/5;±1,5,7;2.5;8;"},
    {"Xe", "Xenon;xenon;XENON;54;131.30;-108.0;-111.9;3.06;[Kr] 4d/10 5s/2 5p/6;-;-;1;"},
    {"Cs", "Cesium;cesium;CAESIUM;55;132.905;690;28.7;1.90;[Xe] 6s/1;1;0.7;2;"},
    {"Ba", "Barium;barium;BARIUM;56;137.34;1640;714;3.5;[Xe] 6s/2;2;0.9;2;"},
    {"La", "Lanthanum;lanthan;LANTHANUM;57;138.91;3470;920;6.17;[Xe] 5d/1 6s/2;3;1.1;5;"},
    {"Ce", "Cerium;cer;CERIUM;58;140.12;3468;795;6.67;[Xe] 4f/2 5d/0 6s/2;3,4;1.1;1;"},
    {"Pr",
     "Praseodymium;praseodym;PRASEODYMIUM;59;140.907;3127;935;6.77;[Xe] 4f/3 5d/0 6s/2;3,4;1.1;5;"},
    {"Nd", "Neodymium;neodym;NEODYMIUM;60;144.24;3027;1024;7.00;[Xe] 4f/4 5d/0 6s/2;3;1.2;5;"},
    {"Pm", "Promethium;promethium;PROMETHIUM;61;(147);-;(1027);-;[Xe] 4f/5 5d/0 6s/2;3;-;5;"},
    {"Sm", "Samarium;samarium;SAMARIUM;62;150.35;1900;1072;7.54;[Xe] 4f/6 5d/0 6s/2;3,2;1.2;6;"},
    {"Eu", "Europium;europium;EUROPIUM;63;151.96;1439;826;5.26;[Xe] 4f/7 5d/0 6s/2;3,2;-;2;"},
    {"Gd",
     "Gadolinium;gadolinium;GADOLINIUM;64;157.25;3000;1312;7.89;[Xe] 4f/7 5d/1 6s/2;3;1.1;5;"},
    {"Tb", "Terbium;terbium;TERBIUM;65;158.924;2800;1356;8.27;[Xe] 4f/9 5d/0 6s/2;3,4;1.2;5;"},
    {"Dy", "Dysprosium;dysprosium;DYSPROSIUM;66;162.50;2600;1407;8.54;[Xe] 4f/10 5d/0 6s/2;3;-;5;"},
    {"Ho", "Holmium;holmium;HOLMIUM;67;164.930;2600;1461;8.80;[Xe] 4f/11 5d/0 6s/2;3;1.2;5;"},
    {"Er", "Erbium;erbium;ERBIUM;68;167.26;2900;1497;9.05;[Xe] 4f/12 5d/0 6s/2;3;1.2;5;"},
    {"Tm", "Thulium;thulium;THULIUM;69;168.934;1727;1545;9.33;[Xe] 4f/13 5d/0 6s/2;3,2;1.2;5;"},
    {"Yb", "Ytterbium;ytterbium;YTTERBIUM;70;173.04;1427;824;6.98;[Xe] 4f/14 5d/0 6s/2;3,2;1.1;1;"},
    {"Lu", "Lutetium;lutecium;LUTETIUM;71;174.97;3327;1652;9.84;[Xe] 4f/14 5d/1 6s/2;3;1.2;5;"},
    {"Hf", "Hafnium;hafnium;HAFNIUM;72;178.49;5400;2222;13.1;[Xe] 4f/14 5d/2 6s/2;4;1.3;5;"},
    {"Ta", "Tantalum;tantal;TANTALUM;73;180.948;5425;2996;16.6;[Xe] 4f/14 5d/3 6s/2;5;1.5;2;"},
    {"W",
     "Wolfram;wolfram;WOLFRAMIUM;74;183.85;5930;3410;19.3;[Xe] 4f/14 5d/4 6s/2;6,5,4,3,2;1.7;2;"},
    {"Re",
     "Rhenium;rhenium;RHENIUM;75;186.2;5900;3180;21.0;[Xe] 4f/14 5d/5 6s/2;7,6,4,2,-1;1.9;5;"},
    {"Os", "Osmium;osmium;OSMIUM;76;190.2;5500;3000;22.6;[Xe] 4f/14 5d/6 6s/2;2,3,4,6,8;2.2;5;"},
    {"Ir", "Iridium;iridium;IRIDIUM;77;192.2;5300;2454;22.5;[Xe] 4f/14 5d/7 6s/2;2,3,4,6;2.2;1;"},
    {"Pt", "Platinum;platina;PLATINUM;78;195.09;4530;1769;21.4;[Xe] 4f/14 5d/9 6s/1;2,4;2.2;1;"},
    {"Au", "Gold;zlato;AURUM;79;196.967;2970;1063;19.3;[Xe] 4f/14 5d/10 6s/1;3,1;2.4;1;"},
    {"Hg", "Mercury;rtuť;HYDRARGYRUM;80;200.59;357;-38.4;13.6;[Xe] 4f/14 5d/10 6s/2;2,1;1.9;6;"},
    {"Tl",
     "Thallium;thallium;THALLIUM;81;204.37;1457;303;11.85;[Xe] 4f/14 5d/10 6s/2 6p/1;3,1;1.8;5;"},
    {"Pb", "Lead;olovo;PLUMBUM;82;207.19;1725;327.4;11.4;[Xe] 4f/14 5d/10 6s/2 6p/2;4,2;1.8;1;"},
    {"Bi",
     "Bismuth;bismut;BISMUTHUM;83;208.980;1560;271.3;9.8;[Xe] 4f/14 5d/10 6s/2 6p/3;3,5;1.9;6;"},
    {"Po", "Polonium;plonium;POLONIUM;84;(210);-;254;(9.2);[Xe] 4f/14 5d/10 6s/2 6p/4;2,4;2.0;9;"},
    {"At", "Astatine;astat;ASTATUM;85;(210);-;(302);-;[Xe] 4f/14 5d/10 6s/2 6p/5;±1,3,5,7;2.2;0;"},
    {"Rn", "Radon;radon;RADON;86;(222);(-61.8);(-71);-;[Xe] 4f/14 5d/10 6s/2 6p/6;-;-;1;"},
    {"Fr", "Francium;francium;FRANCIUM;87;(223);-;(27);-;[Rn] 7s/1;1;0.7;2;"},
    {"Ra", "Radium;radium;RADIUM;88;(226);-;700;5.0;[Rn] 7s/2;2;0.9;0;"},
    {"Ac", "Actinium;aktinium;ACTINIUM;89;(227);-;1050;-;[Rn] 6d/1 7s/2;3;1.1;0;"},
    {"Th", "Thorium;thorium;THORIUM;90;232.038;3850;1750;11.7;[Rn] 5f/0 6d/2 7s/2;4;1.3;1;"},
    {"Pa", "Protactinium;protactinium;PROTACTINIUM;91;(231);-;(1230);15.4;[Rn] 5f/2 6d/1 "
           "7s/2;5,4;1.5;0;"},
    {"U", "Uranium;uran;URANIUM;92;238.03;3818;1132;19.07;[Rn] 5f/3 6d/1 7s/2;6,5,4,3;1.7;8;"},
    {"Np", "Neptunium;neptunium;NEPTUNIUM;93;237;-;637;19.5;[Rn] 5f/4 6d/1 7s/2;6,5,4,3;1.3;0;"},
    {"Pu", "Plutonium;plutonium;PLUTONIUM;94;(243);3235;640;-;[Rn] 5f/6 6d/0 7s/2;6,5,4,3;1.3;0;"},
    {"Am", "Americium;americium;AMERICIUM;95;(243);-;-;11.7;[Rn] 5f/7 6d/0 7s/2;6,5,4,3;1.3;0;"},
    {"Cm", "Curium;curium;CURIUM;96;(247);-;-;-;[Rn] 5f/7 6d/1 7s/2;3;-;0;"},
    {"Bk", "Berkelium;berkelium;BERKELIUM;97;(247);-;-;-;[Rn] 5f/9 6d/0 7s/2;4,3;-;0;"},
    {"Cf", "Californium;kalifornium;CALIFORNIUM;98;(249);-;-;-;[Rn] 5f/10 6d/0 7s/2;3;-;0;"},
    {"Es", "Einsteinium;einsteinium;EINSTEINIUM;99;(254);-;-;-;[Rn] 5f/11 6d/0 7s/2;-;-;0;"},
    {"Fm", "Fermium;fermium;FERMIUM;100;(253);-;-;-;[Rn] 5f/12 6d/2 7s/2;-;-;0;"},
    {"Md", "Mendelevium;mendělevium;MENDELEVIUM;101;(256);-;-;-;[Rn] 5f/13 6d/0 7s/2;-;-;0;"},
    {"No", "Nobelium;nobelium;NOBELIUM;102;(254);-;-;-;[Rn] 5f/14 6d/0 7s/2;-;-;0;"},
    {"Lw", "Lawrencium;lawrencium;LAWRENTIUM;103;(257);-;-;-;[Rn] 5f/14 6d/1 7s/2;-;-;0;"},
    {"Ku", "Kurtzatovium;kurčatovium;-;104;(261);-;-;-;[Rn] 5f/14 6d/2 7s/2;-;-;0;"},
}};

// One suffix for each record field, with index k for field k. Fields 5 and 6 take " °C", field 7
// takes " g/ml", and every field without a unit takes a single space rather than an empty text.
// Because the array is sized by RecordFieldCount, the compiler rejects a list with more entries
// than there are fields.
constexpr std::array<const char*, RecordFieldCount> kUnitSuffixes{
    " ", " ", " ", " ", " ", " °C", " °C", " g/ml", " ", " ", " ", " "};

// "centered" here, while the crystal legend labels spell it "centred".
constexpr std::array<const char*, CrystalCodeCount> kCrystalNames{
    "-",
    QT_TRANSLATE_NOOP("tessaro::ElementStrings", "cubic, face centered"),
    QT_TRANSLATE_NOOP("tessaro::ElementStrings", "cubic, body centered"),
    QT_TRANSLATE_NOOP("tessaro::ElementStrings", "diamond"),
    QT_TRANSLATE_NOOP("tessaro::ElementStrings", "cubic"),
    QT_TRANSLATE_NOOP("tessaro::ElementStrings", "hexagonal"),
    QT_TRANSLATE_NOOP("tessaro::ElementStrings", "rhombohedral"),
    QT_TRANSLATE_NOOP("tessaro::ElementStrings", "tetragonal"),
    QT_TRANSLATE_NOOP("tessaro::ElementStrings", "orthorhombic"),
    QT_TRANSLATE_NOOP("tessaro::ElementStrings", "monoclinic")};

} // namespace

// Keys are resolved by range, in the order of the tests below. The ranges do not overlap: 10, then
// 101 to 308, then 1000 to 1011, then 2000 to 2009, then 2500. The order of the tests therefore
// never changes a result. Only the heading, the symbol label and the crystal names go through
// translation, while symbols, records and suffixes are returned exactly as stored.
QString ElementString(int key) {
    // The heading is translated text, then CR LF, then a rule of 41 hyphens. The line end is
    // written literally, so it is the same on every platform.
    if (key == KeyExportHeading)
        return Texts::tr("Tessaro 1.2 ELEMENT INFO:") + QStringLiteral("\r\n") + QString(41, u'-');
    // The label is translated at each call, so a change of language shows on the next lookup.
    if (key == KeySymbolLabel)
        return Texts::tr("symbol: ");
    // Symbols and records interleave: odd keys from 101 are symbols and even keys from 102 are
    // records. The last record is RecordKey(103) = 102 + 206 = 308.
    if (key >= SymbolKey(0) && key <= RecordKey(ElementCount - 1)) {
        // Halving the offset from 101 gives the element. Key 101 is offset 0, element 0; key 104
        // is offset 3, element 1. Integer division maps both keys of a pair to the same entry.
        const ElementTexts& element = kElements[static_cast<std::size_t>((key - SymbolKey(0)) / 2)];
        // An even offset is the symbol and an odd one the record: key 104, offset 3, gives the
        // record of entry 1, "He".
        return QString::fromUtf8((key - SymbolKey(0)) % 2 == 0 ? element.symbol : element.record);
    }
    // Keys 1000 to 1011, one for each record field; the lower bound keeps the index from going
    // negative.
    if (key >= KeyUnitSuffix && key < KeyUnitSuffix + RecordFieldCount)
        return QString::fromUtf8(kUnitSuffixes[static_cast<std::size_t>(key - KeyUnitSuffix)]);
    if (key >= KeyCrystalName && key < KeyCrystalName + CrystalCodeCount)
        return Texts::tr(kCrystalNames[static_cast<std::size_t>(key - KeyCrystalName)]);
    // Any key outside every range gives an empty QString; examples are 0, 11, 309, 1012 and 2010.
    return {};
}

} // namespace tessaro

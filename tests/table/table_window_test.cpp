// The table window: its frame, the placement of all 104 buttons, the fixed face, the colour
// schemes seen in grabbed pixels, and the Colors menu through the real colour dialog.

#include <QColorDialog>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "TableTestSupport.h"
#include "platform/Twips.h"
#include "resources/elements/ElementStrings.h"
#include "settings/KeyTable.h"
#include "settings/TypedSettings.h"
#include "table/ColorValue.h"
#include "table/TableLayout.h"

using namespace tessaro;
using namespace tessaro::testing;

// Lets ColorField serve as a QTest column type, carried in QVariant.
Q_DECLARE_METATYPE(tessaro::ColorField)

namespace {

// Nine different colours, so that every button shows which fields it took.
void SetDistinctColors(TableState& state) {
    // Values hold red in the low byte, as the settings tests show: ColorS here shows pure red,
    // ColorD pure blue.
    state.ColorS = 0x0000FF;
    state.ColorP = 0x00FF00;
    state.ColorD = 0xFF0000;
    state.ColorF = 0x00FFFF;
    state.ColorMetal = 0x808000;
    state.ColorGas = 0xFF00FF;
    state.ColorLiquid = 0xFFFF00;
    state.ColorSolid = 0x808080;
    state.ColorSynth = 0x404040;
}

} // namespace

// Fixture for the window itself: its frame and fixed face, each button's place and colours, the
// schemes as grabbed pixels, and the Colors menu answered through the real colour dialog.
class TableWindowTest : public TableWindowFixture {
    Q_OBJECT

    // Answers the next modal colour dialog: records its preset colour, then picks pick or, for an
    // invalid pick, cancels.
    void AnswerColorDialog(QColor pick, QColor* preset) {
        // Triggering a Colors item runs the dialog modally and returns only when it closes, so the
        // answer is queued beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(0, this, [pick, preset] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            *preset = dialog->currentColor();
            if (pick.isValid()) {
                dialog->setCurrentColor(pick);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
    }

private slots:

    void windowFrame();
    void fixedFace();
    void placement_data();
    void placement();
    void schemeColorsShowOnScreen_data();
    void schemeColorsShowOnScreen();
    void noSchemeAtLoad_data();
    void noSchemeAtLoad();
    void colorPick_data();
    void colorPick();
    void cancelledPickChangesNothing();
    void keyPreviewComesFirst();
    void formulaTextsAreSaid();
    void dockingIsSaid();
};

// After the load: a tool window with only a close button, fixed in size with a client area of 9045
// × 4710 twips, an icon, and 104 element buttons up to index 103.
void TableWindowTest::windowFrame() {
    Open();
    QCOMPARE(window->windowTitle(), QStringLiteral("Periodic Table of The Elements"));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::Tool));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->centralWidget()->size(), QSize(TwipsToPixels(9045), TwipsToPixels(4710)));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(window->findChildren<ElementButton*>().size(), 104);
    QVERIFY(cmbElem(window, 103));
}

// Without Load: labels, lines, bars, legend and the Colors menu already stand at their twip
// places, while the panels are hidden.
void TableWindowTest::fixedFace() {
    window = new frmPerTable(state);
    // cmbElem(0) exists from creation; the others come with the load.
    QCOMPARE(cmbElem(window, 0)->text(), QStringLiteral("H"));
    QCOMPARE(cmbElem(window, 0)->pos(), TwipsPoint(360, 360));
    // Only H's button is present before the load; the other 103 are created by it.
    QCOMPARE(window->findChildren<ElementButton*>().size(), 1);
    QVERIFY(fraEl_Info(window)->isHidden() && fraSymbols(window)->isHidden());
    // The bars start black; only a scheme paints them.
    QCOMPARE(CentreOf(picKovy(window, 0)), QColor(Qt::black));

    QCOMPARE(lblPopis(window, 0)->text(), QStringLiteral("I A"));
    QCOMPARE(lblPopis(window, 0)->pos(), TwipsPoint(495, 135));
    QCOMPARE(lblPopis(window, 15)->text(), QStringLiteral("VIII B"));
    QCOMPARE(lblPopis(window, 15)->pos(), TwipsPoint(4170, 1395));
    QCOMPARE(lblPopis(window, 19)->text(), QStringLiteral("*"));
    QCOMPARE(lblPopis(window, 19)->pos(), TwipsPoint(1770, 3600));
    QCOMPARE(Line1(window, 0)->geometry().topLeft(), TwipsPoint(4590, 1485));
    QCOMPARE(Line1(window, 1)->geometry().topLeft(), TwipsPoint(3735, 1485));
    QCOMPARE(picKovy(window, 0)->geometry(), TwipsRect(5910, 810, 60, 405));
    QCOMPARE(picKovy(window, 7)->geometry(), TwipsRect(7260, 2490, 510, 60));
    QCOMPARE(shpLegenda(window, 3)->geometry(), TwipsRect(90, 4440, 180, 180));
    QCOMPARE(lbLegenda(window, 3)->text(), QStringLiteral("synthetically prepared"));
    QCOMPARE(lbLegenda(window, 3)->geometry(), TwipsRect(330, 4425, 1365, 165));
    QCOMPARE(lbLegenda(window, 1)->text(), QStringLiteral("liquid"));
    QCOMPARE(Named<QMenu>(window, "mnuBarvaM")->title(), QStringLiteral("&Colors"));
    QCOMPARE(mnuBarva(window, 16)->text(), QStringLiteral("&user colors"));
    QCOMPARE(mnuBarva(window, 17)->text(), QStringLiteral("&high contrast"));
    // Ctrl+F6 is bound to the high-contrast item.
    QCOMPARE(mnuBarva(window, 17)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F6));
    // Item 4 is a separator; the tests use items 12 to 15 for schemes 1 to 4, 16 for the user
    // colours and 17 for high contrast.
    QVERIFY(mnuBarva(window, 4)->isSeparator());
    // No item shows a check mark, scheme items included.
    for (int index = 0; index <= 17; ++index)
        QVERIFY(!mnuBarva(window, index)->isCheckable());
}

// One row per button, index 0 to 103: its caption, its corner in twips, and the state fields
// giving its background (the block) and caption colour (the state of matter).
void TableWindowTest::placement_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<ColorField>("background");
    QTest::addColumn<ColorField>("text");
    // The main rows step 450 twips across and 435 down (360, 795, 1230, 1665), except 420 from
    // 1665 to 2085.
    QTest::newRow("0 H") << 0 << "H" << 360 << 360 << ColorField::S << ColorField::Gas;
    QTest::newRow("1 He") << 1 << "He" << 8190 << 360 << ColorField::P << ColorField::Gas;
    QTest::newRow("2 Li") << 2 << "Li" << 360 << 795 << ColorField::S << ColorField::Solid;
    QTest::newRow("3 Be") << 3 << "Be" << 810 << 795 << ColorField::S << ColorField::Solid;
    QTest::newRow("4 B") << 4 << "B" << 5940 << 795 << ColorField::P << ColorField::Solid;
    QTest::newRow("5 C") << 5 << "C" << 6390 << 795 << ColorField::P << ColorField::Solid;
    QTest::newRow("6 N") << 6 << "N" << 6840 << 795 << ColorField::P << ColorField::Gas;
    QTest::newRow("7 O") << 7 << "O" << 7290 << 795 << ColorField::P << ColorField::Gas;
    QTest::newRow("8 F") << 8 << "F" << 7740 << 795 << ColorField::P << ColorField::Gas;
    QTest::newRow("9 Ne") << 9 << "Ne" << 8190 << 795 << ColorField::P << ColorField::Gas;
    QTest::newRow("10 Na") << 10 << "Na" << 360 << 1230 << ColorField::S << ColorField::Solid;
    QTest::newRow("11 Mg") << 11 << "Mg" << 810 << 1230 << ColorField::S << ColorField::Solid;
    QTest::newRow("12 Al") << 12 << "Al" << 5940 << 1230 << ColorField::P << ColorField::Solid;
    QTest::newRow("13 Si") << 13 << "Si" << 6390 << 1230 << ColorField::P << ColorField::Solid;
    QTest::newRow("14 P") << 14 << "P" << 6840 << 1230 << ColorField::P << ColorField::Solid;
    QTest::newRow("15 S") << 15 << "S" << 7290 << 1230 << ColorField::P << ColorField::Solid;
    QTest::newRow("16 Cl") << 16 << "Cl" << 7740 << 1230 << ColorField::P << ColorField::Gas;
    QTest::newRow("17 Ar") << 17 << "Ar" << 8190 << 1230 << ColorField::P << ColorField::Gas;
    QTest::newRow("18 K") << 18 << "K" << 360 << 1665 << ColorField::S << ColorField::Solid;
    QTest::newRow("19 Ca") << 19 << "Ca" << 810 << 1665 << ColorField::S << ColorField::Solid;
    QTest::newRow("20 Sc") << 20 << "Sc" << 1260 << 1665 << ColorField::D << ColorField::Solid;
    QTest::newRow("21 Ti") << 21 << "Ti" << 1890 << 1665 << ColorField::D << ColorField::Solid;
    QTest::newRow("22 V") << 22 << "V" << 2340 << 1665 << ColorField::D << ColorField::Solid;
    QTest::newRow("23 Cr") << 23 << "Cr" << 2790 << 1665 << ColorField::D << ColorField::Solid;
    QTest::newRow("24 Mn") << 24 << "Mn" << 3240 << 1665 << ColorField::D << ColorField::Solid;
    QTest::newRow("25 Fe") << 25 << "Fe" << 3690 << 1665 << ColorField::D << ColorField::Solid;
    QTest::newRow("26 Co") << 26 << "Co" << 4140 << 1665 << ColorField::D << ColorField::Solid;
    QTest::newRow("27 Ni") << 27 << "Ni" << 4590 << 1665 << ColorField::D << ColorField::Solid;
    QTest::newRow("28 Cu") << 28 << "Cu" << 5040 << 1665 << ColorField::D << ColorField::Solid;
    QTest::newRow("29 Zn") << 29 << "Zn" << 5490 << 1665 << ColorField::D << ColorField::Solid;
    QTest::newRow("30 Ga") << 30 << "Ga" << 5940 << 1665 << ColorField::P << ColorField::Solid;
    QTest::newRow("31 Ge") << 31 << "Ge" << 6390 << 1665 << ColorField::P << ColorField::Solid;
    QTest::newRow("32 As") << 32 << "As" << 6840 << 1665 << ColorField::P << ColorField::Solid;
    QTest::newRow("33 Se") << 33 << "Se" << 7290 << 1665 << ColorField::P << ColorField::Solid;
    QTest::newRow("34 Br") << 34 << "Br" << 7740 << 1665 << ColorField::P << ColorField::Liquid;
    QTest::newRow("35 Kr") << 35 << "Kr" << 8190 << 1665 << ColorField::P << ColorField::Gas;
    QTest::newRow("36 Rb") << 36 << "Rb" << 360 << 2085 << ColorField::S << ColorField::Solid;
    QTest::newRow("37 Sr") << 37 << "Sr" << 810 << 2085 << ColorField::S << ColorField::Solid;
    QTest::newRow("38 Y") << 38 << "Y" << 1260 << 2085 << ColorField::D << ColorField::Solid;
    QTest::newRow("39 Zr") << 39 << "Zr" << 1890 << 2085 << ColorField::D << ColorField::Solid;
    QTest::newRow("40 Nb") << 40 << "Nb" << 2340 << 2085 << ColorField::D << ColorField::Solid;
    QTest::newRow("41 Mo") << 41 << "Mo" << 2790 << 2085 << ColorField::D << ColorField::Solid;
    QTest::newRow("42 Tc") << 42 << "Tc" << 3240 << 2085 << ColorField::D << ColorField::Synth;
    QTest::newRow("43 Ru") << 43 << "Ru" << 3690 << 2085 << ColorField::D << ColorField::Solid;
    QTest::newRow("44 Rh") << 44 << "Rh" << 4140 << 2085 << ColorField::D << ColorField::Solid;
    QTest::newRow("45 Pd") << 45 << "Pd" << 4590 << 2085 << ColorField::D << ColorField::Solid;
    QTest::newRow("46 Ag") << 46 << "Ag" << 5040 << 2085 << ColorField::D << ColorField::Solid;
    QTest::newRow("47 Cd") << 47 << "Cd" << 5490 << 2085 << ColorField::D << ColorField::Solid;
    QTest::newRow("48 In") << 48 << "In" << 5940 << 2085 << ColorField::P << ColorField::Solid;
    QTest::newRow("49 Sn") << 49 << "Sn" << 6390 << 2085 << ColorField::P << ColorField::Solid;
    QTest::newRow("50 Sb") << 50 << "Sb" << 6840 << 2085 << ColorField::P << ColorField::Solid;
    QTest::newRow("51 Te") << 51 << "Te" << 7290 << 2085 << ColorField::P << ColorField::Solid;
    QTest::newRow("52 I") << 52 << "I" << 7740 << 2085 << ColorField::P << ColorField::Solid;
    QTest::newRow("53 Xe") << 53 << "Xe" << 8190 << 2085 << ColorField::P << ColorField::Gas;
    QTest::newRow("54 Cs") << 54 << "Cs" << 360 << 2520 << ColorField::S << ColorField::Solid;
    QTest::newRow("55 Ba") << 55 << "Ba" << 810 << 2520 << ColorField::S << ColorField::Solid;
    QTest::newRow("56 La") << 56 << "La" << 1260 << 2520 << ColorField::D << ColorField::Solid;
    // Index 57 leaves the main rows for the first f row at 3585, whose columns step unevenly
    // (1890, 2340, 2775, 3225); index 71 returns to the main row at 2520.
    QTest::newRow("57 Ce") << 57 << "Ce" << 1890 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("58 Pr") << 58 << "Pr" << 2340 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("59 Nd") << 59 << "Nd" << 2775 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("60 Pm") << 60 << "Pm" << 3225 << 3585 << ColorField::F << ColorField::Synth;
    QTest::newRow("61 Sm") << 61 << "Sm" << 3675 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("62 Eu") << 62 << "Eu" << 4125 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("63 Gd") << 63 << "Gd" << 4560 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("64 Tb") << 64 << "Tb" << 5010 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("65 Dy") << 65 << "Dy" << 5460 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("66 Ho") << 66 << "Ho" << 5910 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("67 Er") << 67 << "Er" << 6345 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("68 Tm") << 68 << "Tm" << 6795 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("69 Yb") << 69 << "Yb" << 7245 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("70 Lu") << 70 << "Lu" << 7695 << 3585 << ColorField::F << ColorField::Solid;
    QTest::newRow("71 Hf") << 71 << "Hf" << 1890 << 2520 << ColorField::D << ColorField::Solid;
    QTest::newRow("72 Ta") << 72 << "Ta" << 2340 << 2520 << ColorField::D << ColorField::Solid;
    QTest::newRow("73 W") << 73 << "W" << 2790 << 2520 << ColorField::D << ColorField::Solid;
    QTest::newRow("74 Re") << 74 << "Re" << 3240 << 2520 << ColorField::D << ColorField::Solid;
    QTest::newRow("75 Os") << 75 << "Os" << 3690 << 2520 << ColorField::D << ColorField::Solid;
    QTest::newRow("76 Ir") << 76 << "Ir" << 4140 << 2520 << ColorField::D << ColorField::Solid;
    QTest::newRow("77 Pt") << 77 << "Pt" << 4590 << 2520 << ColorField::D << ColorField::Solid;
    QTest::newRow("78 Au") << 78 << "Au" << 5040 << 2520 << ColorField::D << ColorField::Solid;
    QTest::newRow("79 Hg") << 79 << "Hg" << 5490 << 2520 << ColorField::D << ColorField::Liquid;
    QTest::newRow("80 Tl") << 80 << "Tl" << 5940 << 2520 << ColorField::P << ColorField::Solid;
    QTest::newRow("81 Pb") << 81 << "Pb" << 6390 << 2520 << ColorField::P << ColorField::Solid;
    QTest::newRow("82 Bi") << 82 << "Bi" << 6840 << 2520 << ColorField::P << ColorField::Solid;
    QTest::newRow("83 Po") << 83 << "Po" << 7290 << 2520 << ColorField::P << ColorField::Solid;
    QTest::newRow("84 At") << 84 << "At" << 7740 << 2520 << ColorField::P << ColorField::Solid;
    QTest::newRow("85 Rn") << 85 << "Rn" << 8190 << 2520 << ColorField::P << ColorField::Gas;
    QTest::newRow("86 Fr") << 86 << "Fr" << 360 << 2955 << ColorField::S << ColorField::Solid;
    QTest::newRow("87 Ra") << 87 << "Ra" << 810 << 2955 << ColorField::S << ColorField::Solid;
    QTest::newRow("88 Ac") << 88 << "Ac" << 1260 << 2955 << ColorField::D << ColorField::Solid;
    // Index 89 starts the second f row at 4020, on the same columns as the first.
    QTest::newRow("89 Th") << 89 << "Th" << 1890 << 4020 << ColorField::F << ColorField::Solid;
    QTest::newRow("90 Pa") << 90 << "Pa" << 2340 << 4020 << ColorField::F << ColorField::Solid;
    QTest::newRow("91 U") << 91 << "U" << 2775 << 4020 << ColorField::F << ColorField::Solid;
    QTest::newRow("92 Np") << 92 << "Np" << 3225 << 4020 << ColorField::F << ColorField::Synth;
    QTest::newRow("93 Pu") << 93 << "Pu" << 3675 << 4020 << ColorField::F << ColorField::Synth;
    QTest::newRow("94 Am") << 94 << "Am" << 4125 << 4020 << ColorField::F << ColorField::Synth;
    QTest::newRow("95 Cm") << 95 << "Cm" << 4560 << 4020 << ColorField::F << ColorField::Synth;
    QTest::newRow("96 Bk") << 96 << "Bk" << 5010 << 4020 << ColorField::F << ColorField::Synth;
    QTest::newRow("97 Cf") << 97 << "Cf" << 5460 << 4020 << ColorField::F << ColorField::Synth;
    QTest::newRow("98 Es") << 98 << "Es" << 5910 << 4020 << ColorField::F << ColorField::Synth;
    QTest::newRow("99 Fm") << 99 << "Fm" << 6345 << 4020 << ColorField::F << ColorField::Synth;
    QTest::newRow("100 Md") << 100 << "Md" << 6795 << 4020 << ColorField::F << ColorField::Synth;
    QTest::newRow("101 No") << 101 << "No" << 7245 << 4020 << ColorField::F << ColorField::Synth;
    QTest::newRow("102 Lw") << 102 << "Lw" << 7695 << 4020 << ColorField::F << ColorField::Synth;
    // The last index, 103, sits in the main row 2955 below index 71, in the d block, with a
    // synthetic caption.
    QTest::newRow("103 Ku") << 103 << "Ku" << 1890 << 2955 << ColorField::D << ColorField::Synth;
}

void TableWindowTest::placement() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(ColorField, background);
    QFETCH(ColorField, text);
    // No scheme stored: the load places every button in the colours it finds.
    WriteSetting(SectionProfile, KeyValue, QStringLiteral("0"));
    // With nine distinct values, a button that took the wrong field shows a colour that names it.
    SetDistinctColors(state);
    Open();
    ElementButton* button = cmbElem(window, index);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->text(), ElementString(SymbolKey(index)));
    // Every button is 435 × 420 twips.
    QCOMPARE(button->geometry(), TwipsRect(left, top, 435, 420));
    QCOMPARE(button->BackColor(), ToQColor(FieldValue(state, background)));
    QCOMPARE(button->ForeColor(), ToQColor(FieldValue(state, text)));
    QVERIFY(button->isCheckable() && button->isVisible() && !button->isChecked());
    QCOMPARE(button->font().family(), QStringLiteral("Tahoma"));
    QVERIFY(button->font().bold());
    // The accessible name is the text before the first ';' of the element's record string.
    QCOMPARE(button->accessibleName(), ElementString(RecordKey(index)).section(u';', 0, 0));
    // Symbol, number, the state as the legend names it and the block its face colour shows.
    const auto legend = LegendFields();
    const auto shown = std::size_t(std::find(legend.begin(), legend.end(), text) - legend.begin());
    // A caption field that is no legend field would give an index equal to the size.
    QVERIFY(shown < legend.size());
    QCOMPARE(button->accessibleDescription(), QStringLiteral("%1, atomic number %2, %3, %4-block")
                                                  .arg(caption)
                                                  .arg(index + 1)
                                                  .arg(QString::fromUtf8(LegendCaptions()[shown]))
                                                  .arg(QChar(u"spdf"[int(background)])));
}

// Values hold red in the low byte: 65535 (0x00FFFF) is yellow, 16777215 white, 0 black. High
// contrast's s colour 65535 and gas colour 14680080 (0xE00010) are the yellow and the 0x10, 0x00,
// 0xE0 the settings test sees on H.
void TableWindowTest::schemeColorsShowOnScreen_data() {
    QTest::addColumn<int>("scheme");
    // S, P, D, F, metal, gas, liquid, solid, synthetic
    QTest::addColumn<QList<int>>("colors");
    QTest::newRow("1 gray colors")
        << 1 << QList<int>{16777215, 13619151, 10461087, 7303023, 6250335,
                           7303023,  16777215, 0,        14671839};
    QTest::newRow("2 groups without colors")
        << 2 << QList<int>{9408399, 9408399, 9408399, 9408399, 0, 16776960, 16711680, 128, 65535};
    QTest::newRow("3 pastel") << 3 << QList<int>{12615808, 12615680, 8421376,  32896,  33023,
                                                 16776960, 16711680, 16777215, 8454143};
    QTest::newRow("4 16 colors only")
        << 4 << QList<int>{32896, 128, 8421376, 12632256, 8388608, 16777215, 16776960, 0, 65535};
    QTest::newRow("6 high contrast")
        << 6 << QList<int>{65535, 16761008, 16777200, 10008808, 160, 14680080, 1063008, 0, 5781592};
}

// Starts at scheme 0 so that only the menu item's scheme paints; each colour is then looked for in
// grabbed pixels, not in fields.
void TableWindowTest::schemeColorsShowOnScreen() {
    QFETCH(int, scheme);
    QFETCH(QList<int>, colors);
    WriteSetting(SectionProfile, KeyValue, QStringLiteral("0"));
    Open();
    // Items 12 to 15 give schemes 1 to 4 and item 17 scheme 6; scheme 3 is item 14, as the
    // settings tests use.
    mnuBarva(window, scheme == 6 ? 17 : 11 + scheme)->trigger();
    QCOMPARE(state.SchemeNumber, scheme);
    // Backgrounds of H (s), B (p), Sc (d), Ce (f), sampled inside the bevel.
    const int blockButtons[] = {0, 4, 20, 57};
    for (int block = 0; block < 4; ++block)
        QCOMPARE(PixelOf(cmbElem(window, blockButtons[block]), QPoint(4, 4)),
                 ToQColor(colors[block]));
    // All nine bars take the metal colour.
    for (int bar = 0; bar < 9; ++bar)
        QCOMPARE(CentreOf(picKovy(window, bar)), ToQColor(colors[4]));
    // Captions of Ne (gas), Br (liquid), Na (solid), Tc (synthetic) and the four swatches.
    const int stateButtons[] = {9, 34, 10, 42};
    for (int stateIndex = 0; stateIndex < 4; ++stateIndex) {
        const QColor color = ToQColor(colors[5 + stateIndex]);
        QVERIFY2(ShowsColor(cmbElem(window, stateButtons[stateIndex]), color),
                 qPrintable(color.name()));
        QCOMPARE(CentreOf(shpLegenda(window, stateIndex)), color);
    }
}

// stored is the scheme text, scheme what the load must make of it, and color what every field held
// before the load.
void TableWindowTest::noSchemeAtLoad_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("color"); // every field, as it was before the load
    // A text reads as 0 and −3 is kept as read; none of these applies a scheme.
    QTest::newRow("0, first opening") << "0" << 0 << 0;
    QTest::newRow("text, first opening") << "none" << 0 << 0;
    QTest::newRow("-3, first opening") << "-3" << -3 << 0;
    // A later opening keeps the colours an earlier one left in the state.
    QTest::newRow("0, colours of an earlier opening") << "0" << 0 << 0x3366CC;
}

// Fills every field with one value, loads without a scheme, and expects that value untouched in
// the state and shown on buttons and legend.
void TableWindowTest::noSchemeAtLoad() {
    QFETCH(QString, stored);
    QFETCH(int, scheme);
    QFETCH(int, color);
    WriteSetting(SectionProfile, KeyValue, stored);
    for (ColorField field :
         {ColorField::S, ColorField::P, ColorField::D, ColorField::F, ColorField::Metal,
          ColorField::Gas, ColorField::Liquid, ColorField::Solid, ColorField::Synth})
        FieldRef(state, field) = color;
    Open();
    QCOMPARE(state.SchemeNumber, scheme);
    QCOMPARE(state.ColorGas, color);
    const QColor expected = ToQColor(color);
    QCOMPARE(PixelOf(cmbElem(window, 0), QPoint(4, 4)), expected);
    // Index 103's background (d) and caption (synthetic) both show the value.
    QCOMPARE(PixelOf(cmbElem(window, 103), QPoint(4, 4)), expected);
    QCOMPARE(cmbElem(window, 103)->ForeColor(), expected);
    // Swatch 2 is the solid one.
    QCOMPARE(CentreOf(shpLegenda(window, 2)), expected);
    // The metal line is painted only by a scheme: it keeps its first colour, black.
    QCOMPARE(CentreOf(picKovy(window, 4)), QColor(Qt::black));
}

// item is the Colors entry opening the dialog for field: 0 s, 3 f, 5 metal, 7 gas, 8 liquid, 9
// solid, 10 synthetic. −1 means no button of that kind is checked.
void TableWindowTest::colorPick_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<ColorField>("field");
    QTest::addColumn<int>("changedButton"); // shows the picked colour afterwards
    QTest::addColumn<int>("staleButton");   // not repainted: keeps the colour it showed
    QTest::addColumn<bool>("legendRepainted");
    QTest::addColumn<bool>("keepPreset"); // confirm the preset colour unchanged
    // An s pick repaints every button, as the marker then shown on Sc proves.
    QTest::newRow("s block repaints all buttons") << 0 << ColorField::S << 0 << -1 << true << false;
    QTest::newRow("f block") << 3 << ColorField::F << 89 << -1 << true << false;
    // Only the bars take the metal colour; no button or swatch is repainted, so Na keeps its old
    // background.
    QTest::newRow("metal line only") << 5 << ColorField::Metal << -1 << 10 << false << false;
    // Rn (85) takes the picked gas caption colour, while Na, its fields marked behind the window,
    // is not repainted.
    QTest::newRow("gas repaints gases") << 7 << ColorField::Gas << 85 << 10 << true << false;
    // Hg (79) shows the liquid pick; Tc keeps its old background.
    QTest::newRow("liquid") << 8 << ColorField::Liquid << 79 << 42 << true << false;
    // Na (10) shows the solid pick; H, with ColorS marked behind the window, keeps its background.
    QTest::newRow("solid") << 9 << ColorField::Solid << 10 << 0 << true << false;
    QTest::newRow("synthetic") << 10 << ColorField::Synth << 103 << 10 << true << false;
    // Accepting the unchanged preset still counts as a pick: scheme 5 and the repaint follow, H
    // showing the same gas colour.
    QTest::newRow("preset confirmed still counts")
        << 7 << ColorField::Gas << 0 << 10 << true << true;
}

// Starts from scheme 2, changes fields behind the window, picks through the real dialog, then
// checks the field, the scheme and which buttons, bars and swatch were repainted.
void TableWindowTest::colorPick() {
    QFETCH(int, item);
    QFETCH(ColorField, field);
    QFETCH(int, changedButton);
    QFETCH(int, staleButton);
    QFETCH(bool, legendRepainted);
    QFETCH(bool, keepPreset);
    WriteSetting(SectionProfile, KeyValue, QStringLiteral("2"));
    Open();
    const ColorValue old = FieldValue(state, field);
    // A field changed behind the window's back shows only where something is repainted.
    const QColor staleBefore =
        staleButton >= 0 ? cmbElem(window, staleButton)->BackColor() : QColor();
    // The marker shows only where a repaint reads the fields after the pick. ColorD is always
    // marked; ColorS and ColorSolid only when they are not the picked field, so the dialog's
    // preset stays on the old value.
    const ColorValue marker = 0x123456;
    state.ColorD = marker;
    state.ColorS = field == ColorField::S ? state.ColorS : marker;
    state.ColorSolid = field == ColorField::Solid ? state.ColorSolid : marker;

    // keepPreset confirms the colour the dialog opened with; otherwise 10, 200, 30 is picked.
    const QColor pick = keepPreset ? ToQColor(old) : QColor(10, 200, 30);
    QColor preset;
    AnswerColorDialog(pick, &preset);
    mnuBarva(window, item)->trigger();

    // The dialog opens on the field's current colour.
    QCOMPARE(preset, ToQColor(old));
    QCOMPARE(FieldValue(state, field), ToColorValue(pick));
    // Any accepted pick, even of the same colour, switches to scheme 5, the user colours.
    QCOMPARE(state.SchemeNumber, 5);
    if (field == ColorField::Metal)
        QCOMPARE(CentreOf(picKovy(window, 8)), pick);
    if (changedButton >= 0) {
        ElementButton* button = cmbElem(window, changedButton);
        const bool block = field == ColorField::S || field == ColorField::F;
        // Block fields set backgrounds, the others caption colours.
        QCOMPARE(block ? button->BackColor() : button->ForeColor(), pick);
    }
    if (staleButton >= 0)
        QCOMPARE(cmbElem(window, staleButton)->BackColor(), staleBefore);
    const bool blockPick = field == ColorField::S || field == ColorField::F;
    // A block pick repaints all buttons, so Sc shows the marked ColorD.
    if (blockPick)
        QCOMPARE(cmbElem(window, 20)->BackColor(), ToQColor(marker));
    // Swatch 2 shows the state's solid colour, marker or pick, only if the legend was repainted.
    QCOMPARE(CentreOf(shpLegenda(window, 2)) == ToQColor(state.ColorSolid), legendRepainted);
}

// Three cancelled dialogs (s, metal, gas) must change no field, no scheme and no pixel.
void TableWindowTest::cancelledPickChangesNothing() {
    WriteSetting(SectionProfile, KeyValue, QStringLiteral("2"));
    Open();
    window->setFocus();
    const QImage before = window->grab().toImage();
    const TableState kept = state;
    for (int item : {0, 5, 7}) {
        QColor preset;
        AnswerColorDialog(QColor(), &preset);
        mnuBarva(window, item)->trigger();
        // Even a cancelled dialog opened on a preset.
        QVERIFY(preset.isValid());
    }
    QCOMPARE(state.SchemeNumber, 2);
    QCOMPARE(state.ColorS, kept.ColorS);
    QCOMPARE(state.ColorMetal, kept.ColorMetal);
    QCOMPARE(state.ColorGas, kept.ColorGas);
    // Focus moves with the dialog; the focus rectangle is not a colour.
    window->setFocus();
    QCOMPARE(window->grab().toImage(), before);
}

// A key on a focused button reaches the window's preview, which emits keyPreviewed, before the
// button's own event filter sees it.
void TableWindowTest::keyPreviewComesFirst() {
    Open();
    QStringList order;
    connect(window, &frmPerTable::keyPreviewed, this,
            [&order](const QString& text) { order << "window " + text; });
    // Records each key press the button receives and returns false, so the key goes on as usual.
    struct ButtonWatch : QObject {
        QStringList* order;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress)
                order->append(QStringLiteral("button"));
            return false;
        }
    } watch;
    watch.order = &order;
    ElementButton* button = cmbElem(window, 5);
    button->installEventFilter(&watch);
    window->activateWindow();
    button->setFocus();
    // Keys reach the focused widget only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(button, Qt::Key_5, Qt::NoModifier);
    QCOMPARE(order, (QStringList{"window 5", "button"}));
}

// What goes into the calculator's formula is said by a signal, clicked or typed.
void TableWindowTest::formulaTextsAreSaid() {
    // A click on Na says its symbol; of the typed keys only 5 and the comma are said, a and X are
    // not.
    Open();
    QStringList said;
    QList<bool> buttonSet;
    // Records the button's checked state at the moment each text is said.
    connect(window, &frmPerTable::formulaTyped, this, [&](const QString& text) {
        said << text;
        buttonSet << cmbElem(window, 10)->isChecked();
    });
    QTest::mouseClick(cmbElem(window, 10), Qt::LeftButton);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    cmbElem(window, 10)->setFocus();
    // Each key is sent with its text, since what is said is that text.
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_5, "5"}, {Qt::Key_A, "a"}, {Qt::Key_Comma, ","}, {Qt::Key_X, "X"}};
    for (const auto& [key, text] : keys)
        QTest::sendKeyEvent(QTest::Click, cmbElem(window, 10), key, QString::fromLatin1(text),
                            Qt::NoModifier);
    QCOMPARE(said, (QStringList{"Na", "5", ","}));
    // The button is clear again, its nested click over, before the symbol is said.
    QCOMPARE(buttonSet, QList<bool>(3, false));
}

// Docking and undocking are said by signals: the calculator's corner in twips, and the release.
void TableWindowTest::dockingIsSaid() {
    // The docking state is stored before the window is made, and the spies connect before Load, so
    // the load's own signals are counted.
    WriteSetting(SectionProfile, KeyInTable, QStringLiteral("1"));
    window = new frmPerTable(state);
    QSignalSpy docked(window.data(), &frmPerTable::dockRequested);
    QSignalSpy undocked(window.data(), &frmPerTable::undockRequested);
    window->Load();
    // Docked at the load from the empty store's place, 510, 510, and once more by the toggle's
    // nested click, to the same place.
    QCOMPARE(docked.size(), 2);
    // The corner is the window's place plus 1315, 440 twips: 510 + 1315 = 1825 and 510 + 440 =
    // 950, the same offset the last check uses.
    QCOMPARE(docked.at(0).at(0).toPoint(), QPoint(1825, 950));
    QCOMPARE(docked.at(1).at(0).toPoint(), QPoint(1825, 950));
    QVERIFY(undocked.isEmpty());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The first click undocks without docking again.
    QTest::mouseClick(chkOnTop(window), Qt::LeftButton);
    QCOMPARE(undocked.size(), 1);
    QCOMPARE(docked.size(), 2);
    // The window is moved to 1200, 300 twips, from which the next docked corner is counted.
    window->move(TwipsPoint(1200, 300));
    QTest::mouseClick(chkOnTop(window), Qt::LeftButton);
    QCOMPARE(docked.size(), 3); // a click docks once
    // 1200 + 1315 = 2515 and 300 + 440 = 740.
    QCOMPARE(docked.at(2).at(0).toPoint(), QPoint(1200 + 1315, 300 + 440));
    QCOMPARE(undocked.size(), 1);
}

TESSARO_GUI_TEST_MAIN(TableWindowTest)
#include "table_window_test.moc"

#pragma once

// The periodic table window. frmPerTable shows the 104 ElementButtons placed from TableLayout,
// the group labels, the metal line and the legend; its colours come from TableState through
// ColorSchemes and the Colors menu (ColorMenu); InfoPanel and CrystalLegend show the element
// data of ElementStrings. The app's TableHost creates it for the calculator window frmTessaro,
// calls Load() and show(), and closes it, which saves its settings; the TableState it is given
// outlives it. Clicks and typed digits are appended to the calculator's formula; chkOnTop docks
// the calculator over the info panel (Docking, basAPI); ElementMenu exports an element's data.

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include "table/CrystalLegend.h"
#include "table/ElementButton.h"
#include "table/ElementMenu.h"
#include "table/InfoPanel.h"
#include "table/TableLayout.h"
#include "table/TableState.h"

class QColorDialog;
class QKeyEvent;
class QMouseEvent;
class QPushButton;

namespace tessaro {

class frmTessaro;

/// The periodic table window.
class frmPerTable : public QMainWindow {
    Q_OBJECT
public:
    /// Builds the window face with cmbElem(0); state holds the run-long fields and must
    /// outlive the window, calculator (may be null) receives the input. The window deletes
    /// itself when closed.
    explicit frmPerTable(TableState& state, frmTessaro* calculator = nullptr,
                         QWidget* parent = nullptr);

    /// Loads the window: icon, the other 103 buttons, its settings and colour scheme, the info
    /// panel showing hydrogen and the legend pictures. Call once, before showing it.
    void Load();

    /// Captions, places and colours cmbElem(index) from the placement table, then repaints
    /// the legend; an index outside 0 to 103 only repaints the legend.
    void PlaceElement(int index);
    /// Paints the four legend swatches in the gas, liquid, solid and synthetic colours.
    void PaintLegend();
    /// Sets the nine colours from scheme 1 to 6 (other numbers keep them), places all 104
    /// buttons and paints the metal line. SchemeNumber is left to the caller.
    void ApplyColorScheme(int scheme);
    /// Paints the nine metal-line bars in colour.
    void PaintMetalLine(ColorValue colour);
    /// Carries out Colors menu item index (0 to 17), the colour dialog included.
    void mnuBarva_Click(int index);

    /// Fills the info panel with the record of element (ElementIndex) and its crystal picture.
    void ShowElementInfo(int element);
    /// Puts the nine structure pictures into the crystal legend.
    void LoadCrystalPictures();
    /// Chooses Info menu item index (0 element info, 1 crystal structures): flips its check mark
    /// and shows or hides its panel to match.
    void mnuE_Info_Click(int index);
    /// Click on imgPicture(index): 10 closes the info panel, 9 the legend, 0 to 8 do nothing.
    void imgPicture_Click(int index);
    /// Click on the info panel's crystal picture: shows the legend and checks its menu item.
    void imgPictureS_Click();

    /// Pointer move over cmbElem(index): the first move focuses the button, activates the
    /// window and shows the element's info; further moves over the same button do nothing.
    void cmbElem_MouseMove(int index);
    /// Click event of cmbElem(index): a set button is cleared again and the element's symbol
    /// appended to the calculator's formula.
    void cmbElem_Click(int index);
    /// Mouse button down on cmbElem(index): the right button opens the element menu on it.
    void cmbElem_MouseDown(int index, Qt::MouseButton button, const QPoint& globalPos);
    /// Key press on focused cmbElem(index): the arrows move the focus through the table as drawn,
    /// Shift+F10 and the Menu key open the element menu on it. True when the key was used.
    bool cmbElem_KeyDown(int index, const QKeyEvent& key);
    /// cmbElem(index) got the focus: the info panel shows its element, as a hover does, unless
    /// the focus only came back with the window or from a menu.
    void cmbElem_GotFocus(int index, Qt::FocusReason reason);
    /// Opens the element menu for element index at its button, from the keyboard: its first
    /// item is the active one.
    void OpenElementMenu(int index);
    /// Pointer move over the window's background: no element is hovered any more.
    void Form_MouseMove();
    /// Pointer move over metal-line bar picKovy(index): no element is hovered any more.
    void picKovy_MouseMove(int index);
    /// A key press previewed by the window: digits, ",", "." and "x" are appended to the
    /// calculator's formula; the focused control still gets the key. Chords with Alt, Ctrl or
    /// Meta are not previewed.
    void Form_KeyPress(const QString& text);

    /// Docks the calculator window over the info panel and keeps it on top; sets the toggle,
    /// whose nested click docks once more to the same place.
    void DockCalculator();
    /// Makes the calculator an ordinary window again where it stands.
    void UndockCalculator();
    /// Click event of chkOnTop: set docks, unset undocks.
    void chkOnTop_Click();

    /// Reads the table's settings: place (beside the calculator while none is stored), scheme
    /// number, panels, docking state, colour scheme.
    void LoadTableSettings();
    /// Writes the table's settings: place unless minimized, scheme, panels, docking state, and
    /// the user colours when SchemeNumber means them (5, or above 6).
    void SaveTableSettings();

    /// The run-long fields this window works on.
    TableState& State() const { return state_; }
    /// The client area, the parent of every control on the table face.
    QWidget* Face() const { return face_; }

    /// Element button cmbElem(index); nullptr when it does not exist (yet).
    ElementButton* cmbElem(int index) const;
    /// Group label lblPopis(index), 0 to 19.
    QLabel* lblPopis(int index) const;
    /// Line Line1(index), 0 or 1, beside the "VIII B" label.
    QFrame* Line1(int index) const;
    /// Metal-line bar picKovy(index), 0 to 8.
    QWidget* picKovy(int index) const;
    /// Legend swatch shpLegenda(index), 0 to 3.
    QFrame* shpLegenda(int index) const;
    /// Legend label lbLegenda(index), 0 to 3.
    QLabel* lbLegenda(int index) const;
    /// Info label lblEl_Info(index): 0 to 11 values, 12 to 20 legend names, 200 to 211 captions.
    QLabel* lblEl_Info(int index) const;
    /// Image imgPicture(index): 0 to 8 legend pictures, 9 and 10 the close marks.
    ClickableImage* imgPicture(int index) const;
    /// The shown element's crystal picture.
    ClickableImage* imgPictureS() const { return fraEl_Info->PictureS(); }
    /// Colors menu item mnuBarva(index), 0 to 17, separators included.
    QAction* mnuBarva(int index) const;
    /// Info menu item mnuE_Info(index), 0 or 1.
    QAction* mnuE_Info(int index) const;

    InfoPanel* fraEl_Info = nullptr;     // element info panel
    CrystalLegend* fraSymbols = nullptr; // crystal-structure legend
    QMenu* mnuBarvaM = nullptr;          // the Colors menu
    QMenu* mnuInfo = nullptr;            // the Info menu
    QColorDialog* codDialog = nullptr;   // colour dialog of the Colors menu
    ElementMenu* mnuElement = nullptr;   // "&Element" pop-up menu of an element button
    QPushButton* chkOnTop = nullptr;     // docking toggle: calculator window on top

signals:
    /// A key press in the window, seen before the control that has the focus gets it.
    void keyPreviewed(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ElementButton* MakeElementButton();
    void AddElementButton(ElementButton* button);
    void AppendToFormula(const QString& text);
    void HandleMouseMove(QWidget* widget, const QMouseEvent& event);
    void BuildFace();
    void BuildMenus();
    void RepaintField(ColorField field);

    TableState& state_;
    QPointer<frmTessaro> calculator_; // the calculator window the table writes into and docks
    QWidget* face_ = nullptr;
    QList<ElementButton*> buttons_; // cmbElem(0) to cmbElem(103)
    QList<QLabel*> groupLabels_;    // lblPopis(0) to lblPopis(19)
    QList<QFrame*> lines_;          // Line1(0) and Line1(1)
    QList<QWidget*> metalBars_;     // picKovy(0) to picKovy(8)
    QList<QFrame*> swatches_;       // shpLegenda(0) to shpLegenda(3)
    QList<QLabel*> legendLabels_;   // lbLegenda(0) to lbLegenda(3)
    QList<QAction*> colorItems_;    // mnuBarva(0) to mnuBarva(17)
    QList<QAction*> infoItems_;     // mnuE_Info(0) and mnuE_Info(1)
};

} // namespace tessaro

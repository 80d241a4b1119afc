#pragma once

// The periodic table window. frmPerTable shows the 104 ElementButtons placed from TableLayout on
// its TableFace, which holds the group labels, the metal line and the legend; its colours come from
// TableState through ColorSchemes and the Colors menu (ColorMenu); InfoPanel and CrystalLegend show
// the element data of ElementStrings; TableSettings reads and writes its keys. The app's TableHost
// creates it for the calculator window, calls Load() and show(), and closes it, which saves its
// settings; the TableState it is given outlives it. The window says what the calculator is to do (a
// text for the formula, docking at a place, undocking) and TableHost carries it out; chkOnTop docks
// the calculator over the info panel (Docking); ElementMenu exports an element's data. FindBar,
// opened by F3, finds an element by symbol, number or name (ElementSearch) and focuses its button.

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include "table/CrystalLegend.h"
#include "table/ElementButton.h"
#include "table/ElementMenu.h"
#include "table/FindBar.h"
#include "table/InfoPanel.h"
#include "table/TableFace.h"
#include "table/TableLayout.h"
#include "table/TableState.h"

class QColorDialog;
class QPushButton;

namespace tessaro {

/// The periodic table window.
class frmPerTable : public QMainWindow {
    Q_OBJECT
public:
    /// Builds the window face with cmbElem(0); state holds the run-long fields and must outlive
    /// the window. While no place of its own is stored, the window opens beside companion (the
    /// calculator; may be null). The window deletes itself when closed.
    explicit frmPerTable(TableState& state, QWidget* companion = nullptr,
                         QWidget* parent = nullptr);

    /// Loads the window: icon, the other 103 buttons, its settings and colour scheme, the info
    /// panel showing hydrogen and the legend pictures. Call once, before showing it.
    void Load();

signals:
    /// A key press in the window, seen before the control that has the focus gets it.
    void keyPreviewed(const QString& text);
    /// Text for the end of the calculator's formula: a clicked element's symbol, a typed digit
    /// or mark. Connected directly, the formula's change handling runs before this returns.
    void formulaTyped(const QString& text);
    /// Docking: the calculator window's outer top-left corner goes to corner (twips) and the
    /// calculator is kept on top of other windows.
    void dockRequested(const QPoint& corner);
    /// Undocking: the calculator is an ordinary window again, where it stands.
    void undockRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFace();
    void BuildMenus();
    void AddElementButton();

    // Captions, places, colours and names cmbElem(index), then repaints the legend swatches.
    void PlaceElement(int index);
    // Scheme 1 to 6 into the nine colours (other numbers keep them), every button, the metal line.
    void ApplyColorScheme(int scheme);
    void RepaintField(ColorField field);
    void mnuBarva_Click(int index);

    // Close marks (10 the info panel's, 9 the legend's) and the crystal picture, which shows the
    // legend; the Info menu's check marks follow.
    void imgPicture_Click(int index);
    void imgPictureS_Click();

    // What the element buttons, the background and the key preview report.
    void cmbElem_MouseMove(int index);
    void cmbElem_Click(int index);
    void cmbElem_MouseDown(int index, const QPoint& globalPos);
    void cmbElem_Step(int index, GridStep step);
    void cmbElem_GotFocus(int index, Qt::FocusReason reason);
    void OpenElementMenu(int index);
    void Form_MouseMove();
    void Form_KeyPress(const QString& text);

    // The find field: F3 opens it, each match gets the focus, Escape closes it.
    void OpenFind();
    void ShowFound(int index);
    void CloseFind();
    bool TypingInFind(const QWidget* target) const;

    // Docking through chkOnTop, and the table's keys (TableSettings) at load and close.
    void DockCalculator();
    void UndockCalculator();
    void chkOnTop_Click();
    void LoadTableSettings();
    void SaveTableSettings();

    TableState& state_;
    QPointer<QWidget> companion_;        // the window the table first opens beside
    TableFace* face_ = nullptr;          // the client area, parent of every control on it
    QList<ElementButton*> buttons_;      // cmbElem(0) to cmbElem(103)
    QList<QAction*> infoItems_;          // mnuE_Info(0) and mnuE_Info(1)
    InfoPanel* fraEl_Info = nullptr;     // element info panel
    CrystalLegend* fraSymbols = nullptr; // crystal-structure legend
    QColorDialog* codDialog = nullptr;   // colour dialog of the Colors menu
    ElementMenu* mnuElement = nullptr;   // "&Element" pop-up menu of an element button
    QPushButton* chkOnTop = nullptr;     // docking toggle: calculator window on top
    FindBar* fraFind = nullptr;          // find field, hidden until F3
    QPointer<QWidget> focusBeforeFind_;  // where the focus was when the find field opened
    int lastFound_ = -1;                 // the element the find field showed last, or -1
};

} // namespace tessaro

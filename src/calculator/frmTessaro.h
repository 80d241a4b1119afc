#pragma once

// The calculator window. frmTessaro owns the formula box (FormulaBox), the result box and the
// picture buttons (PictureButton). The box draws its counts as subscripts itself (FormulaLine);
// once FormatArmed, every change of the formula runs in automatic mode the calculation
// (FormulaText's CalculationFor: one evaluation by the engine, with the classic or the standard
// weight table, gives the result box's mass or "input error" and its tool tip, the composition or
// why and where the formula failed). The box keeps the steps of its text that undo takes back
// (FormulaHistory). The app's TableHost appends the periodic table's input to the formula and docks
// the window through the public methods; its DetailsHost opens the formula details window and hands
// it every change of the formula and of the weight table.

#include "engine/WeightEntries.h"

#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;

namespace tessaro {

class FormulaBox;
class PictureButton;

class frmTessaro : public QMainWindow {
    Q_OBJECT
public:
    explicit frmTessaro(QWidget* parent = nullptr);

    /// The load sequence: arms the formatting, restores the place, the weight table and the
    /// automatic mode.
    void Load();

    /// The plain text of the formula box.
    QString FormulaText() const;
    /// Replaces the formula, cut to the box's maximum length, as one step to undo; the change
    /// handling runs to its end before this returns.
    void SetFormulaText(const QString& text);
    /// Appends text at the end of the formula, wherever the caret stands.
    void AppendToFormula(const QString& text);

    /// The window's outer top-left corner on the screen, in twips.
    QPoint CornerTwips() const;
    /// Moves the window's outer left edge to the given twips.
    void SetLeftTwips(int twips);
    /// Moves the window's outer top edge to the given twips.
    void SetTopTwips(int twips);

    /// True while automatic mode is on.
    bool AutoCalc() const { return autoCalc_; }
    /// The weight table of the calculations.
    basTestChem::WeightSet Weights() const { return weights_; }

    /// Puts the caret of a text control at 0 and selects its whole text.
    void FocusMe(QWidget* ctlName);

signals:
    /// "&Show Table" was chosen: the table window loads if needed and shows.
    void showTableRequested();
    /// "Formula &details" was chosen: the details window loads if needed and shows.
    void detailsRequested();
    /// The formula box's text changed (after its formatting), in any mode.
    void formulaChanged(const QString& formula);
    /// Another weight table was chosen, in any mode.
    void weightsChanged();
    /// First step of the unload: a loaded table window must unload now.
    void unloading();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(QWidget* surface);
    void BuildMenus();

    void rtbVzorec_Change();
    void rtbVzorec_PointerMoved();
    void mnuAutoCalc_Triggered(bool checked);
    void mnuStandard_Triggered(bool checked);
    void mnuExit_Click();
    void mnuBasic_Click();
    void mnuAbout_Click();

    void Calculate();
    void Clear();
    void SwitchAutoCalc(bool itemChecked);
    void ResetButtonPictures();

    QWidget* surface_;       // the window's inner area below the menu bar
    QFrame* Frame1;          // frame holding every control
    FormulaBox* rtbVzorec;   // formula box
    PictureButton* Command1; // calculate button
    QLabel* Label2;          // "MW:" before the result
    QLineEdit* txtMW;        // result box
    QLabel* Label1;          // unit "g . mol"
    QLabel* Label3;          // the unit's raised exponent "-1"
    PictureButton* Command2; // clear button
    QLabel* imgIkona;        // decorative picture
    QMenu* mnuOptions;       // "&Actions" menu
    QAction* mnuClear;       // clear
    QAction* mnuCalculate;   // calculate
    QAction* mnuTable;       // show the table
    QAction* mnuDetails;     // show the formula details
    QAction* mnuAutoCalc;    // automatic mode, checked while on
    QAction* mnuStandard;    // standard atomic weights, checked while chosen
    QAction* mnuExit;        // the exit question
    QMenu* mnuFormula;       // hidden "&Edit" menu
    QAction* mnuFCut;        // inactive cut item
    QAction* mnuFCopy;       // inactive copy item
    QAction* mnuFPaste;      // inactive paste item
    QMenu* mnuHelp;          // "&Help" menu
    QAction* mnuBasic;       // help window
    QAction* mnuAbout;       // About window
    bool autoCalc_ = false;  // automatic mode
    // weight table of the calculations
    basTestChem::WeightSet weights_ = basTestChem::WeightSet::Classic;
    bool weightsStored_ = false; // the store held a choice of table when the window loaded
};

} // namespace tessaro

#pragma once

// The formula details window. frmDetails follows the calculator's formula and weight table as the
// app's DetailsHost hands them over (every change, whatever the automatic mode): DetailsFor
// evaluates the formula once for the molar mass and the composition rows, and the amount row
// computes moles from grams or grams from moles by the engine's amount rules (AmountText),
// keeping the field typed last. The composition
// copies as tab-separated text (CompositionTsv). Below it, "Isotope pattern" opens the
// IsotopeSection with the masses and the pattern of the same formula. Its place is stored under
// DLeft and DTop.

#include "calculator/AmountText.h"
#include "calculator/DetailsText.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace tessaro {

class IsotopeSection;

class frmDetails : public QMainWindow {
    Q_OBJECT
public:
    /// Builds the window; while no place of its own is stored it opens beside companion (the
    /// calculator; may be null). The window deletes itself when closed.
    explicit frmDetails(QWidget* companion = nullptr);

    /// Places the window: at its stored place, kept on the screens, else beside the companion.
    /// Call once, before showing it.
    void Load();

    /// Shows the details of formula (the calculator's text) by the weight table given; the amount
    /// typed last stays and the other one is computed again.
    void SetFormula(const QString& formula,
                    basTestChem::WeightSet weights = basTestChem::WeightSet::Classic);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls(QWidget* surface);
    void ShowRows(const QList<CompositionRow>& rows);
    void ShowAmounts();
    void txtMass_Edited();
    void txtMoles_Edited();
    void CopyComposition();
    void ShowIsotopes(bool shown);
    QStringList Heading() const;

    QPointer<QWidget> companion_; // the window the details first open beside
    QLineEdit* txtFormula;        // the formula shown, read-only
    QLineEdit* txtMolarMass;      // molar mass as the result box shows it
    QLineEdit* txtMass;           // mass in grams
    QLineEdit* txtMoles;          // amount of substance in moles
    QTableWidget* grdComposition; // one row per element, then the total
    QMenu* mnuComposition;        // the table's context menu
    QAction* mnuCopy;             // its "&Copy" item, Ctrl+C in the table
    QToolButton* cmdIsotopes;     // opens and closes the isotope section
    IsotopeSection* isotopes;     // the isotope pattern, hidden until opened
    QPushButton* cmdCopy;         // copy button
    QPushButton* cmdClose;        // close button
    QString formula_;             // the formula the window shows
    basTestChem::WeightSet weights_ = basTestChem::WeightSet::Classic; // and its weight table
    FormulaDetails details_; // what it shows for that formula
    bool shown_ = false;     // whether any formula was shown yet
    basTestChem::Amount::Unit typed_ = basTestChem::Amount::Unit::Grams; // the field typed last
    bool showingAmount_ = false; // while the window writes the other amount field
    int closedHeight_ = 0;       // the window's height before the isotope section opened
};

} // namespace tessaro

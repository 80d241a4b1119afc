#pragma once

// The isotope section of the formula details window: the monoisotopic and nominal masses, the
// pattern as a stick plot (IsotopePlot) and as a table of peaks, kept in step, at unit resolution
// or as the fine structure. The peaks copy as tab-separated text and the plot saves as a PNG
// picture. A formula without a pattern shows why instead. The pattern is computed only while the
// section is shown.

#include "calculator/IsotopeText.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace tessaro {

class IsotopePlot;

class IsotopeSection : public QWidget {
    Q_OBJECT
public:
    explicit IsotopeSection(QWidget* parent = nullptr);

    /// Follows formula (the calculator's text); shown at once, or when the section is shown.
    void SetFormula(const QString& formula);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ShowPattern();
    void ShowPeak(int index);
    void CopyPeaks();
    void SavePlot();
    QStringList Heading() const;

    QLineEdit* txtMonoisotopic; // monoisotopic mass, read-only
    QLineEdit* txtNominal;      // nominal mass, read-only
    QLabel* lblNoPattern;       // why the formula has no pattern
    IsotopePlot* picPattern;    // the stick plot
    QTableWidget* grdPeaks;     // one row per peak: m/z and relative intensity
    QLabel* lblPeak;            // the selected peak's numbers
    QCheckBox* chkFine;         // fine structure instead of unit resolution
    QPushButton* cmdSavePlot;   // saves the plot as a picture
    QMenu* mnuPeaks;            // context menu of the table and the plot
    QAction* mnuCopyPeaks;      // its "&Copy" item, Ctrl+C in the table
    QAction* mnuSavePlot;       // its "Save plot" item
    QString formula_;           // the formula followed
    bool stale_ = true;         // whether the shown pattern is not formula_'s
    IsotopeDetails details_;    // what the section shows
};

} // namespace tessaro

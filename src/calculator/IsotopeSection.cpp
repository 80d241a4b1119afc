/*
 * Builds the isotope section and keeps its controls filled from one IsotopeDetails, details_.
 * SetFormula records the formula and marks stale_; ShowPattern computes the pattern at once if the
 * section is not hidden, otherwise showEvent does it later. ShowPattern fills the mass boxes, the
 * table rows and the plot, in that order. The plot's peakSelected signal reaches ShowPeak, which
 * moves the table's current row, and the table's currentCellChanged signal sends its row back to
 * the plot. CopyPeaks and SavePlot read details_ and the plot, so they use the last pattern
 * computed, not the latest formula.
 */
#include "calculator/IsotopeSection.h"

#include "calculator/DetailsText.h"
#include "calculator/IsotopePlot.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>

#include <algorithm>

namespace tessaro {
namespace {

// The column captions of the peaks, in column order.
constexpr const char* ColumnCaptions[] = {
    QT_TRANSLATE_NOOP("tessaro::IsotopeSection", "m/z"),
    QT_TRANSLATE_NOOP("tessaro::IsotopeSection", "Relative intensity (%)"),
};
// Derived from the captions. ShowPattern indexes PeakRow::Fields() by column up to this count, so
// the captions and Fields() must stay the same length.
constexpr int ColumnCount = int(std::size(ColumnCaptions));

// The saved picture has twice the plot's pixels, sharp enough for print.
constexpr qreal PictureScale = 2.0;

// Read-only, so the mass can be selected and copied but not typed over.
QLineEdit* MassBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// A file name from the formula's letters and digits, "pattern" for a formula without any.
QString PictureName(const QString& formula) {
    // Keeps only ASCII letters and digits: "C6H12O6" gives "C6H12O6.png", "(CH3)2CO" gives
    // "CH32CO.png". A formula made only of other characters gives "pattern.png".
    QString name;
    for (const QChar character : formula)
        if (character.isLetterOrNumber() && character.unicode() < 128)
            name += character;
    return (name.isEmpty() ? QStringLiteral("pattern") : name) + QStringLiteral(".png");
}

} // namespace

IsotopeSection::IsotopeSection(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("isotopeSection"));
    // BuildControls ends with ShowPattern on the empty formula_. The section therefore starts with
    // no pattern, its plot hidden and its actions disabled.
    BuildControls();
}

void IsotopeSection::BuildControls() {
    txtMonoisotopic = MassBox("txtMonoisotopic", this);
    txtNominal = MassBox("txtNominal", this);
    lblNoPattern = new QLabel(this);
    lblNoPattern->setObjectName(QStringLiteral("lblNoPattern"));
    lblNoPattern->setWordWrap(true);
    lblNoPattern->hide();
    picPattern = new IsotopePlot(this);

    // No rows yet; ShowPattern sets the row count for each pattern.
    grdPeaks = new QTableWidget(0, ColumnCount, this);
    grdPeaks->setObjectName(QStringLiteral("grdPeaks"));
    grdPeaks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPeaks->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPeaks->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab leaves the table for the next control in the tab order instead of moving between cells.
    grdPeaks->setTabKeyNavigation(false);
    grdPeaks->verticalHeader()->hide();
    grdPeaks->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdPeaks->setWordWrap(false);
    // The labels create the header items that the alignment loop below reads, and they fix the
    // column widths measured at the minimum width.
    grdPeaks->setHorizontalHeaderLabels(Heading());
    grdPeaks->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int column = 0; column < ColumnCount; ++column)
        grdPeaks->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdPeaks->setAccessibleName(tr("isotope peaks"));
    // With no rows, the header length is the width of the captions alone. The scroll bar's width
    // is added so that a vertical scroll bar appearing later does not cover a column.
    grdPeaks->setMinimumWidth(grdPeaks->horizontalHeader()->length() +
                              grdPeaks->verticalScrollBar()->sizeHint().width() +
                              2 * grdPeaks->frameWidth());
    grdPeaks->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);

    lblPeak = new QLabel(this);
    lblPeak->setObjectName(QStringLiteral("lblPeak"));
    chkFine = new QCheckBox(tr("Fin&e structure"), this);
    chkFine->setObjectName(QStringLiteral("chkFine"));
    cmdSavePlot = new QPushButton(tr("Save plo&t..."), this);
    cmdSavePlot->setObjectName(QStringLiteral("cmdSavePlot"));

    // Added to both the table and the plot. With a widget shortcut, Ctrl+C fires only while one of
    // those two widgets has the focus.
    mnuCopyPeaks = new QAction(tr("&Copy"), grdPeaks);
    mnuCopyPeaks->setObjectName(QStringLiteral("mnuCopyPeaks"));
    mnuCopyPeaks->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies the peaks while the table or the plot has the focus.
    mnuCopyPeaks->setShortcutContext(Qt::WidgetShortcut);
    grdPeaks->addAction(mnuCopyPeaks);
    picPattern->addAction(mnuCopyPeaks);
    mnuSavePlot = new QAction(tr("Save plo&t..."), this);
    mnuSavePlot->setObjectName(QStringLiteral("mnuSavePlot"));
    // One context menu for the table and the plot, from the pointer, Shift+F10 or the Menu key.
    mnuPeaks = new QMenu(this);
    mnuPeaks->setObjectName(QStringLiteral("mnuPeaks"));
    mnuPeaks->addAction(mnuCopyPeaks);
    mnuPeaks->addAction(mnuSavePlot);
    // A scroll area reports its context menu position in its viewport's coordinates, so the table
    // maps from its viewport while the plot maps from itself.
    for (QWidget* owner : {static_cast<QWidget*>(grdPeaks), static_cast<QWidget*>(picPattern)}) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        QWidget* area = owner == grdPeaks ? grdPeaks->viewport() : owner;
        connect(owner, &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint& at) { mnuPeaks->popup(area->mapToGlobal(at)); });
    }

    auto* monoLabel = new QLabel(tr("Mo&noisotopic mass:"), this);
    monoLabel->setBuddy(txtMonoisotopic);
    auto* nominalLabel = new QLabel(tr("Nomina&l mass:"), this);
    nominalLabel->setBuddy(txtNominal);
    auto* peaksLabel = new QLabel(tr("&Peaks:"), this);
    peaksLabel->setBuddy(grdPeaks);
    // The "Da" labels beside the boxes are not their buddies, so the unit is also given as each
    // box's accessible description.
    const QString dalton = tr("Da");
    txtMonoisotopic->setAccessibleDescription(dalton);
    txtNominal->setAccessibleDescription(dalton);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(monoLabel, 0, 0);
    grid->addWidget(txtMonoisotopic, 0, 1);
    grid->addWidget(new QLabel(dalton, this), 0, 2);
    grid->addWidget(nominalLabel, 1, 0);
    grid->addWidget(txtNominal, 1, 1);
    grid->addWidget(new QLabel(dalton, this), 1, 2);
    // The table takes column 3 from row 1 to row 3, beside the plot, with "Peaks:" above it in row
    // 0. The text rows span all four columns. Row 3 and column 1 take the spare room.
    grid->addWidget(lblNoPattern, 2, 0, 1, 4);
    grid->addWidget(peaksLabel, 0, 3, Qt::AlignBottom);
    grid->addWidget(picPattern, 3, 0, 1, 3);
    grid->addWidget(grdPeaks, 1, 3, 3, 1);
    grid->addWidget(lblPeak, 4, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkFine);
    buttons->addStretch();
    buttons->addWidget(cmdSavePlot);
    grid->addLayout(buttons, 5, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    setTabOrder(txtMonoisotopic, txtNominal);
    setTabOrder(txtNominal, picPattern);
    setTabOrder(picPattern, grdPeaks);
    setTabOrder(grdPeaks, chkFine);
    setTabOrder(chkFine, cmdSavePlot);

    // Plot and table follow each other. The table's lambda takes only the row from
    // currentCellChanged. ShowPeak blocks the table's signals while it moves the row, so the
    // change is not sent back to the plot.
    connect(picPattern, &IsotopePlot::peakSelected, this, &IsotopeSection::ShowPeak);
    connect(grdPeaks, &QTableWidget::currentCellChanged, this,
            [this](int row) { picPattern->SelectPeak(row); });
    connect(chkFine, &QCheckBox::toggled, this, [this] {
        stale_ = true;
        ShowPattern();
    });
    connect(mnuCopyPeaks, &QAction::triggered, this, &IsotopeSection::CopyPeaks);
    connect(mnuSavePlot, &QAction::triggered, this, &IsotopeSection::SavePlot);
    connect(cmdSavePlot, &QPushButton::clicked, this, &IsotopeSection::SavePlot);
    // The empty formula gives empty details: no reason, no peaks, controls disabled.
    ShowPattern();
}

void IsotopeSection::SetFormula(const QString& formula) {
    // stale_ forces a recompute even for the same text. For example, SetFormula("H2O") while
    // hidden only marks the section stale; showing it computes the pattern; a second
    // SetFormula("H2O") then returns here.
    if (formula == formula_ && !stale_)
        return;
    formula_ = formula;
    stale_ = true;
    // isHidden reflects only this widget's own hidden state, not its ancestors'. A section inside
    // a window that is not shown still computes here.
    if (!isHidden())
        ShowPattern();
}

void IsotopeSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Catches up on a formula that arrived while the section was hidden.
    if (stale_)
        ShowPattern();
}

void IsotopeSection::ShowPattern() {
    stale_ = false;
    // Numbers are written with the current locale's decimal point; digit grouping is not applied.
    details_ = IsotopeDetailsFor(formula_, QLocale().decimalPoint(), chkFine->isChecked());
    txtMonoisotopic->setText(details_.monoisotopic);
    txtNominal->setText(details_.nominal);
    lblNoPattern->setText(details_.reason);
    // The reason is empty both for a good pattern and for an empty formula, so the label shows
    // only for a real failure.
    lblNoPattern->setVisible(!details_.reason.isEmpty());
    const bool drawn = !details_.peaks.isEmpty();
    picPattern->setVisible(drawn);
    grdPeaks->setEnabled(drawn);
    mnuCopyPeaks->setEnabled(drawn);
    mnuSavePlot->setEnabled(drawn);
    cmdSavePlot->setEnabled(drawn);

    const int count = int(details_.peaks.size());
    // Shrinking drops the surplus rows. Rows that remain keep their items and only their text
    // changes; new cells get an item with right alignment once.
    grdPeaks->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const QStringList fields = details_.peaks[row].Fields();
        for (int column = 0; column < ColumnCount; ++column) {
            QTableWidgetItem* item = grdPeaks->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grdPeaks->setItem(row, column, item);
            }
            item->setText(fields[column]);
        }
    }
    // Comes after the rows exist. SetPeaks selects the largest peak and emits peakSelected, and
    // ShowPeak then moves the table's current row. For no peaks it emits -1, which empties lblPeak
    // and leaves the table alone.
    picPattern->SetPeaks(details_.peaks);
}

void IsotopeSection::ShowPeak(int index) {
    lblPeak->setText(picPattern->PeakText(index));
    // The table's current row follows the plot; its selection, what Ctrl+C copies, is the user's.
    if (index >= 0 && grdPeaks->currentRow() != index) {
        // Blocks currentCellChanged so the move is not sent back to picPattern.
        const QSignalBlocker quiet(grdPeaks);
        grdPeaks->selectionModel()->setCurrentIndex(grdPeaks->model()->index(index, 0),
                                                    QItemSelectionModel::Clear);
    }
}

QStringList IsotopeSection::Heading() const {
    // Translated at each call in the class's context, the same context that QT_TRANSLATE_NOOP
    // marks the captions with.
    QStringList heading;
    for (const char* caption : ColumnCaptions)
        heading << tr(caption);
    return heading;
}

void IsotopeSection::CopyPeaks() {
    QList<int> chosen;
    // With whole-row selection, each selected row appears once. Sorting puts the rows in table
    // order: selecting row 3, then row 1, copies row 1 first.
    for (const QModelIndex& index : grdPeaks->selectionModel()->selectedRows())
        chosen << index.row();
    std::sort(chosen.begin(), chosen.end());
    QList<QStringList> lines{Heading()};
    if (chosen.isEmpty()) // nothing selected: the whole pattern
        for (const PeakRow& peak : details_.peaks)
            lines << peak.Fields();
    for (int row : chosen)
        lines << details_.peaks.value(row).Fields();
    // The heading comes first, then the chosen rows or every peak.
    QApplication::clipboard()->setText(TabbedLines(lines));
}

void IsotopeSection::SavePlot() {
    // No peaks means no plot to save.
    if (details_.peaks.isEmpty())
        return;
    // The dialog runs its own event loop, during which the section may be destroyed; alive is
    // checked before any member is touched afterwards.
    const QPointer<IsotopeSection> alive(this);
    const QString title = tr("Save Isotope Pattern");
    QFileDialog dialog(window(), title,
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       tr("PNG images (*.png)"));
    dialog.setObjectName(QStringLiteral("dlgSavePlot"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // Suggested name from the formula, in the user's documents folder.
    dialog.selectFile(PictureName(formula_));
    if (dialog.exec() != QDialog::Accepted || !alive || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // Encoded in memory first: a PNG writer that fails half-way into a file (a full disk) leaks
    // its copy of the picture inside the image library. Then through a save file: a failed
    // write leaves any older file whole.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    QSaveFile file(path);
    QString failure;
    // At PictureScale 2, a plot of 600×300 logical pixels (or its size hint if larger) becomes a
    // 1200×600 image. The target file is opened only after the encoding succeeds.
    if (!writer.write(picPattern->Picture(PictureScale)))
        failure = writer.errorString();
    else if (!file.open(QIODevice::WriteOnly))
        failure = file.errorString();
    else if (file.write(encoded) != encoded.size() || !file.flush() || !file.commit())
        failure = file.errorString(); // the flush reports a full disk; commit may not
    // One warning gives both the path and the reason.
    if (!failure.isEmpty())
        QMessageBox::warning(window(), title,
                             tr("The plot could not be saved:\n%1\n%2").arg(path, failure));
}

} // namespace tessaro

#include "calculator/frmDetails.h"

#include "calculator/IsotopeSection.h"
#include "platform/RegisterFonts.h"
#include "platform/ScreenPlace.h"
#include "platform/SessionPlatform.h"
#include "platform/Translations.h"
#include "platform/Twips.h"
#include "resources/calculator/CalculatorArt.h"
#include "settings/SettingsStore.h"
#include "settings/TypedSettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace tessaro {
namespace {

// The column captions of the composition, in column order.
constexpr const char* ColumnCaptions[] = {
    QT_TRANSLATE_NOOP("tessaro::frmDetails", "Symbol"),
    QT_TRANSLATE_NOOP("tessaro::frmDetails", "Name"),
    QT_TRANSLATE_NOOP("tessaro::frmDetails", "Count"),
    QT_TRANSLATE_NOOP("tessaro::frmDetails", "Mass (g/mol)"),
    QT_TRANSLATE_NOOP("tessaro::frmDetails", "Mass %"),
};
constexpr int ColumnCount = int(std::size(ColumnCaptions));
constexpr int NameColumn = 1;
// The first column holding a number; numbers line up on the right.
constexpr int FirstNumberColumn = 2;

QString Profile() {
    return QString::fromLatin1(SectionProfile);
}

QString Key(const char* key) {
    return QString::fromLatin1(key);
}

QLineEdit* NumberBox(const char* name, bool readOnly, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(readOnly);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// A label naming box, whose access key moves the focus into it.
QLabel* NameLabel(const QString& caption, QWidget* box, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(box);
    return label;
}

} // namespace

frmDetails::frmDetails(QWidget* companion)
    : QMainWindow(nullptr, Qt::Window), companion_(companion) {
    setObjectName(QStringLiteral("frmDetails"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Formula details"));
    setWindowIcon(ProgramIcon());
    QFont standard(QString::fromLatin1(StandardFamily));
    standard.setPointSizeF(8.25);
    setFont(standard);
    // A main window, as the other two: assistive technology announces it as a window.
    auto* surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface);
    BuildControls(surface);
    // Escape closes the window wherever the focus is; nothing in it takes the key for itself.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    txtMass->setFocus();
}

void frmDetails::BuildControls(QWidget* surface) {
    txtFormula = new QLineEdit(surface);
    txtFormula->setObjectName(QStringLiteral("txtFormula"));
    txtFormula->setReadOnly(true);
    txtMolarMass = NumberBox("txtMolarMass", true, surface);
    txtMass = NumberBox("txtMass", false, surface);
    txtMoles = NumberBox("txtMoles", false, surface);

    grdComposition = new QTableWidget(0, ColumnCount, surface);
    grdComposition->setObjectName(QStringLiteral("grdComposition"));
    grdComposition->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdComposition->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdComposition->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdComposition->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    grdComposition->verticalHeader()->hide();
    // Rows as high as their text, so that a formula of several elements shows them all.
    grdComposition->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdComposition->setWordWrap(false);
    grdComposition->setHorizontalHeaderLabels(Heading());
    QHeaderView* header = grdComposition->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int column = FirstNumberColumn; column < ColumnCount; ++column)
        grdComposition->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight |
                                                                       Qt::AlignVCenter);
    grdComposition->setMinimumSize(TwipsRect(0, 0, 6000, 2400).size());
    // Its label names it on the screen; item views take no name from a buddy.
    grdComposition->setAccessibleName(tr("composition"));

    mnuCopy = new QAction(tr("&Copy"), grdComposition);
    mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
    mnuCopy->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies the rows only while the table has the focus; the boxes copy their own text.
    mnuCopy->setShortcutContext(Qt::WidgetShortcut);
    grdComposition->addAction(mnuCopy);
    // Its context menu, from the pointer, Shift+F10 or the Menu key, holds the copy item.
    mnuComposition = new QMenu(grdComposition);
    mnuComposition->setObjectName(QStringLiteral("mnuComposition"));
    mnuComposition->addAction(mnuCopy);
    grdComposition->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdComposition, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        mnuComposition->popup(grdComposition->viewport()->mapToGlobal(at));
    });

    // The isotope section opens below the composition, so that the window keeps its size until
    // asked for more.
    cmdIsotopes = new QToolButton(surface);
    cmdIsotopes->setObjectName(QStringLiteral("cmdIsotopes"));
    cmdIsotopes->setText(tr("&Isotope pattern"));
    cmdIsotopes->setCheckable(true);
    cmdIsotopes->setAutoRaise(true);
    cmdIsotopes->setArrowType(Qt::RightArrow);
    cmdIsotopes->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    isotopes = new IsotopeSection(surface);
    isotopes->hide();

    cmdCopy = new QPushButton(tr("&Copy"), surface);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdClose = new QPushButton(tr("Close"), surface);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    // Each box with its named label before it and its unit, which also describes it, after it.
    struct BoxRow {
        QString caption;
        QLineEdit* box;
        QString unit;
    };
    const BoxRow boxRows[] = {
        {tr("&Formula:"), txtFormula, QString()},
        {tr("&Molar mass:"), txtMolarMass, tr("g/mol")},
        {tr("M&ass:"), txtMass, tr("g")},
        {tr("Amount of &substance:"), txtMoles, tr("mol")},
    };
    auto* grid = new QGridLayout(surface);
    int row = 0;
    for (const BoxRow& boxRow : boxRows) {
        grid->addWidget(NameLabel(boxRow.caption, boxRow.box, surface), row, 0);
        if (boxRow.unit.isEmpty()) {
            grid->addWidget(boxRow.box, row, 1, 1, 2);
        } else {
            grid->addWidget(boxRow.box, row, 1);
            grid->addWidget(new QLabel(boxRow.unit, surface), row, 2);
            boxRow.box->setAccessibleDescription(boxRow.unit);
        }
        ++row;
    }
    auto* compositionLabel = new QLabel(tr("C&omposition:"), surface);
    compositionLabel->setBuddy(grdComposition);
    grid->addWidget(compositionLabel, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    grid->addWidget(grdComposition, row++, 0, 1, 3);
    grid->addWidget(cmdIsotopes, row++, 0, 1, 3, Qt::AlignLeft);
    grid->addWidget(isotopes, row, 0, 1, 3);
    grid->setRowStretch(row++, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, row, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    setTabOrder(txtFormula, txtMolarMass);
    setTabOrder(txtMolarMass, txtMass);
    setTabOrder(txtMass, txtMoles);
    setTabOrder(txtMoles, grdComposition);
    // The isotope section's controls follow its button, in the order they were made.
    setTabOrder(grdComposition, cmdIsotopes);
    setTabOrder(cmdCopy, cmdClose);

    // Any change but the window's own is the user's: keys, a paste, an undo, or assistive
    // technology setting the text.
    connect(txtMass, &QLineEdit::textChanged, this, &frmDetails::txtMass_Edited);
    connect(txtMoles, &QLineEdit::textChanged, this, &frmDetails::txtMoles_Edited);
    connect(mnuCopy, &QAction::triggered, this, &frmDetails::CopyComposition);
    connect(cmdCopy, &QPushButton::clicked, this, &frmDetails::CopyComposition);
    connect(cmdIsotopes, &QToolButton::toggled, this, &frmDetails::ShowIsotopes);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    ShowRows({});
}

void frmDetails::Load() {
    const bool stored = ReadStoredPlace(Profile(), Key(KeyDLeft)).has_value() ||
                        ReadStoredPlace(Profile(), Key(KeyDTop)).has_value();
    if (stored) {
        move(TwipsPoint(qRound(ReadPlace(Profile(), Key(KeyDLeft))),
                        qRound(ReadPlace(Profile(), Key(KeyDTop)))));
        KeepOnScreen(this);
    } else if (companion_) {
        PlaceBeside(this, companion_);
    }
}

void frmDetails::closeEvent(QCloseEvent* event) {
    const SettingsBatch batch;
    // Natively on Wayland the window's place is unknown; the stored one stays.
    if (!isMinimized() && WindowPlacesKnown()) {
        WritePlace(Profile(), Key(KeyDLeft), float(PixelsToTwips(x())));
        WritePlace(Profile(), Key(KeyDTop), float(PixelsToTwips(y())));
    }
    event->accept();
}

void frmDetails::SetFormula(const QString& formula, basTestChem::WeightSet weights) {
    // The box also reports changes of its look alone; the text and the table are what count.
    if (shown_ && formula == formula_ && weights == weights_)
        return;
    shown_ = true;
    formula_ = formula;
    weights_ = weights;
    details_ = DetailsFor(formula, QLocale().decimalPoint(), TextLanguage(), weights);
    txtFormula->setText(formula);
    txtFormula->setCursorPosition(0);
    txtMolarMass->setText(details_.shown.result);
    txtMolarMass->setToolTip(details_.shown.tip);
    ShowRows(details_.rows);
    ShowAmounts();
    isotopes->SetFormula(formula);
}

void frmDetails::ShowIsotopes(bool shown) {
    cmdIsotopes->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    if (shown)
        closedHeight_ = height(); // before the layout makes room for the section
    isotopes->setVisible(shown);
    centralWidget()->layout()->activate();
    layout()->invalidate();
    layout()->activate();
    if (shown) {
        // Grown by what the section lacks of the size it asks for, within the screen; the frame
        // is not counted here.
        const QSize lacking = (isotopes->sizeHint() - isotopes->size()).expandedTo(QSize(0, 0));
        QSize wanted = size() + lacking;
        if (const QScreen* place = screen())
            wanted = wanted.boundedTo(place->availableGeometry().size() -
                                      (frameGeometry().size() - size()));
        resize(wanted.expandedTo(minimumSizeHint()));
        KeepOnScreen(this);
    } else {
        resize(width(), std::max(closedHeight_, minimumSizeHint().height()));
    }
}

void frmDetails::ShowRows(const QList<CompositionRow>& rows) {
    const int count = int(rows.size());
    grdComposition->setRowCount(count);
    QFont plain = grdComposition->font();
    QFont bold = plain;
    bold.setBold(true);
    for (int row = 0; row < count; ++row) {
        const QStringList fields = rows[row].Fields();
        for (int column = 0; column < ColumnCount; ++column) {
            QTableWidgetItem* item = grdComposition->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(column >= FirstNumberColumn
                                           ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
                grdComposition->setItem(row, column, item);
            }
            item->setText(fields[column]);
            // The last row is the total.
            item->setFont(row == count - 1 ? bold : plain);
        }
    }
    mnuCopy->setEnabled(count > 0);
    cmdCopy->setEnabled(count > 0);
}

void frmDetails::ShowAmounts() {
    const QString separator = QLocale().decimalPoint();
    const bool massTyped = typed_ == basTestChem::Amount::Unit::Grams;
    const QString other =
        OtherAmountText(typed_, (massTyped ? txtMass : txtMoles)->text(), details_.mass, separator);
    showingAmount_ = true;
    (massTyped ? txtMoles : txtMass)->setText(other);
    showingAmount_ = false;
}

void frmDetails::txtMass_Edited() {
    if (showingAmount_)
        return;
    typed_ = basTestChem::Amount::Unit::Grams;
    ShowAmounts();
}

void frmDetails::txtMoles_Edited() {
    if (showingAmount_)
        return;
    typed_ = basTestChem::Amount::Unit::Moles;
    ShowAmounts();
}

QStringList frmDetails::Heading() const {
    QStringList heading;
    for (const char* caption : ColumnCaptions)
        heading << tr(caption);
    return heading;
}

void frmDetails::CopyComposition() {
    QList<int> chosen;
    for (const QModelIndex& index : grdComposition->selectionModel()->selectedRows())
        chosen << index.row();
    std::sort(chosen.begin(), chosen.end());
    QList<CompositionRow> rows;
    if (chosen.isEmpty())
        rows = details_.rows; // nothing selected: the whole table
    for (int row : chosen)
        rows << details_.rows.value(row);
    QApplication::clipboard()->setText(CompositionTsv(Heading(), rows));
}

} // namespace tessaro

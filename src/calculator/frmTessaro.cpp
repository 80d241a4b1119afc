#include "calculator/frmTessaro.h"

#include "calculator/FormatArmed.h"
#include "calculator/FormulaBox.h"
#include "calculator/FormulaBoxAccessible.h"
#include "calculator/FormulaText.h"
#include "calculator/PictureButton.h"
#include "calculator/ResultBoxAccessible.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmHelp.h"
#include "platform/AccessibleRole.h"
#include "platform/RegisterFonts.h"
#include "platform/ScreenPlace.h"
#include "platform/SessionPlatform.h"
#include "platform/Translations.h"
#include "platform/Twips.h"
#include "resources/calculator/CalculatorArt.h"
#include "settings/SettingsStore.h"
#include "settings/TypedSettings.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>

namespace tessaro {

namespace {

QIcon Face(CalculatorButton button, ButtonFace face) {
    return QIcon(ButtonPicture(button, face));
}

QAction* AddItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                 const char* name) {
    QAction* item = menu->addAction(caption);
    item->setShortcut(shortcut);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// Menu bar titles made taller by a fixed number of pixels; everything else as the desktop's
// style draws it.
class MenuLineStyle : public QProxyStyle {
public:
    MenuLineStyle(int extraHeight, QObject* owner) : extraHeight_(extraHeight) { setParent(owner); }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuBarItem)
            result.rheight() += extraHeight_;
        return result;
    }

private:
    int extraHeight_;
};

} // namespace

frmTessaro::frmTessaro(QWidget* parent) : QMainWindow(parent) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Tessaro"));
    setWindowIcon(ProgramIcon());
    QFont standard(QString::fromLatin1(StandardFamily));
    standard.setPointSizeF(8.25);
    setFont(standard);

    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->setFixedSize(TwipsToPixels(4530), TwipsToPixels(1125));
    setCentralWidget(surface_);
    BuildControls(surface_);
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    rtbVzorec->setFocus();
}

void frmTessaro::BuildControls(QWidget* surface) {
    // Before the boxes exist: the interface assistive technology first gets for a box stays.
    InstallFormulaBoxAccessible();
    InstallResultBoxAccessible();

    Frame1 = new QFrame(surface);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(TwipsRect(15, -90, 4500, 1200));

    imgIkona = new QLabel(Frame1);
    imgIkona->setObjectName(QStringLiteral("imgIkona"));
    imgIkona->setGeometry(TwipsRect(75, 180, 480, 480));
    imgIkona->setPixmap(IkonaPicture());
    imgIkona->setAlignment(Qt::AlignCenter);
    // The picture's dark lettering was drawn for a light grey window; it keeps that grey.
    QPalette pictureGround = imgIkona->palette();
    pictureGround.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    imgIkona->setPalette(pictureGround);
    imgIkona->setAutoFillBackground(true);

    rtbVzorec = new FormulaBox(Frame1);
    rtbVzorec->setObjectName(QStringLiteral("rtbVzorec"));
    rtbVzorec->setGeometry(TwipsRect(645, 255, 3375, 360));
    rtbVzorec->setFont(QFont(QString::fromLatin1(ArialFamily), 9));

    Command1 = new PictureButton(Face(CalculatorButton::Calculate, ButtonFace::Initial),
                                 Face(CalculatorButton::Calculate, ButtonFace::Resting),
                                 Face(CalculatorButton::Calculate, ButtonFace::Hover), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwipsRect(810, 720, 405, 345));
    Command1->setIconSize(QSize(16, 16));
    Command1->setToolTip(tr("calculate"));

    Label2 = new QLabel(tr("MW:"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(TwipsRect(1260, 795, 360, 210));

    txtMW = new QLineEdit(Frame1);
    txtMW->setReadOnly(true);
    txtMW->setObjectName(QStringLiteral("txtMW"));
    txtMW->setGeometry(TwipsRect(1635, 750, 1530, 285));
    txtMW->setAlignment(Qt::AlignRight);

    Label1 = new QLabel(QStringLiteral("g . mol"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipsRect(3240, 765, 735, 240));

    Label3 = new UnreadLabel(QStringLiteral("-1"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(TwipsPoint(3735, 705));
    Label3->adjustSize();
    Label3->raise(); // in front of Label1, so "-1" reads as the exponent of "mol"

    Command2 = new PictureButton(Face(CalculatorButton::Clear, ButtonFace::Initial),
                                 Face(CalculatorButton::Clear, ButtonFace::Resting),
                                 Face(CalculatorButton::Clear, ButtonFace::Hover), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(TwipsRect(4050, 255, 375, 360));
    Command2->setIconSize(QSize(14, 12));
    Command2->setToolTip(tr("clear"));
    // The initial and hover C stand on the button itself, whatever colours the desktop gives it.
    Command2->SetInkPictures({PictureButton::Picture::Initial, PictureButton::Picture::Hover});

    setTabOrder(rtbVzorec, Command1);
    setTabOrder(Command1, Command2);

    // What a screen reader says: the picture buttons by their tips, the result by its "MW:"
    // label and its unit as one text, the raised "-1" being part of that text.
    imgIkona->setAccessibleName(QStringLiteral("Tessaro"));
    rtbVzorec->setAccessibleName(tr("formula"));
    Command1->setAccessibleName(Command1->toolTip());
    Command2->setAccessibleName(Command2->toolTip());
    Label2->setBuddy(txtMW);
    Label1->setAccessibleName(Label1->text() + Label3->text());
    txtMW->setAccessibleDescription(Label1->accessibleName());

    // Pointer moves over these reset the button pictures; imgIkona and Label2 stay untracked.
    for (QWidget* tracked : {surface, static_cast<QWidget*>(Frame1), static_cast<QWidget*>(txtMW),
                             static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label3)}) {
        tracked->setMouseTracking(true);
        tracked->installEventFilter(this);
    }

    connect(rtbVzorec, &FormulaBox::textChanged, this, &frmTessaro::rtbVzorec_Change);
    connect(rtbVzorec, &FormulaBox::enterPressed, this, &frmTessaro::Calculate);
    connect(rtbVzorec, &FormulaBox::pointerMoved, this, &frmTessaro::rtbVzorec_PointerMoved);
    connect(Command1, &QPushButton::clicked, this, &frmTessaro::Calculate);
    connect(Command2, &QPushButton::clicked, this, &frmTessaro::Clear);
}

void frmTessaro::BuildMenus() {
    mnuOptions = menuBar()->addMenu(tr("&Actions"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuClear = AddItem(mnuOptions, tr("Clea&r"), Qt::CTRL | Qt::Key_D, "mnuClear");
    mnuCalculate = AddItem(mnuOptions, tr("&Calculate MW"), Qt::CTRL | Qt::Key_W, "mnuCalculate");
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("mnuSep"));
    mnuTable = AddItem(mnuOptions, tr("&Show Table"), Qt::CTRL | Qt::Key_T, "mnuTable");
    mnuDetails = AddItem(mnuOptions, tr("Formula &details"), Qt::CTRL | Qt::Key_I, "mnuDetails");
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("mnuSeparator"));
    mnuAutoCalc = AddItem(mnuOptions, tr("AutoCalc &mode"), Qt::CTRL | Qt::Key_M, "mnuAutoCalc");
    mnuAutoCalc->setCheckable(true);
    mnuStandard =
        AddItem(mnuOptions, tr("Standard atomic &weights"), QKeySequence(), "mnuStandard");
    mnuStandard->setCheckable(true);
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("mnuSeparator02"));
    mnuExit = AddItem(mnuOptions, tr("Exit"), Qt::CTRL | Qt::Key_Q, "mnuExit");

    // Never added to the menu bar: its items stay unshown and their shortcuts inactive, so
    // Ctrl+X, Ctrl+C and Ctrl+V reach the formula box.
    mnuFormula = new QMenu(tr("&Edit"), this);
    mnuFormula->setObjectName(QStringLiteral("mnuFormula"));
    mnuFCut = AddItem(mnuFormula, tr("Cut"), Qt::CTRL | Qt::Key_X, "mnuFCut");
    mnuFCopy = AddItem(mnuFormula, tr("Copy"), Qt::CTRL | Qt::Key_C, "mnuFCopy");
    mnuFPaste = AddItem(mnuFormula, tr("Paste"), Qt::CTRL | Qt::Key_V, "mnuFPaste");

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuBasic = AddItem(mnuHelp, tr("Basic instructions"), Qt::Key_F1, "mnuBasic");
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuSeparator01"));
    mnuAbout = AddItem(mnuHelp, tr("About..."), QKeySequence(), "mnuAbout");
    // The window was laid out for menu titles on a line 13 px high at 96 DPI (195 twips); with a
    // face whose line is shorter the titles keep that height, so nothing below the bar moves.
    const int lineRoom = TwipsToPixels(195) - menuBar()->fontMetrics().height();
    if (lineRoom > 0)
        menuBar()->setStyle(new MenuLineStyle(lineRoom, menuBar()));

    connect(mnuClear, &QAction::triggered, this, &frmTessaro::Clear);
    connect(mnuCalculate, &QAction::triggered, this, &frmTessaro::Calculate);
    connect(mnuTable, &QAction::triggered, this, &frmTessaro::showTableRequested);
    connect(mnuDetails, &QAction::triggered, this, &frmTessaro::detailsRequested);
    connect(mnuAutoCalc, &QAction::triggered, this, &frmTessaro::mnuAutoCalc_Triggered);
    connect(mnuStandard, &QAction::triggered, this, &frmTessaro::mnuStandard_Triggered);
    connect(mnuExit, &QAction::triggered, this, &frmTessaro::mnuExit_Click);
    connect(mnuBasic, &QAction::triggered, this, &frmTessaro::mnuBasic_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmTessaro::mnuAbout_Click);
}

void frmTessaro::Load() {
    FormatArmed = true;
    SetLeftTwips(qRound(ReadPlace(SectionProfile, KeyCLeft)));
    SetTopTwips(qRound(ReadPlace(SectionProfile, KeyCTop)));
    KeepOnScreen(this);
    autoCalc_ = ReadBool(SectionProfile, KeyAuto);
    const std::optional<bool> standard = ReadStoredBool(SectionProfile, KeyStandard);
    weightsStored_ = standard.has_value();
    weights_ = standard.value_or(false) ? basTestChem::WeightSet::Standard
                                        : basTestChem::WeightSet::Classic;
    mnuStandard->setChecked(weights_ == basTestChem::WeightSet::Standard);
    if (autoCalc_)
        SwitchAutoCalc(mnuAutoCalc->isChecked());
}

void frmTessaro::closeEvent(QCloseEvent* event) {
    // What this close stores, the table's values included, replaces the file once.
    const SettingsBatch batch;
    emit unloading();
    WriteBool(SectionProfile, KeyAuto, autoCalc_);
    // Written once the standard table has been chosen, so a classic user's file stays as it was.
    const bool standard = weights_ == basTestChem::WeightSet::Standard;
    if (standard || weightsStored_)
        WriteBool(SectionProfile, KeyStandard, standard);
    // Natively on Wayland the window's place is unknown; the stored one stays.
    if (!isMinimized() && WindowPlacesKnown()) {
        const QPoint corner = CornerTwips();
        WritePlace(SectionProfile, KeyCLeft, static_cast<float>(corner.x()));
        WritePlace(SectionProfile, KeyCTop, static_cast<float>(corner.y()));
    }
    event->accept();
}

QString frmTessaro::FormulaText() const {
    return rtbVzorec->toPlainText();
}

void frmTessaro::SetFormulaText(const QString& text) {
    rtbVzorec->ReplaceText(FormulaBox::CutToRoom(text, FormulaBox::MaxLength));
}

void frmTessaro::AppendToFormula(const QString& text) {
    SetFormulaText(FormulaText() + text);
}

QPoint frmTessaro::CornerTwips() const {
    return QPoint(PixelsToTwips(pos().x()), PixelsToTwips(pos().y()));
}

void frmTessaro::SetLeftTwips(int twips) {
    move(TwipsToPixels(twips), pos().y());
}

void frmTessaro::SetTopTwips(int twips) {
    move(pos().x(), TwipsToPixels(twips));
}

void frmTessaro::FocusMe(QWidget* ctlName) {
    if (auto* line = qobject_cast<QLineEdit*>(ctlName)) {
        line->setSelection(0, static_cast<int>(line->text().size()));
    } else if (auto* box = qobject_cast<FormulaBox*>(ctlName)) {
        box->selectAll();
    }
}

bool frmTessaro::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == surface_ && !isActiveWindow())
            activateWindow();
        ResetButtonPictures();
        // The result box still gets its moves: dragging over it selects its text.
        return watched != txtMW;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmTessaro::rtbVzorec_Change() {
    if (!FormatArmed)
        return; // raised while the window's controls are being created
    if (autoCalc_)
        Calculate();
    emit formulaChanged(rtbVzorec->toPlainText());
}

void frmTessaro::rtbVzorec_PointerMoved() {
    rtbVzorec->setFocus();
    if (!isActiveWindow())
        activateWindow();
    ResetButtonPictures();
}

void frmTessaro::mnuAutoCalc_Triggered(bool checked) {
    // The item has already toggled its check mark; the switch decides from the mark it had.
    SwitchAutoCalc(!checked);
}

void frmTessaro::mnuStandard_Triggered(bool checked) {
    weights_ = checked ? basTestChem::WeightSet::Standard : basTestChem::WeightSet::Classic;
    emit weightsChanged();
    // Like every other change that bears on the result, it recalculates in automatic mode only.
    if (autoCalc_)
        Calculate();
}

void frmTessaro::mnuExit_Click() {
    if (QMessageBox::question(this, QStringLiteral("Tessaro"), tr("Exit Tessaro?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        close();
}

void frmTessaro::mnuBasic_Click() {
    frmHelp help(windowIcon(), this, QCoreApplication::applicationDirPath(), TextLanguage());
    help.exec();
}

void frmTessaro::mnuAbout_Click() {
    frmAbout about(windowIcon(), Icon501(), this);
    about.exec();
}

void frmTessaro::Calculate() {
    const Calculation shown =
        CalculationFor(rtbVzorec->toPlainText(), QLocale().decimalPoint(), weights_);
    txtMW->setText(shown.result);
    txtMW->setToolTip(shown.tip);
}

void frmTessaro::Clear() {
    rtbVzorec->ReplaceText(QString()); // a step that Ctrl+Z takes back
    txtMW->clear();
    txtMW->setToolTip(QString());
    rtbVzorec->setFocus();
}

void frmTessaro::SwitchAutoCalc(bool itemChecked) {
    if (itemChecked) {
        mnuAutoCalc->setChecked(false);
        autoCalc_ = false;
    } else {
        mnuAutoCalc->setChecked(true);
        autoCalc_ = true;
        Calculate();
    }
}

void frmTessaro::ResetButtonPictures() {
    Command2->ShowResting();
    Command1->ShowResting();
}

} // namespace tessaro

#include "table/frmPerTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "platform/RegisterFonts.h"
#include "platform/ScreenPlace.h"
#include "platform/SessionPlatform.h"
#include "platform/Twips.h"
#include "resources/elements/ElementStrings.h"
#include "resources/elements/TablePictures.h"
#include "settings/SettingsStore.h"
#include "table/ColorMenu.h"
#include "table/ColorSchemes.h"
#include "table/ColorValue.h"
#include "table/Docking.h"
#include "table/InfoFields.h"
#include "table/TableSettings.h"

namespace tessaro {
namespace {

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Characters typed in the table that belong to a formula: digits, the decimal comma and two of
// the three group marks (the space is the third).
bool IsFormulaKey(const QString& text) {
    return text.size() == 1 && QStringView(u"0123456789,.x").contains(text[0]);
}

} // namespace

frmPerTable::frmPerTable(TableState& state, QWidget* companion, QWidget* parent)
    : QMainWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), companion_(companion) {
    setObjectName(QStringLiteral("frmPerTable"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Periodic Table of The Elements"));
    face_ = new TableFace(this);
    setCentralWidget(face_);
    connect(face_, &TableFace::backgroundHovered, this, &frmPerTable::Form_MouseMove);
    BuildFace();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    codDialog = new QColorDialog(this);
    codDialog->setObjectName(QStringLiteral("codDialog"));
    // Key preview: an application filter sees a key before the focused control and its filters.
    qApp->installEventFilter(this);
    connect(this, &frmPerTable::keyPreviewed, this, &frmPerTable::Form_KeyPress);
}

void frmPerTable::AddElementButton() {
    const int index = int(buttons_.size());
    auto* button = new ElementButton(index, face_);
    button->setObjectName(Indexed("cmbElem", index));
    button->resize(TwipsToPixels(ElementButtonWidth), TwipsToPixels(ElementButtonHeight));
    button->setFont(QFont(QString::fromLatin1(StandardFamily), 9, QFont::Bold));
    button->setMouseTracking(true);
    buttons_.append(button);
    connect(button, &QAbstractButton::toggled, this, [this, index] { cmbElem_Click(index); });
    connect(button, &ElementButton::hovered, this, &frmPerTable::cmbElem_MouseMove);
    connect(button, &ElementButton::rightPressed, this, &frmPerTable::cmbElem_MouseDown);
    connect(button, &ElementButton::focused, this, &frmPerTable::cmbElem_GotFocus);
    connect(button, &ElementButton::stepRequested, this, &frmPerTable::cmbElem_Step);
    connect(button, &ElementButton::menuRequested, this, &frmPerTable::OpenElementMenu);
}

void frmPerTable::BuildFace() {
    AddElementButton();
    buttons_[0]->setText(QStringLiteral("H"));
    buttons_[0]->move(TwipsPoint(360, 360));
    // Made first of all, it lies under everything else on the face and comes first to a reader.
    buttons_[0]->lower();

    chkOnTop = new QPushButton(face_);
    chkOnTop->setObjectName(QStringLiteral("chkOnTop"));
    chkOnTop->setCheckable(true);
    chkOnTop->setGeometry(TwipsRect(8610, 4290, 420, 420));
    chkOnTop->setIcon(QIcon(QPixmap::fromImage(OnTopPicture())));
    chkOnTop->setIconSize(QSize(16, 16));
    chkOnTop->setToolTip(DockingToolTip(WindowPlacesKnown()));
    // The tool tip, which also says when docking cannot work, is the description.
    chkOnTop->setAccessibleName(tr("calculator window on top"));
    // Setting or clearing from code is a click as well, as DockCalculator relies on.
    connect(chkOnTop, &QAbstractButton::toggled, this, &frmPerTable::chkOnTop_Click);

    fraEl_Info = new InfoPanel(face_);
    fraSymbols = new CrystalLegend(face_);
    connect(fraEl_Info->CloseMark(), &ClickableImage::clicked, this,
            [this] { imgPicture_Click(10); });
    connect(fraEl_Info->PictureS(), &ClickableImage::clicked, this,
            &frmPerTable::imgPictureS_Click);
    for (int j = 0; j <= 9; ++j)
        connect(fraSymbols->Picture(j), &ClickableImage::clicked, this,
                [this, j] { imgPicture_Click(j); });

    fraFind = new FindBar(face_);
    connect(fraFind, &FindBar::matchShown, this, &frmPerTable::ShowFound);
    connect(fraFind, &FindBar::matchEntered, this, [this](int index) { buttons_[index]->click(); });
    connect(fraFind, &FindBar::closeRequested, this, &frmPerTable::CloseFind);
}

void frmPerTable::BuildMenus() {
    QMenu* mnuBarvaM = menuBar()->addMenu(ColorMenuText(ColorMenuCaption));
    mnuBarvaM->setObjectName(QStringLiteral("mnuBarvaM"));
    const auto items = ColorMenuItems();
    for (int index = 0; index < int(items.size()); ++index) {
        const ColorMenuItem& item = items[std::size_t(index)];
        QAction* action = item.action == ColorMenuAction::Separator
                              ? mnuBarvaM->addSeparator()
                              : mnuBarvaM->addAction(ColorMenuText(item.caption));
        action->setObjectName(Indexed("mnuBarva", index));
        if (item.action != ColorMenuAction::Separator) {
            action->setShortcut(QKeySequence(item.shortcut));
            connect(action, &QAction::triggered, this, [this, index] { mnuBarva_Click(index); });
        }
    }

    QMenu* mnuInfo = menuBar()->addMenu(tr("&Info"));
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    const QKeyCombination infoKeys[] = {QKeyCombination(Qt::ControlModifier, Qt::Key_E),
                                        QKeyCombination(Qt::ControlModifier, Qt::Key_C)};
    const char* infoCaptions[] = {QT_TR_NOOP("&element info"), QT_TR_NOOP("&crystal structures")};
    for (int index = 0; index < 2; ++index) {
        QAction* action = mnuInfo->addAction(tr(infoCaptions[index]));
        action->setObjectName(Indexed("mnuE_Info", index));
        action->setShortcut(QKeySequence(infoKeys[index]));
        action->setCheckable(true);
        // Qt has already flipped the check mark; the panel follows it.
        connect(action, &QAction::triggered, this, [this, index](bool checked) {
            (index == 0 ? static_cast<QWidget*>(fraEl_Info) : fraSymbols)->setVisible(checked);
        });
        infoItems_.append(action);
    }
    mnuInfo->addSeparator();
    // F3, as Ctrl+F is the f block's colour.
    QAction* mnuFind = mnuInfo->addAction(tr("&Find element..."));
    mnuFind->setObjectName(QStringLiteral("mnuFind"));
    mnuFind->setShortcut(QKeySequence(Qt::Key_F3));
    connect(mnuFind, &QAction::triggered, this, &frmPerTable::OpenFind);

    // Never in the menu bar: a right button press on an element pops it up.
    mnuElement = new ElementMenu(*this, *fraEl_Info, state_);
}

void frmPerTable::Load() {
    setWindowIcon(TableWindowIcon());
    state_.HoverIndex = -1;
    for (int index = 1; index < ElementCount; ++index) {
        AddElementButton();
        buttons_.last()->show();
        PlaceElement(index);
    }
    // The metal line lies over the buttons' edges, the panels over everything.
    face_->RaiseMetalLine();
    fraEl_Info->raise();
    fraSymbols->raise();
    LoadTableSettings();
    PlaceElement(0);
    fraEl_Info->ShowElement(0);
    fraSymbols->LoadPictures();
}

void frmPerTable::PlaceElement(int index) {
    const ElementPlace* place = PlacementOf(index);
    if (place && index < buttons_.size()) {
        ElementButton* button = buttons_[index];
        button->setText(QString::fromUtf8(place->caption));
        button->move(TwipsPoint(place->left, place->top));
        button->SetBackColor(ToQColor(FieldValue(state_, place->background)));
        button->SetForeColor(ToQColor(FieldValue(state_, place->text)));
        QString record = ElementString(RecordKey(index));
        button->setAccessibleName(NextField(record));
        button->setAccessibleDescription(ButtonDescription(index));
    }
    face_->PaintLegend(state_);
}

void frmPerTable::ApplyColorScheme(int scheme) {
    SetSchemeColors(state_, scheme);
    for (int index = 0; index < ElementCount; ++index)
        PlaceElement(index);
    face_->PaintMetalLine(state_.ColorMetal);
}

void frmPerTable::RepaintField(ColorField field) {
    switch (field) {
    case ColorField::Metal:
        face_->PaintMetalLine(state_.ColorMetal);
        return;
    case ColorField::S:
    case ColorField::P:
    case ColorField::D:
    case ColorField::F:
        for (int index = 0; index < ElementCount; ++index)
            PlaceElement(index);
        return;
    default:
        for (int index = 0; index < ElementCount; ++index)
            if (ElementPlacements()[std::size_t(index)].text == field)
                PlaceElement(index);
    }
}

void frmPerTable::mnuBarva_Click(int index) {
    const std::optional<ColorMenuItem> item = ColorMenuItemAt(index);
    if (!item)
        return;
    if (item->action == ColorMenuAction::ApplyScheme) {
        ApplyColorScheme(item->scheme);
        state_.SchemeNumber = qint16(item->scheme);
    } else if (item->action == ColorMenuAction::PickColor) {
        codDialog->setCurrentColor(ToQColor(FieldValue(state_, item->field)));
        // The title names what the colour is for: a block, the metal line or a state's text.
        codDialog->setWindowTitle(
            tr("Select Color: %1").arg(ColorMenuText(item->caption).remove(u'&')));
        const QPointer<frmPerTable> alive(this);
        const int answer = codDialog->exec();
        // The closing dialog hands the activation to the calculator, the program's main window.
        if (alive && isVisible())
            activateWindow();
        // A window closed while its dialog was open has nothing left to repaint.
        if (!alive || answer != QDialog::Accepted)
            return;
        FieldRef(state_, item->field) = ToColorValue(codDialog->selectedColor());
        RepaintField(item->field);
        state_.SchemeNumber = UserColorsScheme;
    }
}

void frmPerTable::imgPicture_Click(int index) {
    if (index == 10) {
        fraEl_Info->hide();
        infoItems_[0]->setChecked(false);
    } else if (index == 9) {
        fraSymbols->hide();
        infoItems_[1]->setChecked(false);
    }
}

void frmPerTable::imgPictureS_Click() {
    fraSymbols->show();
    infoItems_[1]->setChecked(true);
}

void frmPerTable::cmbElem_MouseMove(int index) {
    if (state_.HoverIndex == index)
        return;
    state_.HoverIndex = qint16(index);
    buttons_[index]->setFocus();
    if (!isActiveWindow())
        activateWindow();
    fraEl_Info->ShowElement(index);
}

void frmPerTable::cmbElem_Click(int index) {
    ElementButton* button = buttons_[index];
    if (!button->isChecked())
        return;
    // Clearing raises this handler again, nested; it finds the button unset.
    button->setChecked(false);
    emit formulaTyped(ElementString(SymbolKey(index)));
}

void frmPerTable::cmbElem_MouseDown(int index, const QPoint& globalPos) {
    state_.MenuElement = qint16(index);
    mnuElement->popup(globalPos);
}

void frmPerTable::cmbElem_Step(int index, GridStep step) {
    // At an edge the focus stays.
    const int next = ElementInDirection(index, step);
    if (next >= 0)
        buttons_[next]->setFocus(Qt::OtherFocusReason);
}

void frmPerTable::cmbElem_GotFocus(int index, Qt::FocusReason reason) {
    // Coming back to the window or from a menu leaves the panel as it was; the pointer's hover
    // has shown its element already.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        state_.HoverIndex == index)
        return;
    fraEl_Info->ShowElement(index);
}

void frmPerTable::OpenElementMenu(int index) {
    // The Menu key opens the menu with its press; a menu request the platform sends after it
    // finds the menu open already.
    if (mnuElement->isVisible())
        return;
    state_.MenuElement = qint16(index);
    ElementButton* button = buttons_[index];
    mnuElement->popup(button->mapToGlobal(button->rect().center()));
    // A menu opened from the keyboard starts on its first item, which is highlighted and, as the
    // focus inside the menu, told to assistive technology: a reader announces the open menu.
    mnuElement->setActiveAction(mnuElement->mnuElementFunc(0));
}

void frmPerTable::Form_MouseMove() {
    state_.HoverIndex = -1;
}

void frmPerTable::Form_KeyPress(const QString& text) {
    if (IsFormulaKey(text))
        emit formulaTyped(text);
}

void frmPerTable::OpenFind() {
    if (fraFind->isHidden()) {
        focusBeforeFind_ = focusWidget();
        lastFound_ = -1;
    }
    fraFind->Open();
}

void frmPerTable::ShowFound(int index) {
    lastFound_ = index;
    // Shown first, so that the panel holds the element when a reader announces its button.
    fraEl_Info->ShowElement(index);
    buttons_[index]->setFocus(Qt::OtherFocusReason);
}

void frmPerTable::CloseFind() {
    // The focus stays in the table: on the last element found, else where it was before.
    if (fraFind->Field()->hasFocus()) {
        QWidget* next = lastFound_ >= 0 ? buttons_[lastFound_] : focusBeforeFind_.data();
        if (next)
            next->setFocus(Qt::OtherFocusReason);
    }
    fraFind->hide();
}

// While the find field is open, what is typed in it or on an element button is the field's.
bool frmPerTable::TypingInFind(const QWidget* target) const {
    return fraFind->isVisible() &&
           (target == fraFind->Field() || qobject_cast<const ElementButton*>(target));
}

void frmPerTable::DockCalculator() {
    state_.InTable = 1;
    emit dockRequested(DockedCalculatorCorner(
        QPoint(PixelsToTwips(x()), PixelsToTwips(y())),
        QPoint(PixelsToTwips(fraEl_Info->x()), PixelsToTwips(fraEl_Info->y()))));
    chkOnTop->setChecked(true);
}

void frmPerTable::UndockCalculator() {
    state_.InTable = 0;
    emit undockRequested();
}

void frmPerTable::chkOnTop_Click() {
    if (chkOnTop->isChecked())
        DockCalculator();
    else
        UndockCalculator();
}

void frmPerTable::LoadTableSettings() {
    const TableSettings stored = ReadTableSettings();
    if (companion_ && !stored.hasPlace) {
        // No place of its own yet: beside the calculator, whose formula it writes into.
        PlaceBeside(this, companion_);
    } else {
        move(TwipsPoint(stored.place.x(), stored.place.y()));
        KeepOnScreen(this);
    }
    state_.SchemeNumber = stored.scheme;
    infoItems_[0]->setChecked(stored.elementInfo);
    if (stored.elementInfo)
        fraEl_Info->show();
    infoItems_[1]->setChecked(stored.crystals);
    if (stored.crystals)
        fraSymbols->show();
    state_.InTable = stored.inTable;
    if (state_.InTable > 0)
        DockCalculator();
    if (UsesUserColors(state_.SchemeNumber))
        ApplyColorScheme(UserColorsScheme);
    else if (state_.SchemeNumber >= 1)
        ApplyColorScheme(state_.SchemeNumber);
}

void frmPerTable::SaveTableSettings() {
    TableSettings values;
    // Natively on Wayland the window's place is unknown; the stored one stays.
    values.hasPlace = !isMinimized() && WindowPlacesKnown();
    values.place = QPoint(PixelsToTwips(x()), PixelsToTwips(y()));
    values.scheme = state_.SchemeNumber;
    values.elementInfo = infoItems_[0]->isChecked();
    values.crystals = infoItems_[1]->isChecked();
    values.inTable = state_.InTable;
    WriteTableSettings(values);
    if (UsesUserColors(state_.SchemeNumber))
        WriteUserColors(state_);
}

void frmPerTable::closeEvent(QCloseEvent* event) {
    const SettingsBatch batch;
    SaveTableSettings();
    event->accept();
}

bool frmPerTable::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        // Only the first delivery, to the focused control, not its passing on to the parents.
        const QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (widget == target && widget->window() == this && TypingInFind(widget))
            return fraFind->TakeKey(*key, widget == fraFind->Field());
        // A chord is a command, not typing: Alt+5 puts no "5" into the formula.
        if (widget == target && widget->window() == this &&
            !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
            emit keyPreviewed(key->text());
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tessaro

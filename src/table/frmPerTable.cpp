#include "table/frmPerTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "calculator/frmTessaro.h"
#include "platform/RegisterFonts.h"
#include "platform/ScreenPlace.h"
#include "platform/SessionPlatform.h"
#include "platform/Twips.h"
#include "platform/basAPI.h"
#include "resources/elements/CrystalPictures.h"
#include "resources/elements/ElementStrings.h"
#include "resources/elements/TablePictures.h"
#include "settings/SettingsStore.h"
#include "settings/TypedSettings.h"
#include "table/ColorMenu.h"
#include "table/ColorSchemes.h"
#include "table/ColorValue.h"
#include "table/Docking.h"
#include "table/InfoFields.h"
#include "table/PanelLook.h"

namespace tessaro {
namespace {

QFrame* MakeFilled(QWidget* parent, const QRect& twips, const QColor& color) {
    auto* filled = new QFrame(parent);
    filled->setGeometry(TwipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    QPalette palette = filled->palette();
    palette.setColor(QPalette::Window, color);
    filled->setPalette(palette);
    filled->setAutoFillBackground(true);
    return filled;
}

void SetFill(QWidget* widget, ColorValue color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
}

QString Profile() {
    return QString::fromLatin1(SectionProfile);
}

// Characters typed in the table that belong to a formula: digits, the decimal comma and two of
// the three group marks (the space is the third).
bool IsFormulaKey(const QString& text) {
    return text.size() == 1 && QStringView(u"0123456789,.x").contains(text[0]);
}

// How the legend and the blocks name the colour fields, for the element buttons' descriptions.
QString FieldWord(ColorField field) {
    switch (field) {
    case ColorField::S:
        return QStringLiteral("s-block");
    case ColorField::P:
        return QStringLiteral("p-block");
    case ColorField::D:
        return QStringLiteral("d-block");
    case ColorField::F:
        return QStringLiteral("f-block");
    case ColorField::Gas:
        return QString::fromUtf8(LegendCaptions()[0]);
    case ColorField::Liquid:
        return QString::fromUtf8(LegendCaptions()[1]);
    case ColorField::Solid:
        return QString::fromUtf8(LegendCaptions()[2]);
    case ColorField::Synth:
        return QString::fromUtf8(LegendCaptions()[3]);
    case ColorField::Metal:
        break;
    }
    return QString();
}

template <typename T> T* At(const QList<T*>& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

} // namespace

frmPerTable::frmPerTable(TableState& state, frmTessaro* calculator, QWidget* parent)
    : QMainWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), calculator_(calculator) {
    setObjectName(QStringLiteral("frmPerTable"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Periodic Table of The Elements"));
    face_ = new QWidget(this);
    // The group labels use the face's font; Qt substitutes a face where this one is missing.
    face_->setFont(QFont(QString::fromLatin1(StandardFamily), 8));
    face_->setFixedSize(TwipsToPixels(TableClientWidth), TwipsToPixels(TableClientHeight));
    setCentralWidget(face_);
    BuildFace();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    codDialog = new QColorDialog(this);
    // Key preview: the application filter sees a key before the focused control does.
    qApp->installEventFilter(this);
    connect(this, &frmPerTable::keyPreviewed, this, &frmPerTable::Form_KeyPress);
}

ElementButton* frmPerTable::MakeElementButton() {
    auto* button = new ElementButton(face_);
    button->resize(TwipsToPixels(ElementButtonWidth), TwipsToPixels(ElementButtonHeight));
    QFont font(QStringLiteral("Tahoma"), 9, QFont::Bold);
    button->setFont(font);
    button->setMouseTracking(true);
    return button;
}

void frmPerTable::AddElementButton(ElementButton* button) {
    const int index = int(buttons_.size());
    buttons_.append(button);
    connect(button, &QAbstractButton::toggled, this, [this, index] { cmbElem_Click(index); });
}

void frmPerTable::BuildFace() {
    face_->setMouseTracking(true);
    AddElementButton(MakeElementButton());
    buttons_[0]->setText(QStringLiteral("H"));
    buttons_[0]->move(TwipsPoint(360, 360));

    for (const LabelPlace& place : GroupLabelPlaces()) {
        auto* label = new QLabel(QString::fromUtf8(place.caption), face_);
        label->setTextFormat(Qt::PlainText);
        label->move(TwipsPoint(place.left, place.top));
        label->adjustSize();
        groupLabels_.append(label);
    }
    for (const QRect& place : GroupLinePlaces()) {
        auto* line = new QFrame(face_);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setGeometry(TwipsToPixels(place.left()), TwipsToPixels(place.top()),
                          TwipsToPixels(place.width()), 1);
        lines_.append(line);
    }
    for (const QRect& place : MetalBarPlaces()) {
        metalBars_.append(MakeFilled(face_, place, Qt::black));
        metalBars_.last()->setMouseTracking(true);
    }

    const QFont legendFont = PanelFont();
    for (std::size_t i = 0; i < LegendSwatchPlaces().size(); ++i) {
        QFrame* swatch =
            MakeFilled(face_, LegendSwatchPlaces()[i], palette().color(QPalette::Button));
        swatch->setFrameShape(QFrame::Box);
        swatch->setFrameShadow(QFrame::Plain);
        swatches_.append(swatch);
        const QRect place = LegendLabelPlaces()[i];
        auto* label = new QLabel(QString::fromUtf8(LegendCaptions()[i]), face_);
        label->setFont(legendFont);
        label->setGeometry(TwipsRect(place.left(), place.top(), place.width(), place.height()));
        legendLabels_.append(label);
    }

    chkOnTop = new QPushButton(face_);
    chkOnTop->setCheckable(true);
    chkOnTop->setGeometry(TwipsRect(8610, 4290, 420, 420));
    chkOnTop->setIcon(QIcon(QPixmap::fromImage(OnTopPicture())));
    chkOnTop->setIconSize(QSize(16, 16));
    chkOnTop->setToolTip(DockingToolTip(WindowPlacesKnown()));
    // The tool tip, which also says when docking cannot work, is the description.
    chkOnTop->setAccessibleName(QStringLiteral("calculator window on top"));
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
}

void frmPerTable::BuildMenus() {
    mnuBarvaM = menuBar()->addMenu(QString::fromUtf8(ColorMenuCaption));
    const auto items = ColorMenuItems();
    for (int index = 0; index < int(items.size()); ++index) {
        const ColorMenuItem& item = items[std::size_t(index)];
        QAction* action = item.action == ColorMenuAction::Separator
                              ? mnuBarvaM->addSeparator()
                              : mnuBarvaM->addAction(QString::fromUtf8(item.caption));
        if (item.action != ColorMenuAction::Separator) {
            action->setShortcut(QKeySequence(item.shortcut));
            connect(action, &QAction::triggered, this, [this, index] { mnuBarva_Click(index); });
        }
        colorItems_.append(action);
    }

    mnuInfo = menuBar()->addMenu(QStringLiteral("&Info"));
    const QKeyCombination infoKeys[] = {QKeyCombination(Qt::ControlModifier, Qt::Key_E),
                                        QKeyCombination(Qt::ControlModifier, Qt::Key_C)};
    const char* infoCaptions[] = {"&element info", "&crystal structures"};
    for (int index = 0; index < 2; ++index) {
        QAction* action = mnuInfo->addAction(QString::fromUtf8(infoCaptions[index]));
        action->setShortcut(QKeySequence(infoKeys[index]));
        action->setCheckable(true);
        // Qt has already flipped the check mark; the panel follows it.
        connect(action, &QAction::triggered, this, [this, index](bool checked) {
            (index == 0 ? static_cast<QWidget*>(fraEl_Info) : fraSymbols)->setVisible(checked);
        });
        infoItems_.append(action);
    }

    // Never in the menu bar: a right button press on an element pops it up.
    mnuElement = new ElementMenu(*this);
}

void frmPerTable::Load() {
    setWindowIcon(TableWindowIcon());
    state_.HoverIndex = -1;
    for (int index = 1; index < ElementCount; ++index) {
        ElementButton* button = MakeElementButton();
        AddElementButton(button);
        button->show();
        PlaceElement(index);
    }
    // The metal line lies over the buttons' edges, the panels over everything.
    for (QWidget* bar : metalBars_)
        bar->raise();
    fraEl_Info->raise();
    fraSymbols->raise();
    LoadTableSettings();
    PlaceElement(0);
    ShowElementInfo(0);
    LoadCrystalPictures();
}

void frmPerTable::PlaceElement(int index) {
    if (ElementButton* button = index < ElementCount ? cmbElem(index) : nullptr) {
        const ElementPlace& place = ElementPlacements()[std::size_t(index)];
        button->setText(QString::fromUtf8(place.caption));
        button->move(TwipsPoint(place.left, place.top));
        button->SetBackColor(ToQColor(FieldValue(state_, place.background)));
        button->SetForeColor(ToQColor(FieldValue(state_, place.text)));
        QString record = ElementString(RecordKey(index));
        button->setAccessibleName(NextField(record));
        button->setAccessibleDescription(
            QStringLiteral("%1, atomic number %2, %3, %4")
                .arg(button->text())
                .arg(index + 1)
                .arg(FieldWord(place.text), FieldWord(place.background)));
    }
    PaintLegend();
}

void frmPerTable::PaintLegend() {
    for (std::size_t i = 0; i < LegendFields().size(); ++i)
        SetFill(swatches_[qsizetype(i)], FieldValue(state_, LegendFields()[i]));
}

void frmPerTable::ApplyColorScheme(int scheme) {
    SetSchemeColors(state_, scheme);
    for (int index = 0; index < ElementCount; ++index)
        PlaceElement(index);
    PaintMetalLine(state_.ColorMetal);
}

void frmPerTable::PaintMetalLine(ColorValue colour) {
    for (QWidget* bar : metalBars_)
        SetFill(bar, colour);
}

void frmPerTable::RepaintField(ColorField field) {
    switch (field) {
    case ColorField::Metal:
        PaintMetalLine(state_.ColorMetal);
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

void frmPerTable::ShowElementInfo(int element) {
    QString record =
        element >= 0 && element < ElementCount ? ElementString(RecordKey(element)) : QString();
    for (int field = 0; field < RecordFieldCount; ++field) {
        const QString value = NextField(record);
        QLabel* label = fraEl_Info->ValueLabel(field);
        label->setText(value + ElementString(KeyUnitSuffix + field));
        if (field == RecordFieldCount - 1)
            imgPictureS()->SetPicture(
                CrystalPicture(KeyCrystalPicture + LeadingNumber(label->text())));
    }
    fraEl_Info->NameValues(
        ElementString(KeyCrystalName + LeadingNumber(fraEl_Info->ValueLabel(11)->text())));
}

void frmPerTable::LoadCrystalPictures() {
    for (int j = 0; j <= 8; ++j)
        fraSymbols->Picture(j)->SetPicture(CrystalPicture(KeyCrystalPicture + 1 + j));
}

void frmPerTable::mnuE_Info_Click(int index) {
    if (QAction* item = mnuE_Info(index))
        item->trigger();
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
    cmbElem(index)->setFocus();
    if (!isActiveWindow())
        activateWindow();
    ShowElementInfo(index);
}

void frmPerTable::cmbElem_Click(int index) {
    ElementButton* button = cmbElem(index);
    if (!button || !button->isChecked())
        return;
    // Clearing raises this handler again, nested; it finds the button unset.
    button->setChecked(false);
    AppendToFormula(ElementString(SymbolKey(index)));
}

void frmPerTable::cmbElem_MouseDown(int index, Qt::MouseButton button, const QPoint& globalPos) {
    if (button != Qt::RightButton)
        return;
    state_.MenuElement = qint16(index);
    mnuElement->popup(globalPos);
}

bool frmPerTable::cmbElem_KeyDown(int index, const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if ((key.key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
        (key.key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        OpenElementMenu(index);
        return true;
    }
    static constexpr std::pair<int, GridStep> arrows[] = {{Qt::Key_Left, GridStep::Left},
                                                          {Qt::Key_Right, GridStep::Right},
                                                          {Qt::Key_Up, GridStep::Up},
                                                          {Qt::Key_Down, GridStep::Down}};
    if (mods != Qt::NoModifier)
        return false;
    for (const auto& [arrow, step] : arrows) {
        if (key.key() != arrow)
            continue;
        // At an edge the focus stays: the button's own stepping by atomic number is not wanted.
        if (ElementButton* next = cmbElem(ElementInDirection(index, step)))
            next->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void frmPerTable::cmbElem_GotFocus(int index, Qt::FocusReason reason) {
    // Coming back to the window or from a menu leaves the panel as it was; the pointer's hover
    // has shown its element already.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        state_.HoverIndex == index)
        return;
    ShowElementInfo(index);
}

void frmPerTable::OpenElementMenu(int index) {
    state_.MenuElement = qint16(index);
    ElementButton* button = cmbElem(index);
    mnuElement->popup(button->mapToGlobal(button->rect().center()));
    // A menu opened from the keyboard starts on its first item, which is highlighted and, as the
    // focus inside the menu, told to assistive technology: a reader announces the open menu.
    mnuElement->setActiveAction(mnuElement->mnuElementFunc(0));
}

void frmPerTable::Form_MouseMove() {
    state_.HoverIndex = -1;
}

void frmPerTable::picKovy_MouseMove(int) {
    state_.HoverIndex = -1;
}

void frmPerTable::Form_KeyPress(const QString& text) {
    if (IsFormulaKey(text))
        AppendToFormula(text);
}

void frmPerTable::AppendToFormula(const QString& text) {
    if (calculator_)
        calculator_->AppendToFormula(text);
}

void frmPerTable::DockCalculator() {
    state_.InTable = 1;
    if (calculator_) {
        const QPoint corner = DockedCalculatorCorner(
            QPoint(PixelsToTwips(x()), PixelsToTwips(y())),
            QPoint(PixelsToTwips(fraEl_Info->x()), PixelsToTwips(fraEl_Info->y())));
        // A minimized calculator gets its normal place and stacking and stays minimized.
        calculator_->SetTopTwips(corner.y());
        calculator_->SetLeftTwips(corner.x());
        basAPI::SetWindowZOrder(calculator_, basAPI::ZOrderTopmost);
    }
    chkOnTop->setChecked(true);
}

void frmPerTable::UndockCalculator() {
    state_.InTable = 0;
    if (calculator_)
        basAPI::SetWindowZOrder(calculator_, basAPI::ZOrderNotTopmost);
}

void frmPerTable::chkOnTop_Click() {
    if (chkOnTop->isChecked())
        DockCalculator();
    else
        UndockCalculator();
}

void frmPerTable::LoadTableSettings() {
    const QString left = QString::fromLatin1(KeyTLeft);
    const QString top = QString::fromLatin1(KeyTTop);
    if (calculator_ && !ReadStoredPlace(Profile(), left) && !ReadStoredPlace(Profile(), top)) {
        // No place of its own yet: beside the calculator, whose formula it writes into.
        PlaceBeside(this, calculator_);
    } else {
        move(TwipsToPixels(qRound(ReadPlace(Profile(), left))), y());
        move(x(), TwipsToPixels(qRound(ReadPlace(Profile(), top))));
        KeepOnScreen(this);
    }
    state_.SchemeNumber = ReadSmallInt(Profile(), QString::fromLatin1(KeyValue));
    infoItems_[0]->setChecked(ReadBool(Profile(), QString::fromLatin1(KeyElements)));
    if (infoItems_[0]->isChecked())
        fraEl_Info->show();
    infoItems_[1]->setChecked(ReadBool(Profile(), QString::fromLatin1(KeyCrystal)));
    if (infoItems_[1]->isChecked())
        fraSymbols->show();
    state_.InTable = ReadSmallInt(Profile(), QString::fromLatin1(KeyInTable));
    if (state_.InTable > 0)
        DockCalculator();
    if (UsesUserColors(state_.SchemeNumber))
        ApplyColorScheme(UserColorsScheme);
    else if (state_.SchemeNumber >= 1)
        ApplyColorScheme(state_.SchemeNumber);
}

void frmPerTable::SaveTableSettings() {
    // Natively on Wayland the window's place is unknown; the stored one stays.
    if (!isMinimized() && WindowPlacesKnown()) {
        WritePlace(Profile(), QString::fromLatin1(KeyTLeft), float(PixelsToTwips(x())));
        WritePlace(Profile(), QString::fromLatin1(KeyTTop), float(PixelsToTwips(y())));
    }
    WriteSmallInt(Profile(), QString::fromLatin1(KeyValue), state_.SchemeNumber);
    WriteBool(Profile(), QString::fromLatin1(KeyElements), infoItems_[0]->isChecked());
    WriteBool(Profile(), QString::fromLatin1(KeyCrystal), infoItems_[1]->isChecked());
    WriteSmallInt(Profile(), QString::fromLatin1(KeyInTable), state_.InTable);
    if (UsesUserColors(state_.SchemeNumber))
        WriteUserColors(state_);
}

void frmPerTable::closeEvent(QCloseEvent* event) {
    const SettingsBatch batch;
    SaveTableSettings();
    event->accept();
}

void frmPerTable::HandleMouseMove(QWidget* widget, const QMouseEvent& event) {
    const auto holds = [widget](const QList<QFrame*>& list) {
        return std::any_of(list.begin(), list.end(), [widget](QWidget* w) { return w == widget; });
    };
    if (auto* button = qobject_cast<ElementButton*>(widget)) {
        cmbElem_MouseMove(int(buttons_.indexOf(button)));
    } else if (const qsizetype bar = metalBars_.indexOf(widget); bar >= 0) {
        picKovy_MouseMove(int(bar));
    } else if (holds(swatches_) || holds(lines_)) {
        Form_MouseMove(); // shapes and lines count as background
    } else if (widget == face_ && !face_->childAt(event.position().toPoint())) {
        Form_MouseMove(); // not a move passed up from a label or a frame
    }
}

bool frmPerTable::eventFilter(QObject* watched, QEvent* event) {
    const bool mine = watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this;
    if (mine && event->type() == QEvent::MouseMove) {
        HandleMouseMove(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
    } else if (mine && (event->type() == QEvent::MouseButtonPress ||
                        event->type() == QEvent::MouseButtonDblClick)) {
        // A quick second press arrives as a double click; it is a button going down all the same.
        if (auto* button = qobject_cast<ElementButton*>(watched)) {
            const auto* press = static_cast<QMouseEvent*>(event);
            cmbElem_MouseDown(int(buttons_.indexOf(button)), press->button(),
                              press->globalPosition().toPoint());
        }
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the first delivery, to the focused control, not its passing on to the parents.
        const QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (widget == target && widget->window() == this) {
            // A chord is a command, not typing: Alt+5 puts no "5" into the formula.
            if (!(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
                emit keyPreviewed(key->text());
            if (auto* button = qobject_cast<ElementButton*>(widget))
                return cmbElem_KeyDown(int(buttons_.indexOf(button)), *key);
        }
    }
    if (auto* button = qobject_cast<ElementButton*>(watched); button && button->window() == this) {
        if (event->type() == QEvent::FocusIn)
            cmbElem_GotFocus(int(buttons_.indexOf(button)),
                             static_cast<QFocusEvent*>(event)->reason());
        // The Menu key's own menu request (some platforms send one): the key press opened it.
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            if (!mnuElement->isVisible())
                OpenElementMenu(int(buttons_.indexOf(button)));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

ElementButton* frmPerTable::cmbElem(int index) const {
    return At(buttons_, index);
}
QLabel* frmPerTable::lblPopis(int index) const {
    return At(groupLabels_, index);
}
QFrame* frmPerTable::Line1(int index) const {
    return At(lines_, index);
}
QWidget* frmPerTable::picKovy(int index) const {
    return At(metalBars_, index);
}
QFrame* frmPerTable::shpLegenda(int index) const {
    return At(swatches_, index);
}
QLabel* frmPerTable::lbLegenda(int index) const {
    return At(legendLabels_, index);
}
QAction* frmPerTable::mnuBarva(int index) const {
    return At(colorItems_, index);
}
QAction* frmPerTable::mnuE_Info(int index) const {
    return At(infoItems_, index);
}

QLabel* frmPerTable::lblEl_Info(int index) const {
    if (index >= 200)
        return fraEl_Info->CaptionLabel(index - 200);
    if (index >= 12)
        return fraSymbols->NameLabel(index);
    return fraEl_Info->ValueLabel(index);
}

ClickableImage* frmPerTable::imgPicture(int index) const {
    return index == 10 ? fraEl_Info->CloseMark() : fraSymbols->Picture(index);
}

} // namespace tessaro

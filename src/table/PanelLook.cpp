/*
 * Gives the panels their fixed look: grey backgrounds set through the palette, and labels in the
 * panel font with black text on that grey, whatever the desktop's colours.
 */
#include "table/PanelLook.h"

#include "platform/RegisterFonts.h"
#include "platform/Twips.h"
#include "table/ColorValue.h"

namespace tessaro {
namespace {

constexpr ColorValue PanelGrey = 0xE0E0E0;
constexpr ColorValue PanelText = 0x000000;

// Sets the Window colour and turns on autofill; without autofill a plain widget would not paint
// its palette's background.
void FillWith(QWidget* widget, ColorValue color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

QFont PanelFont() {
    QFont font(QString::fromLatin1(StandardFamily));
    font.setPointSizeF(6.75);
    return font;
}

QLabel* MakePanelLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(PanelFont());
    FillWith(label, PanelGrey);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(PanelText));
    label->setPalette(palette);
    return label;
}

QWidget* MakePanelShape(QWidget* parent, const QRect& twips) {
    auto* shape = new QWidget(parent);
    shape->setGeometry(TwipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    FillWith(shape, PanelGrey);
    // lower() puts the shape beneath every sibling, so controls created before it still show on
    // top of the card.
    shape->lower();
    return shape;
}

} // namespace tessaro

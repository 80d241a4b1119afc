/*
 * Holds the Colors menu as a fixed table of eighteen items and hands it out whole or by index.
 * Nine items pick one colour field, six apply schemes 1 to 6 and three are separators. Separators
 * and scheme items carry ColorField::S, and picks and separators carry scheme 0, where that member
 * is not what the action uses.
 */
#include "table/ColorMenu.h"

#include <array>

namespace tessaro {
namespace {

// A Ctrl plus key shortcut; being constexpr, it lets kItems be built at compile time.
constexpr QKeyCombination Ctrl(Qt::Key key) {
    return QKeyCombination(Qt::ControlModifier, key);
}

using enum ColorMenuAction;

// No item carries a check mark: the menu does not tell which scheme is in use.
constexpr std::array<ColorMenuItem, 18> kItems{{
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "&s - elements"), Ctrl(Qt::Key_S), PickColor,
     ColorField::S, 0},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "&p - elements"), Ctrl(Qt::Key_P), PickColor,
     ColorField::P, 0},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "&d - elements"), Ctrl(Qt::Key_D), PickColor,
     ColorField::D, 0},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "&f - elements"), Ctrl(Qt::Key_F), PickColor,
     ColorField::F, 0},
    {"-", QKeyCombination(), Separator, ColorField::S, 0},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "&metal line"), Ctrl(Qt::Key_M), PickColor,
     ColorField::Metal, 0},
    {"-", QKeyCombination(), Separator, ColorField::S, 0},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "&gas"), Ctrl(Qt::Key_G), PickColor, ColorField::Gas,
     0},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "&liquid"), Ctrl(Qt::Key_L), PickColor,
     ColorField::Liquid, 0},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "s&olid"), Ctrl(Qt::Key_O), PickColor,
     ColorField::Solid, 0},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "syn&thetically prepared"), Ctrl(Qt::Key_H), PickColor,
     ColorField::Synth, 0},
    {"-", QKeyCombination(), Separator, ColorField::S, 0},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "gray colors"), Ctrl(Qt::Key_F1), ApplyScheme,
     ColorField::S, 1},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "groups without colors"), Ctrl(Qt::Key_F2),
     ApplyScheme, ColorField::S, 2},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "pastel"), Ctrl(Qt::Key_F3), ApplyScheme,
     ColorField::S, 3},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "16 colors only"), Ctrl(Qt::Key_F4), ApplyScheme,
     ColorField::S, 4},
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "&user colors"), Ctrl(Qt::Key_F5), ApplyScheme,
     ColorField::S, 5},
    // Last, so that the items before it keep their indexes; "h" is no other item's access key.
    {QT_TRANSLATE_NOOP("tessaro::ColorMenu", "&high contrast"), Ctrl(Qt::Key_F6), ApplyScheme,
     ColorField::S, 6},
}};

} // namespace

// The span views the static table, so it stays valid for the whole run; its captions are
// untranslated source texts, to be passed through ColorMenuText before showing.
std::span<const ColorMenuItem> ColorMenuItems() {
    return kItems;
}

std::optional<ColorMenuItem> ColorMenuItemAt(int index) {
    // Guards both ends: 17 gives the high contrast item with scheme 6, while 18 or -1 give
    // nothing.
    if (index < 0 || index >= int(kItems.size()))
        return std::nullopt;
    // Returns a copy of the item; its caption still points into the static string literal.
    return kItems[static_cast<std::size_t>(index)];
}

} // namespace tessaro

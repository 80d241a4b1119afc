#pragma once

// The items of the Colors menu, mnuBarva(0) to mnuBarva(17): caption, shortcut and what each
// does (pick one colour field, apply a scheme, or nothing for a separator).

#include <optional>
#include <span>

#include <QCoreApplication>
#include <QKeySequence>

#include "table/TableLayout.h"

namespace tessaro {

/// What a Colors menu item does.
enum class ColorMenuAction { PickColor, ApplyScheme, Separator };

/// A caption of the Colors menu in the user's language.
inline QString ColorMenuText(const char* caption) {
    return QCoreApplication::translate("tessaro::ColorMenu", caption);
}

/// One item of the Colors menu.
struct ColorMenuItem {
    const char* caption; // "-" for a separator; "&" marks the access key
    QKeyCombination shortcut;
    ColorMenuAction action;
    ColorField field; // for PickColor
    int scheme;       // for ApplyScheme, 1 to 6
};

/// Caption of the Colors menu, mnuBarvaM(0).
inline constexpr const char* ColorMenuCaption = QT_TRANSLATE_NOOP("tessaro::ColorMenu", "&Colors");

/// Items mnuBarva(0) to mnuBarva(17), indexed by the item's index.
std::span<const ColorMenuItem> ColorMenuItems();
/// The item with this index, or nothing outside 0 to 17.
std::optional<ColorMenuItem> ColorMenuItemAt(int index);

} // namespace tessaro

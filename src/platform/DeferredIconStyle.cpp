/*
 * Swaps the extension-arrow icons for ones loaded later and passes every other icon request to
 * QProxyStyle unchanged.
 */
#include "platform/DeferredIconStyle.h"

#include "platform/DeferredStyleIcon.h"

#include <QGuiApplication>
#include <QStyleOption>

namespace tessaro {

DeferredIconStyle::DeferredIconStyle(const QString& key) : QProxyStyle(key) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    // Without an option, the application's layout direction is used, so the arrow fetched later
    // faces the right way.
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredStyleIcon(
            baseStyle(), which, option ? option->direction : QGuiApplication::layoutDirection()));
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace tessaro

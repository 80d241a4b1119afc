#pragma once

// The desktop's style with the menu bar's and tool bar's extension arrows fetched only when
// one is shown: the style's lookup of them reads image files, and at start that brought in
// every image format plugin for a button that is hidden while the menus fit.

#include <QProxyStyle>

namespace tessaro {

/// Draws as its base style does; the extension arrows come as DeferredStyleIcon.
class DeferredIconStyle : public QProxyStyle {
public:
    /// Over a new style of the given name (QStyleFactory's key, e.g. the application style's).
    explicit DeferredIconStyle(const QString& key);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace tessaro

#pragma once

// The table window's controls as a test reaches them: by the names they carry (objectName), the
// control array names with their index, "cmbElem(7)". A name that is not there ends the run with
// a message saying which.

#include <QAction>
#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "table/ClickableImage.h"
#include "table/ElementButton.h"
#include "table/ElementMenu.h"

namespace tessaro::testing {

/// The child of window called name, of type T.
template <typename T> T* Named(const QObject* window, const QString& name) {
    T* control = window->findChild<T*>(name);
    if (!control)
        qFatal("no %s called %s", T::staticMetaObject.className(), qPrintable(name));
    return control;
}

/// Element button cmbElem(index).
inline ElementButton* cmbElem(const QObject* table, int index) {
    return Named<ElementButton>(table, QStringLiteral("cmbElem(%1)").arg(index));
}
/// Group label lblPopis(index), 0 to 19.
inline QLabel* lblPopis(const QObject* table, int index) {
    return Named<QLabel>(table, QStringLiteral("lblPopis(%1)").arg(index));
}
/// Line Line1(index), 0 or 1.
inline QFrame* Line1(const QObject* table, int index) {
    return Named<QFrame>(table, QStringLiteral("Line1(%1)").arg(index));
}
/// Metal-line bar picKovy(index), 0 to 8.
inline QFrame* picKovy(const QObject* table, int index) {
    return Named<QFrame>(table, QStringLiteral("picKovy(%1)").arg(index));
}
/// Legend swatch shpLegenda(index), 0 to 3.
inline QFrame* shpLegenda(const QObject* table, int index) {
    return Named<QFrame>(table, QStringLiteral("shpLegenda(%1)").arg(index));
}
/// Legend label lbLegenda(index), 0 to 3.
inline QLabel* lbLegenda(const QObject* table, int index) {
    return Named<QLabel>(table, QStringLiteral("lbLegenda(%1)").arg(index));
}
/// Info label lblEl_Info(index): 0 to 11 values, 12 to 20 legend names, 200 to 211 captions.
inline QLabel* lblEl_Info(const QObject* table, int index) {
    return Named<QLabel>(table, QStringLiteral("lblEl_Info(%1)").arg(index));
}
/// Image imgPicture(index): 0 to 8 legend pictures, 9 and 10 the close marks.
inline ClickableImage* imgPicture(const QObject* table, int index) {
    return Named<ClickableImage>(table, QStringLiteral("imgPicture(%1)").arg(index));
}
/// The info panel's crystal picture.
inline ClickableImage* imgPictureS(const QObject* table) {
    return Named<ClickableImage>(table, QStringLiteral("imgPictureS"));
}
/// Colors menu item mnuBarva(index), 0 to 17, separators included.
inline QAction* mnuBarva(const QObject* table, int index) {
    return Named<QAction>(table, QStringLiteral("mnuBarva(%1)").arg(index));
}
/// Info menu item mnuE_Info(index), 0 or 1.
inline QAction* mnuE_Info(const QObject* table, int index) {
    return Named<QAction>(table, QStringLiteral("mnuE_Info(%1)").arg(index));
}
/// The element info panel.
inline QFrame* fraEl_Info(const QObject* table) {
    return Named<QFrame>(table, QStringLiteral("fraEl_Info"));
}
/// The crystal-structure legend.
inline QFrame* fraSymbols(const QObject* table) {
    return Named<QFrame>(table, QStringLiteral("fraSymbols"));
}
/// The docking toggle.
inline QPushButton* chkOnTop(const QObject* table) {
    return Named<QPushButton>(table, QStringLiteral("chkOnTop"));
}
/// The element pop-up menu.
inline ElementMenu* mnuElement(const QObject* table) {
    return Named<ElementMenu>(table, QStringLiteral("mnuElement"));
}
/// The Colors menu's colour dialog.
inline QColorDialog* codDialog(const QObject* table) {
    return Named<QColorDialog>(table, QStringLiteral("codDialog"));
}

} // namespace tessaro::testing

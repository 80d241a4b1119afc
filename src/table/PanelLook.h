#pragma once

// The common look of the two panels: a light grey card (0xE0E0E0) behind labels in Tahoma
// 6.75 pt on the same grey, black unless a row has its own colour. The card keeps its grey
// whatever the desktop's colours, so its text does not take the desktop's text colour either.

#include <QFont>
#include <QLabel>
#include <QRect>

namespace tessaro {

/// Tahoma 6.75 pt, regular; another face stands in where Tahoma is missing.
QFont PanelFont();
/// A label on the panel grey in the panel font, black text shown as plain text.
QLabel* MakePanelLabel(QWidget* parent, const QString& text);
/// A filled grey rectangle (Shape1) at a place given in twips, behind the other controls.
QWidget* MakePanelShape(QWidget* parent, const QRect& twips);

} // namespace tessaro

#pragma once

// Helpers shared by the table's window tests: a QApplication whose settings file lives in a fresh
// temporary folder, and pixel sampling of a grabbed window.

#include "support/GuiTestMain.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "settings/SettingsStore.h"
#include "support/TableControls.h"
#include "table/frmPerTable.h"

namespace tessaro::testing {

/// Removes the settings file, so that every key reads its default.
inline void ClearSettings() {
    QFile::remove(SettingsFilePath());
}

/// Colour shown at point (in widget coordinates) of widget in a fresh grab of its window.
inline QColor PixelOf(QWidget* widget, QPoint point) {
    QWidget* window = widget->window();
    const QImage image = window->grab().toImage();
    return image.pixelColor(widget->mapTo(window, point));
}

/// Colour in the middle of widget.
inline QColor CentreOf(QWidget* widget) {
    return PixelOf(widget, widget->rect().center());
}

/// Whether the inner area of widget (inside a 3-pixel border) shows colour anywhere.
inline bool ShowsColor(QWidget* widget, const QColor& colour) {
    QWidget* window = widget->window();
    const QImage image = window->grab().toImage();
    const QRect inner = widget->rect().adjusted(3, 3, -3, -3);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (image.pixelColor(widget->mapTo(window, QPoint(x, y))) == colour)
                return true;
    return false;
}

/// Base of the table's window tests: before each test an empty settings store and a fresh
/// TableState; after it, the window it opened is deleted.
class TableWindowFixture : public QObject {
    Q_OBJECT

protected:
    TableState state;
    QPointer<frmPerTable> window;

    /// Opens the table as the calculator does: created, loaded, shown.
    void Open() {
        window = new frmPerTable(state);
        window->Load();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    /// Has the info panel show element as the pointer does: over the background, then onto the
    /// element's button.
    void Hover(int element) {
        QTest::mouseMove(window->centralWidget(), QPoint(1, 1));
        QTest::mouseMove(cmbElem(window, element));
    }
    /// Closes the table, which saves its settings, and waits until it is gone.
    void Close() {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }
    /// Empties the settings store and the run-long fields.
    void Reset() {
        ClearSettings();
        state = TableState{};
    }

private slots:
    void init() { Reset(); }
    void cleanup() { delete window; }
};

} // namespace tessaro::testing

#pragma once

// What assistive technology hears of the text changes of one widget while a listener lives; the
// platform's accessibility is on meanwhile, as when a screen reader connects. Window tests that
// link Qt6::GuiPrivate use it.

#include <QAccessible>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

/// Collects the text changes of one object, one line each: "insert 2 O", "remove 5 .",
/// "update 0 H2 O2".
class HeardChanges {
public:
    explicit HeardChanges(QObject* object) {
        listened = object;
        heard.clear();
        QAccessible::installUpdateHandler(&Hear);
        if (QPlatformAccessibility* platform = Platform())
            platform->setActive(true);
        else
            qFatal("the platform has no accessibility");
    }
    ~HeardChanges() {
        QAccessible::installUpdateHandler(nullptr);
        Platform()->setActive(false);
        listened = nullptr;
    }
    HeardChanges(const HeardChanges&) = delete;
    HeardChanges& operator=(const HeardChanges&) = delete;

    /// What was heard since the listener was made.
    QStringList Lines() const { return heard; }

private:
    static inline QStringList heard;
    static inline QObject* listened = nullptr;

    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static void Hear(QAccessibleEvent* event) {
        if (event->object() != listened)
            return;
        if (event->type() == QAccessible::TextInserted) {
            auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
            heard << QStringLiteral("insert %1 %2")
                         .arg(insert->changePosition())
                         .arg(insert->textInserted());
        } else if (event->type() == QAccessible::TextRemoved) {
            auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
            heard << QStringLiteral("remove %1 %2")
                         .arg(remove->changePosition())
                         .arg(remove->textRemoved());
        } else if (event->type() == QAccessible::TextUpdated) {
            auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            heard << QStringLiteral("update %1 %2 %3")
                         .arg(update->changePosition())
                         .arg(update->textRemoved(), update->textInserted());
        }
    }
};

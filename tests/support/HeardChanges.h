#pragma once

// What assistive technology hears of the text changes of one widget while a listener lives; the
// platform's accessibility is on meanwhile, as when a screen reader connects. This is the one
// place where tests reach into Qt's private headers (window tests that use it link
// Qt6::GuiPrivate); whatever it changes, the listener's end puts back, however the test ends.

#include <QAccessible>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

/// Collects the text and description changes of one object, one line each: "insert 2 O",
/// "remove 5 .", "update 0 H2 O2", "description m/z 69.93771, ...". One listener at a time.
class HeardChanges {
public:
    explicit HeardChanges(QObject* object) : platform_(Platform()) {
        if (!platform_)
            qFatal("the platform has no accessibility");
        listened = object;
        heard.clear();
        earlierHandler_ = QAccessible::installUpdateHandler(&Hear);
        wasActive_ = platform_->isActive();
        platform_->setActive(true);
    }
    ~HeardChanges() {
        QAccessible::installUpdateHandler(earlierHandler_);
        platform_->setActive(wasActive_);
        listened = nullptr;
    }
    HeardChanges(const HeardChanges&) = delete;
    HeardChanges& operator=(const HeardChanges&) = delete;

    /// What was heard since the listener was made.
    QStringList Lines() const { return heard; }

private:
    QPlatformAccessibility* platform_;
    QAccessible::UpdateHandler earlierHandler_ = nullptr;
    bool wasActive_ = false;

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
        } else if (event->type() == QAccessible::DescriptionChanged) {
            heard << QStringLiteral("description %1")
                         .arg(event->accessibleInterface()->text(QAccessible::Description));
        } else if (event->type() == QAccessible::TextUpdated) {
            auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            heard << QStringLiteral("update %1 %2 %3")
                         .arg(update->changePosition())
                         .arg(update->textRemoved(), update->textInserted());
        }
    }
};

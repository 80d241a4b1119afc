#pragma once

// Answers the modal dialogs that a command opens, in order, while the command runs: each answer
// gets the dialog once it is shown. Dialogs beyond the script are recorded and rejected.

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QTimer>
#include <functional>

namespace tessaro::testing {

/// A script of answers to the next modal dialogs; polls while it lives.
class ModalScript : public QObject {
public:
    using Answer = std::function<void(QWidget*)>;

    explicit ModalScript(QList<Answer> answers) : answers_(std::move(answers)) {
        QTimer::singleShot(0, this, &ModalScript::Poll);
    }
    /// Whether every answer has been given.
    bool Done() const { return answers_.isEmpty(); }
    /// Dialogs that came after the script had run out.
    int unexpected = 0;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog made at the address of an answered one is a new dialog: mark the answered.
        if (modal && modal->isVisible() && !modal->property("answered").toBool()) {
            modal->setProperty("answered", true);
            if (!answers_.isEmpty()) {
                answers_.takeFirst()(modal);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                ++unexpected;
                dialog->reject();
            }
        }
        QTimer::singleShot(5, this, &ModalScript::Poll);
    }

    QList<Answer> answers_;
};

} // namespace tessaro::testing

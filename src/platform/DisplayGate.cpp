#include "platform/DisplayGate.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <mutex>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessaro {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Qt may log from its own threads while the window system opens.
std::mutex heldLock;
std::vector<HeldMessage> held;
std::string noDisplay;
QtMessageHandler previous = nullptr;

// A held field as the context had it: absent stays absent.
const char* Field(const QByteArray& field) {
    return field.isNull() ? nullptr : field.constData();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The one fatal message while the window system opens says that none could be opened.
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, noDisplay.data(), noDisplay.size());
        std::_Exit(1);
    }
    const std::lock_guard lock(heldLock);
    held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                    QByteArray(context.category), text});
}

} // namespace

DisplayGate::DisplayGate(std::string noDisplayLine) {
    noDisplay = std::move(noDisplayLine);
    previous = qInstallMessageHandler(Hold);
}

DisplayGate::~DisplayGate() {
    qInstallMessageHandler(previous);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(Field(message.file), message.line, Field(message.function),
                                         Field(message.category));
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace tessaro

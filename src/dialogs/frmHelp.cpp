#include "frmHelp.h"

#include "platform/RegisterFonts.h"
#include "platform/RegularFile.h"
#include "platform/Twips.h"
#include "rtf/RtfReader.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

namespace tessaro {
namespace {

const QString HelpFileName = QStringLiteral("Tessaro.rtf");
// A translated guide is named after its language: Tessaro.cs.rtf, Tessaro.de.rtf.
const QString TranslatedFileName = QStringLiteral("Tessaro.%1.rtf");

} // namespace

frmHelp::frmHelp(const QIcon& icon, QWidget* parent, const QString& folder, const QString& language)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Tessaro Help..."));
    setFixedSize(TwipsRect(0, 0, 7110, 5640).size());

    // Created first, so it comes first in the tab order.
    rtbHelp = new QTextEdit(this);
    rtbHelp->setObjectName(QStringLiteral("rtbHelp"));
    rtbHelp->setGeometry(TwipsRect(60, 60, 6990, 5115));
    QFont arial(QString::fromLatin1(ArialFamily));
    arial.setPointSizeF(8.25);
    rtbHelp->setFont(arial);
    // The document's coloured examples were written for a white page with black text.
    QPalette page = rtbHelp->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        page.setColor(group, QPalette::Base, Qt::white);
        page.setColor(group, QPalette::Text, Qt::black);
    }
    rtbHelp->setPalette(page);
    // Read-only as well, so that dragging or the context menu cannot change the text either.
    rtbHelp->setReadOnly(true);
    // A caret for the keyboard, so the arrows, the page keys and Ctrl+End scroll and select.
    rtbHelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rtbHelp->setAccessibleName(tr("help text"));
    rtbHelp->installEventFilter(this);

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(5760, 5220, 1290, 390));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    lblTitle = new QLabel(tr("Tessaro project"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(TwipsRect(90, 5325, 1080, 195));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->adjustSize();

    setWindowIcon(icon);
    LoadHelp(folder, language);
    rtbHelp->setFocus();

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
}

QString frmHelp::HelpFilePath(const QString& folder, const QString& language) {
    QString base = folder;
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + u'/' + (language.isEmpty() ? HelpFileName : TranslatedFileName.arg(language));
}

void frmHelp::LoadHelp(const QString& folder, const QString& language) {
    using Outcome = RegularFileBytes::Outcome;
    // The guide in the language of the program's texts where there is one, else the English one;
    // a translated guide that is there but broken is reported, not passed over.
    const QString english = HelpFilePath(folder);
    const QString translated = language.isEmpty() ? QString() : HelpFilePath(folder, language);
    QString path = translated.isEmpty() ? english : translated;
    RegularFileBytes file = ReadRegularFile(path, MaxRtfBytes);
    if (file.outcome == Outcome::Missing && path != english) {
        path = english;
        file = ReadRegularFile(path, MaxRtfBytes);
    }
    QString problem;
    if (file.outcome == Outcome::Missing && translated.isEmpty()) {
        problem = tr("Help file: %1 not found!").arg(path);
    } else if (file.outcome == Outcome::Missing) {
        problem = tr("Help files: %1 and %2 not found!").arg(translated, english);
    } else if (file.outcome == Outcome::Unreadable) {
        problem = tr("Help file: %1 cannot be read: %2.").arg(path, file.failure);
    } else if (!ReadRtf(file.bytes, rtbHelp->document())) {
        problem =
            tr("Help file: %1 cannot be read: it is not a rich text (RTF) document.").arg(path);
    } else {
        rtbHelp->moveCursor(QTextCursor::Start); // the reader leaves the caret at the end
        return;
    }
    rtbHelp->setPlainText(problem);
    rtbHelp->setPlainText(
        rtbHelp->toPlainText() + QStringLiteral("\r\n\r\n") +
        tr("This file is also aviable on our website. Link is accessible in the window About..."));
}

bool frmHelp::IsReadingKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::SelectAll) || key.matches(QKeySequence::Copy))
        return true;
    // Moving and selecting, by character, word, line, page and to either end.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods & ~(Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event) {
    // Only keys that read the document pass, so it cannot be changed from the keyboard.
    if (watched == rtbHelp && event->type() == QEvent::KeyPress)
        return !IsReadingKey(*static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

} // namespace tessaro

#pragma once

// Help and About windows, both modal dialogs of the calculator window that keep no state.
// frmHelp shows Tessaro.rtf from the program's folder (only a regular file, opened without
// blocking), read by ReadRtf (src/rtf, which decodes code-page escapes too). frmAbout
// shows the version and opens its web and mail links (ClickLabel) through a replaceable link
// opener.

#include <QCoreApplication>
#include <QDialog>

class QIcon;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTextEdit;

namespace tessaro {

class frmHelp : public QDialog {
    Q_OBJECT
public:
    /// Help window with the calculator's icon, showing Tessaro.rtf from folder (the program's).
    explicit frmHelp(const QIcon& icon, QWidget* parent = nullptr,
                     const QString& folder = QCoreApplication::applicationDirPath());

    /// The path of the help document in folder, as the window builds and reports it.
    static QString HelpFilePath(const QString& folder);
    /// True for the keys the help text answers: arrows, page keys, Home and End, with Shift to
    /// select and Ctrl for words and the ends, Ctrl+A and the copy keys. Every other key is
    /// discarded.
    static bool IsReadingKey(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadHelp(const QString& folder);

    QTextEdit* rtbHelp; // help text box
    QPushButton* cmdOK; // closes the window
    QLabel* lblTitle;   // maker line
};

} // namespace tessaro

#pragma once

// Help and About windows, both modal dialogs of the calculator window that keep no state.
// frmHelp shows Tessaro.rtf, or the guide in the language of the program's texts
// (Tessaro.cs.rtf, Tessaro.de.rtf), from the program's folder (only a regular file, opened
// without blocking), read by ReadRtf (src/rtf, which decodes code-page escapes too). frmAbout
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
    /// Help window with the calculator's icon, showing the guide from folder (the program's):
    /// Tessaro.<language>.rtf when it is there, else Tessaro.rtf. An empty language is English.
    explicit frmHelp(const QIcon& icon, QWidget* parent = nullptr,
                     const QString& folder = QCoreApplication::applicationDirPath(),
                     const QString& language = QString());

    /// The path of the help document in folder, as the window builds and reports it:
    /// Tessaro.<language>.rtf, or Tessaro.rtf for an empty language.
    static QString HelpFilePath(const QString& folder, const QString& language = QString());
    /// True for the keys the help text answers: arrows, page keys, Home and End, with Shift to
    /// select and Ctrl for words and the ends, Ctrl+A and the copy keys. Every other key is
    /// discarded.
    static bool IsReadingKey(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadHelp(const QString& folder, const QString& language);

    QTextEdit* rtbHelp; // help text box
    QPushButton* cmdOK; // closes the window
    QLabel* lblTitle;   // maker line
};

} // namespace tessaro

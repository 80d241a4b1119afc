#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QFrame;
class QIcon;
class QLabel;
class QPixmap;
class QPushButton;

namespace tessaro {

class ClickLabel;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    /// Receives an address to open; by default the system's handler for web and mailto links.
    using LinkOpener = std::function<void(const QString& address)>;

    /// About window with the calculator's icon and the 32 x 32 program picture, centred over
    /// parent.
    frmAbout(const QIcon& icon, const QPixmap& programPicture, QWidget* parent = nullptr);

    /// "Tessaro " followed by major.minor.revision.
    static QString VersionText();

    /// Hands address to the link opener; whether it could be opened is not looked at.
    void OpenLink(const QString& address);

    /// Replaces the link opener, so that a caller can see or redirect what would be opened.
    void SetLinkOpener(LinkOpener opener);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void lblWebClick();
    void lblMailClick();
    QLabel* AddLabel(const QString& caption, const QRect& place, const char* name);

    QPushButton* cmdOK;                // closes the window
    QFrame* Frame1;                    // frame holding everything but OK and the maker line
    QLabel* imgIco;                    // program icon
    std::array<QLabel*, 2> lblVersion; // version text: 0 navy in front, 1 its white shadow
    QLabel* Label2;                    // description line
    QLabel* Label12;                   // "www:" caption
    ClickLabel* lblWeb;                // web link
    QLabel* Label11;                   // "email:" caption
    ClickLabel* lblMail;               // mail link
    QLabel* lblDisclaimer;             // left half of the disclaimer
    QLabel* Label1;                    // right half of the disclaimer
    QLabel* lblTitle;                  // maker line
    LinkOpener openLink_;
};

} // namespace tessaro

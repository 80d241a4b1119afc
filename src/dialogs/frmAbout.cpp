#include "frmAbout.h"

#include "ClickLabel.h"
#include "platform/RegisterFonts.h"
#include "platform/Twips.h"

#include <QDesktopServices>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>

#include <tessaro_version.h>

namespace tessaro {
namespace {

// Where the named font is missing, a face with Arial's metrics is tried before the system's
// default sans serif, whose wider letters would not fit the labels.
QFont Font(const char* family, qreal points) {
    QFont font;
    font.setFamilies({QString::fromLatin1(family), QString::fromLatin1(ArialFamily),
                      QString::fromLatin1(StandInFamily)});
    font.setPointSizeF(points);
    return font;
}

// The frame's own light grey, the grey of a light desktop: the navy title with its white shadow
// and the blue links stay readable on it whatever colours the desktop uses.
const QColor FrameGrey(0xEF, 0xEF, 0xEF);

void SetTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// Sizes a label to its text, keeping its top-left corner.
void AutoSize(QLabel* label) {
    label->resize(label->sizeHint());
}

// A substitute font may be wider than the one the places were made for; a label then grows to
// its text, as far as its frame allows, rather than cut the text off.
void FitToText(QLabel* label) {
    const int room = label->parentWidget()->contentsRect().right() + 1 - label->x();
    const int wanted = std::min(label->sizeHint().width(), room);
    if (wanted > label->width())
        label->resize(wanted, label->height());
}

} // namespace

frmAbout::frmAbout(const QIcon& icon, const QPixmap& programPicture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      openLink_([](const QString& address) { QDesktopServices::openUrl(QUrl(address)); }) {
    setWindowTitle(QStringLiteral("Tessaro"));
    setFixedSize(TwipsRect(0, 0, 4530, 2430).size());
    setFont(Font(StandardFamily, 8.25));

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(3090, 2040, 1290, 345));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(TwipsRect(105, 60, 4275, 1890));
    QPalette framePalette = Frame1->palette();
    framePalette.setColor(QPalette::Window, FrameGrey);
    framePalette.setColor(QPalette::WindowText, Qt::black);
    Frame1->setPalette(framePalette);
    Frame1->setAutoFillBackground(true);

    imgIco = new QLabel(Frame1);
    imgIco->setObjectName(QStringLiteral("imgIco"));
    imgIco->setGeometry(TwipsRect(120, 195, 480, 480));
    imgIco->setScaledContents(true);
    imgIco->setPixmap(programPicture);

    // Labels paint no background, so the white shadow made first shows around the navy text.
    const QString version = VersionText();
    const std::array<QRect, 2> versionPlaces = {TwipsRect(750, 255, 1665, 345),
                                                TwipsRect(765, 270, 1665, 345)};
    const std::array<QColor, 2> versionColors = {QColor(0, 0, 128), QColor(255, 255, 255)};
    QFont versionFont = Font(StandardFamily, 14.25);
    versionFont.setBold(true);
    for (int i : {1, 0}) {
        lblVersion[i] = new QLabel(version, Frame1);
        lblVersion[i]->setObjectName(QStringLiteral("lblVersion(%1)").arg(i));
        lblVersion[i]->setGeometry(versionPlaces[i]);
        lblVersion[i]->setFont(versionFont);
        SetTextColor(lblVersion[i], versionColors[i]);
        AutoSize(lblVersion[i]);
    }

    Label2 = AddLabel(tr("Easy calculating mol.weight from chemical formula...."),
                      TwipsRect(180, 720, 3705, 255), "Label2");
    Label12 = AddLabel(tr("www:"), TwipsRect(1845, 1005, 435, 195), "Label12");
    Label11 = AddLabel(tr("email:"), TwipsRect(1845, 1275, 435, 195), "Label11");
    for (QLabel* caption : {Label12, Label11}) {
        caption->setAlignment(Qt::AlignCenter);
        SetTextColor(caption, Qt::black);
        AutoSize(caption);
    }

    QFont linkFont = Font(StandardFamily, 8.25);
    linkFont.setUnderline(true);
    lblWeb = new ClickLabel(QStringLiteral("http://www.example.org"), Frame1);
    lblWeb->setObjectName(QStringLiteral("lblWeb"));
    lblWeb->setGeometry(TwipsRect(2325, 1005, 1500, 225));
    lblMail = new ClickLabel(QStringLiteral("tessaro@example.org"), Frame1);
    lblMail->setObjectName(QStringLiteral("lblMail"));
    lblMail->setGeometry(TwipsRect(2325, 1275, 1350, 225));
    for (ClickLabel* link : {lblWeb, lblMail}) {
        link->setFont(linkFont);
        SetTextColor(link, QColor(0, 0, 255));
        link->setCursor(Qt::PointingHandCursor);
    }
    connect(lblWeb, &ClickLabel::clicked, this, &frmAbout::lblWebClick);
    connect(lblMail, &ClickLabel::clicked, this, &frmAbout::lblMailClick);

    lblDisclaimer =
        AddLabel(tr("Provided as is,"), TwipsRect(75, 1605, 1875, 210), "lblDisclaimer");
    Label1 = AddLabel(tr("without any warranty."), TwipsRect(2670, 1605, 1530, 225), "Label1");
    for (QLabel* half : {lblDisclaimer, Label1}) {
        half->setAlignment(Qt::AlignCenter);
        SetTextColor(half, Qt::black);
    }
    for (QLabel* fixed : {Label2, static_cast<QLabel*>(lblWeb), static_cast<QLabel*>(lblMail),
                          lblDisclaimer, Label1})
        FitToText(fixed);

    lblTitle = new QLabel(tr("Tessaro project"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(TwipsRect(150, 2115, 1080, 195));
    lblTitle->setAlignment(Qt::AlignCenter);
    // On the dialog's own background, so in the desktop's text colour.
    AutoSize(lblTitle);

    setWindowIcon(icon);
    cmdOK->setFocus();
}

void frmAbout::showEvent(QShowEvent* event) {
    // Centred on the calculator's frame, its title bar included; until it is shown this window's
    // frame is taken to be as thick as the calculator's.
    if (const QWidget* owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        const QSize outer = size() + frame.size() - owner->geometry().size();
        const QPoint corner = frame.topLeft() + QPoint((frame.width() - outer.width()) / 2,
                                                       (frame.height() - outer.height()) / 2);
        move(corner);
        // Not yet framed, the point would be taken as the client area's and the frame would
        // stand one title bar higher.
        if (QWindow* handle = windowHandle())
            handle->setFramePosition(corner);
    }
    QDialog::showEvent(event);
}

QString frmAbout::VersionText() {
    return QStringLiteral("Tessaro %1.%2.%3")
        .arg(VersionMajor)
        .arg(VersionMinor)
        .arg(VersionRevision);
}

void frmAbout::OpenLink(const QString& address) {
    if (openLink_)
        openLink_(address);
}

void frmAbout::SetLinkOpener(LinkOpener opener) {
    openLink_ = std::move(opener);
}

void frmAbout::lblWebClick() {
    OpenLink(lblWeb->text());
}

void frmAbout::lblMailClick() {
    OpenLink(QStringLiteral("mailto:") + lblMail->text());
}

QLabel* frmAbout::AddLabel(const QString& caption, const QRect& place, const char* name) {
    auto* label = new QLabel(caption, Frame1);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

} // namespace tessaro

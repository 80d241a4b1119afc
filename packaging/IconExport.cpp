// tessaro-icon-export: writes the program icon as PNG files for the desktop's icon theme.
//
//     tessaro-icon-export FOLDER NAME SIZE...
//
// writes FOLDER/SIZExSIZE/NAME.png for each SIZE. A size the icon holds is written as drawn; any
// other is scaled from the largest image.

#include "resources/calculator/CalculatorArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int ExitUsage = 2;
constexpr int ExitWriteFailed = 1;

/// The icon's image of exactly size x size pixels, drawn or scaled from the largest one.
QImage IconImage(const QIcon& icon, int size) {
    const QList<QSize> drawn = icon.availableSizes();
    const QSize wanted(size, size);
    // A device pixel ratio of 1 so the exact-size image comes back unscaled.
    if (drawn.contains(wanted)) {
        return icon.pixmap(wanted, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    const QSize largest = *std::max_element(drawn.cbegin(), drawn.cend(), [](QSize a, QSize b) {
        return a.width() * a.height() < b.width() * b.height();
    });
    return icon.pixmap(largest, 1.0)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32)
        .scaled(wanted, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 3) {
        err << "usage: tessaro-icon-export FOLDER NAME SIZE...\n";
        return ExitUsage;
    }
    const QDir folder(args.at(0));
    const QString& name = args.at(1);
    QList<int> sizes;
    for (const QString& text : args.mid(2)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            err << "tessaro-icon-export: not a size from 1 to 1024: " << text << '\n';
            return ExitUsage;
        }
        sizes.append(size);
    }

    const QIcon icon = tessaro::ProgramIcon();
    if (icon.availableSizes().isEmpty()) {
        err << "tessaro-icon-export: the program icon has no images\n";
        return ExitWriteFailed;
    }
    for (const int size : sizes) {
        const QString sub = QStringLiteral("%1x%1").arg(size);
        const QString path =
            folder.filePath(sub + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!folder.mkpath(sub) || !IconImage(icon, size).save(path, "PNG")) {
            err << "tessaro-icon-export: cannot write " << path << '\n';
            return ExitWriteFailed;
        }
    }
    return 0;
}

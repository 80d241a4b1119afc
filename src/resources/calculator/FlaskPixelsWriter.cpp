// tessaro-flask-pixels: run by the build, writes the C++ source of DrawnFlaskPixels (see
// FlaskPixels.h), the flask drawn by DrawnFlask at each size of ProgramIconDrawnSizes.
//
//     tessaro-flask-pixels OUTPUT.cpp

#include "resources/calculator/CalculatorArt.h"
#include "resources/calculator/FlaskPicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // The application object is created before any drawing, since the picture code needs a running
    // QGuiApplication.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    // The output path must be the only argument; a usage error exits with 2, while a failed write
    // exits with 1.
    if (args.size() != 2) {
        err << "usage: tessaro-flask-pixels OUTPUT.cpp\n";
        return 2;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves no half-written source.
    QSaveFile file(args.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        err << "tessaro-flask-pixels: cannot write " << args.at(1) << '\n';
        return 1;
    }
    QTextStream out(&file);
    out << "// Written by tessaro-flask-pixels from DrawnFlask; not to be edited.\n"
        << "#include \"resources/calculator/FlaskPixels.h\"\n\n"
        << "namespace tessaro {\nnamespace {\n";
    // This loop and the table loop below walk the same array in the same order, and each table
    // entry names its array by size.
    for (const int size : tessaro::ProgramIconDrawnSizes) {
        const QImage image = tessaro::DrawnFlask(size);
        out << "\nconst std::uint32_t Flask" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            // Each pixel is one 32-bit word, written in hex; a transparent pixel comes out as 0x0.
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            out << '\n';
            for (int x = 0; x < size; ++x)
                out << "0x" << QString::number(line[x], 16) << ',';
        }
        out << "\n};\n";
    }
    out << "\n} // namespace\n\nconst FlaskPixels DrawnFlaskPixels[] = {\n";
    for (const int size : tessaro::ProgramIconDrawnSizes)
        out << "    {" << size << ", Flask" << size << "},\n";
    // The count is taken from the same array, so ProgramIcon's loop covers exactly the written
    // entries.
    out << "};\nconst int DrawnFlaskPixelsCount = " << std::size(tessaro::ProgramIconDrawnSizes)
        << ";\n\n} // namespace tessaro\n";
    out.flush();
    // When the stream has failed, commit is never called, and the uncommitted QSaveFile drops its
    // temporary file.
    if (out.status() != QTextStream::Ok || !file.commit()) {
        err << "tessaro-flask-pixels: cannot write " << args.at(1) << '\n';
        return 1;
    }
    return 0;
}

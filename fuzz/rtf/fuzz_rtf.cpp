// Feeds arbitrary bytes to the rich-text reader and lays out what it built.

#include "rtf/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Fonts and layout need an application; the offscreen platform needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument doc;
    const QByteArray rtf(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (tessaro::ReadRtf(rtf, &doc))
        doc.documentLayout()->documentSize();
    return 0;
}

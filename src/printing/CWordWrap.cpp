#include "printing/CWordWrap.h"

#include "printing/BusyCursor.h"
#include "printing/PageRules.h"

#include <QCoreApplication>

#include <tessaro_version.h>

namespace tessaro {

CWordWrap::CWordWrap(PageDevice& printer) : printer_(printer) {}

QString CWordWrap::FooterText() {
    return QCoreApplication::translate("tessaro::CWordWrap",
                                       "Tessaro %1.%2 - molar mass calculator")
        .arg(VersionMajor)
        .arg(VersionMinor);
}

bool CWordWrap::PrintText(const QString& sText) {
    // The document is usually open already: a print job starts at its first output, and a font
    // chosen before that is not sure to be the one the job prints in, so the element export
    // prints one space first and sets the font after it. The space draws nothing, and the page
    // frame below moves to its own places, so the text starts where it would on a fresh page.
    const BusyCursor busy;
    PrintPageFrame(false);
    const qsizetype length = sText.size();
    qsizetype i = 0;
    while (i < length) {
        const qsizetype wordStart = i;
        while (i < length && IsWordCharacter(sText[i])) {
            ++i;
        }
        const QString word = sText.mid(wordStart, i - wordStart);
        if (WordWraps(printer_.CurrentX(), printer_.TextWidth(word), printer_.PrintableWidth(),
                      marginRight_)) {
            EndLineAndTestPage();
        }
        if (!word.isEmpty()) {
            printer_.Print(word);
        }
        while (i < length && !IsWordCharacter(sText[i])) {
            const char16_t c = sText[i].unicode();
            ++i;
            if (c == u' ') {
                printer_.Print(QStringLiteral(" "));
            } else if (c == u'\n') {
                EndLineAndTestPage();
            } else if (c == u'\t') {
                printer_.SetCurrentX(
                    NextTabStop(printer_.CurrentX(), printer_.TextWidth(QStringLiteral("0"))));
            }
        }
    }
    return printer_.EndDocument();
}

void CWordWrap::PrintPageFrame(bool newPage) {
    if (newPage) {
        printer_.NewPage();
    }
    printer_.SetCurrentY((marginTop_ - printer_.TextHeight(headerText_)) / 2.0);
    printer_.SetCurrentX((printer_.PrintableWidth() - printer_.TextWidth(headerText_)) / 2.0);
    printer_.Print(headerText_);

    const QString footer = FooterText();
    printer_.SetCurrentX(printer_.PrintableWidth() - (printer_.TextWidth(footer) + marginRight_));
    printer_.SetCurrentY(printer_.PrintableHeight() - marginBottom_ / 2.0);
    printer_.Print(footer);

    printer_.SetCurrentX(marginLeft_);
    printer_.SetCurrentY(marginTop_);
}

void CWordWrap::EndLineAndTestPage() {
    printer_.EndLine();
    if (LineBelowPage(printer_.CurrentY(), printer_.PrintableHeight(), marginBottom_)) {
        PrintPageFrame(true);
    } else {
        printer_.SetCurrentX(marginLeft_);
    }
}

} // namespace tessaro

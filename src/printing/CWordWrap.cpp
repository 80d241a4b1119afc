#include "printing/CWordWrap.h"

#include "printing/BusyCursor.h"
#include "printing/PageRules.h"

#include <tessaro_version.h>

namespace tessaro {

CWordWrap::CWordWrap(PageDevice& printer) : m_printer(printer) {}

QString CWordWrap::FooterText() {
    return QStringLiteral("Tessaro %1.%2 - molar mass calculator")
        .arg(VersionMajor)
        .arg(VersionMinor);
}

bool CWordWrap::PrintText(const QString& sText) {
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
        if (WordWraps(m_printer.CurrentX(), m_printer.TextWidth(word), m_printer.PrintableWidth(),
                      m_marginRight)) {
            EndLineAndTestPage();
        }
        if (!word.isEmpty()) {
            m_printer.Print(word);
        }
        while (i < length && !IsWordCharacter(sText[i])) {
            const char16_t c = sText[i].unicode();
            ++i;
            if (c == u' ') {
                m_printer.Print(QStringLiteral(" "));
            } else if (c == u'\n') {
                EndLineAndTestPage();
            } else if (c == u'\t') {
                m_printer.SetCurrentX(
                    NextTabStop(m_printer.CurrentX(), m_printer.TextWidth(QStringLiteral("0"))));
            }
        }
    }
    return m_printer.EndDocument();
}

void CWordWrap::PrintPageFrame(bool newPage) {
    if (newPage) {
        m_printer.NewPage();
    }
    m_printer.SetCurrentY((m_marginTop - m_printer.TextHeight(m_headerText)) / 2.0);
    m_printer.SetCurrentX((m_printer.PrintableWidth() - m_printer.TextWidth(m_headerText)) / 2.0);
    m_printer.Print(m_headerText);

    const QString footer = FooterText();
    m_printer.SetCurrentX(m_printer.PrintableWidth() -
                          (m_printer.TextWidth(footer) + m_marginRight));
    m_printer.SetCurrentY(m_printer.PrintableHeight() - m_marginBottom / 2.0);
    m_printer.Print(footer);

    m_printer.SetCurrentX(m_marginLeft);
    m_printer.SetCurrentY(m_marginTop);
}

void CWordWrap::EndLineAndTestPage() {
    m_printer.EndLine();
    if (LineBelowPage(m_printer.CurrentY(), m_printer.PrintableHeight(), m_marginBottom)) {
        PrintPageFrame(true);
    } else {
        m_printer.SetCurrentX(m_marginLeft);
    }
}

} // namespace tessaro

#include "calculator/FormulaCopy.h"

#include <QBuffer>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>

namespace tessaro {

QMimeData* FormulaMimeData(const FormulaLine& line, const QFont& boxFont, qsizetype start,
                           qsizetype end) {
    // The stretch as a document of its own, set up as the box's text was when it was one.
    QTextDocument copy;
    copy.setDefaultFont(boxFont);
    copy.setDocumentMargin(1);
    QTextCursor cursor(&copy);
    const QString& text = line.Text();
    for (qsizetype from = start; from < end;) {
        const FormulaLine::Look look = line.LookAt(from);
        qsizetype to = from + 1;
        while (to < end && line.LookAt(to) == look)
            ++to;
        cursor.insertText(text.mid(from, to - from), line.FormatOf(look));
        from = to;
    }
    cursor.select(QTextCursor::Document);
    const QTextDocumentFragment fragment(cursor);
    auto* data = new QMimeData;
    data->setText(fragment.toPlainText());
    data->setHtml(fragment.toHtml());
    data->setData(QStringLiteral("text/markdown"), fragment.toMarkdown().toUtf8());
    QBuffer buffer;
    QTextDocumentWriter writer(&buffer, "ODF");
    writer.write(fragment);
    buffer.close();
    data->setData(QStringLiteral("application/vnd.oasis.opendocument.text"), buffer.data());
    return data;
}

} // namespace tessaro

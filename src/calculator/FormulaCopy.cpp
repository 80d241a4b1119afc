/*
 * Packs a stretch of a FormulaLine as clipboard or drag data. The constructor copies the stretch's
 * text and records each offset where the character look changes, with that look's format. A
 * request for plain text only sets the text. A request for any other format builds a document from
 * the runs once and sets plain, HTML, Markdown and OpenDocument data together. The base QMimeData
 * then answers every later request.
 */
#include "calculator/FormulaCopy.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>

namespace tessaro {

namespace {

const QString PlainType = QStringLiteral("text/plain");
const QString HtmlType = QStringLiteral("text/html");
const QString MarkdownType = QStringLiteral("text/markdown");
const QString OpenDocumentType = QStringLiteral("application/vnd.oasis.opendocument.text");

} // namespace

FormulaCopy::FormulaCopy(const FormulaLine& line, const QFont& boxFont, qsizetype start,
                         qsizetype end)
    : text_(line.Text().mid(start, end - start)), font_(boxFont) {
    // A run starts at the stretch's first character and wherever the look differs from the
    // character before. For "H2O" looked Plain, Lowered, Plain, this records runs at 0, 1 and 2.
    for (qsizetype at = start; at < end; ++at)
        if (at == start || line.LookAt(at) != line.LookAt(at - 1))
            runs_.emplace_back(at - start, line.FormatOf(line.LookAt(at)));
}

QStringList FormulaCopy::formats() const {
    return {PlainType, HtmlType, MarkdownType, OpenDocumentType};
}

bool FormulaCopy::hasFormat(const QString& mimeType) const {
    return formats().contains(mimeType);
}

QVariant FormulaCopy::retrieveData(const QString& mimeType, QMetaType type) const {
    // Plain requests set only the text, so copying costs no document. const_cast is needed because
    // retrieveData is const.
    if (mimeType != PlainType)
        MakeRichForms();
    else
        const_cast<FormulaCopy*>(this)->setText(text_);
    return QMimeData::retrieveData(mimeType, type);
}

void FormulaCopy::MakeRichForms() const {
    // exchange returns the old flag, so only the first call builds; later calls return at once.
    if (std::exchange(made_, true))
        return;
    // The stretch as a document of its own, set up as the box's text was when it was one; one
    // edit block, or each look's insertion would be a change of its own.
    QTextDocument copy;
    copy.setDefaultFont(font_);
    copy.setDocumentMargin(1);
    QTextCursor cursor(&copy);
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const qsizetype from = runs_[i].first;
        // Each run ends where the next begins, and the last one at the text's end.
        const qsizetype to = i + 1 < runs_.size() ? runs_[i + 1].first : text_.size();
        cursor.insertText(text_.mid(from, to - from), runs_[i].second);
    }
    cursor.endEditBlock();
    cursor.select(QTextCursor::Document);
    const QTextDocumentFragment fragment(cursor);
    auto* self = const_cast<FormulaCopy*>(this);
    // Replaces any text set earlier with the fragment's own, so every format comes from one
    // document.
    self->setText(fragment.toPlainText());
    self->setHtml(fragment.toHtml());
    self->setData(MarkdownType, fragment.toMarkdown().toUtf8());
    QBuffer buffer;
    // The "ODF" writer fills the buffer, whose bytes are taken after it is closed.
    QTextDocumentWriter writer(&buffer, "ODF");
    writer.write(fragment);
    buffer.close();
    self->setData(OpenDocumentType, buffer.data());
}

} // namespace tessaro

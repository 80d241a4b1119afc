#pragma once

#include "calculator/FormulaLine.h"

#include <QMimeData>
#include <QStringList>
#include <vector>

namespace tessaro {

/// A stretch of the formula as a copy or a drag carries it: plain text, and rich text (HTML,
/// Markdown, OpenDocument) with each character in the look it shows, so that a word processor
/// receives the counts as subscripts, in the formats and order of Qt's text boxes. The rich
/// forms are made only when asked for: selecting a long formula costs no more than its text.
class FormulaCopy : public QMimeData {
    Q_OBJECT
public:
    FormulaCopy(const FormulaLine& line, const QFont& boxFont, qsizetype start, qsizetype end);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    void MakeRichForms() const;

    QString text_;
    QFont font_;
    std::vector<std::pair<qsizetype, QTextCharFormat>> runs_; // where each look starts
    mutable bool made_ = false;
};

} // namespace tessaro

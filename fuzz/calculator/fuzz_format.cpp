// Any text in the formula box: formatting must keep the text and the caret, mark exactly the
// count characters, and the result texts must be well formed.

#include "calculator/DigitMarks.h"
#include "calculator/FormatArmed.h"
#include "calculator/FormatFormula.h"
#include "calculator/FormulaText.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz_format";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 4096)
        return 0;
    // The first byte places the caret; the rest is the text as UTF-8.
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                            static_cast<qsizetype>(size - 1));
    static QTextEdit box;
    box.setPlainText(typed);
    const QString text = box.toPlainText();
    QTextCursor caret = box.textCursor();
    const int place = static_cast<int>(data[0] % (text.size() + 1));
    caret.setPosition(place);
    box.setTextCursor(caret);

    tessaro::FormatArmed = true;
    tessaro::FormatFormula(box);
    if (tessaro::FormatArmed || box.toPlainText() != text || box.textCursor().position() != place)
        std::abort();

    const std::vector<tessaro::DigitMark> marks = tessaro::BuildDigitMarks(text);
    const qreal boxPoints = box.document()->defaultFont().pointSizeF();
    std::size_t next = 0;
    for (int position = 1; position <= text.size(); ++position) {
        const bool count = tessaro::IsCountCharacter(text.at(position - 1));
        const bool marked = next < marks.size() && marks[next].position == position;
        if (count != marked)
            std::abort();
        // A cursor at the start of a line reads the character after it; a line break has none.
        if (text.at(position - 1) == u'\n')
            continue;
        QTextCursor probe(box.document());
        probe.setPosition(position);
        // A character without a size of its own is shown in the box's size; a coefficient of
        // that size may keep the letters' format.
        const qreal points = probe.charFormat().fontPointSize();
        const qreal shown = points > 0 ? points : boxPoints;
        if (marked) {
            const bool lowered = marks[next].kind == tessaro::DigitKind::Lowered;
            if (shown != (lowered ? tessaro::LoweredPointSize : tessaro::CoefficientPointSize))
                std::abort();
            ++next;
        } else if (shown != boxPoints) {
            std::abort();
        }
    }
    if (next != marks.size())
        std::abort();

    if (tessaro::EngineBytes(text).size() != static_cast<std::size_t>(text.size()))
        std::abort();
    // An empty box shows nothing; any other formula a result with a tip, its composition or why
    // it failed.
    const tessaro::Calculation shown = tessaro::CalculationFor(text, QStringLiteral(","));
    if (shown.result.isEmpty() != text.isEmpty() || shown.tip.isEmpty() != text.isEmpty())
        std::abort();
    return 0;
}

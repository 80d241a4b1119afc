// Any text in the formula box: the box must keep the text and the caret, draw it, give exactly
// the count characters their looks, and the result texts must be well formed.

#include "calculator/DigitMarks.h"
#include "calculator/FormatFormula.h"
#include "calculator/FormulaBox.h"
#include "calculator/FormulaText.h"

#include <QApplication>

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
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    static tessaro::FormulaBox box;
    box.resize(225, 24);
    box.setPlainText(text);
    const int place = static_cast<int>(data[0] % (text.size() + 1));
    box.SetSelection(place, place);
    if (box.toPlainText() != text || box.CaretPosition() != place)
        std::abort();
    // The line is measured and drawn, scrolled to the caret, whatever it holds.
    box.grab();
    if (box.cursorRect().isNull())
        std::abort();

    const std::vector<tessaro::DigitMark> marks = tessaro::BuildDigitMarks(text);
    const qreal boxPoints = box.font().pointSizeF();
    std::size_t next = 0;
    for (int position = 1; position <= text.size(); ++position) {
        const bool count = tessaro::IsCountCharacter(text.at(position - 1));
        const bool marked = next < marks.size() && marks[next].position == position;
        if (count != marked)
            std::abort();
        // A character without a size of its own is shown in the box's size; a coefficient of
        // that size may keep the letters' format.
        const qreal points = box.CharacterFormat(position - 1).fontPointSize();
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

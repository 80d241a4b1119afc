#include "table/ElementSearch.h"

#include <QStringList>

#include <algorithm>

#include "resources/elements/ElementStrings.h"
#include "table/InfoFields.h"

namespace tessaro {
namespace {

// Record fields 0 to 2: the English, Czech and Latin names.
constexpr int NameFieldCount = 3;

// Text as it is compared: without diacritics ("ž" as "z"), in one case.
QString Folded(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    return bare.toCaseFolded();
}

// The names of element index as they are compared; a name the record lacks ("-") is left out.
QStringList FoldedNames(int index) {
    QString record = ElementString(RecordKey(index));
    QStringList names;
    for (int field = 0; field < NameFieldCount; ++field) {
        const QString name = NextField(record);
        if (name != u"-")
            names.append(Folded(name));
    }
    return names;
}

bool AllDigits(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QList<int> FindElements(const QString& query) {
    const QString wanted = Folded(query.trimmed());
    QList<int> found;
    if (wanted.isEmpty())
        return found;
    const auto add = [&found](int index) {
        if (!found.contains(index))
            found.append(index);
    };
    for (int index = 0; index < ElementCount; ++index)
        if (Folded(ElementString(SymbolKey(index))) == wanted)
            add(index);
    // Atomic number n is ElementIndex n - 1; "026" is 26 as well.
    bool isNumber = false;
    const int number = AllDigits(wanted) ? wanted.toInt(&isNumber) : 0;
    if (isNumber && number >= 1 && number <= ElementCount)
        add(number - 1);
    for (int index = 0; index < ElementCount; ++index) {
        const QStringList names = FoldedNames(index);
        if (std::any_of(names.cbegin(), names.cend(),
                        [&wanted](const QString& name) { return name.startsWith(wanted); }))
            add(index);
    }
    return found;
}

} // namespace tessaro

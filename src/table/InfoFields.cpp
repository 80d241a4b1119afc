/*
 * Pulls semicolon-separated fields off the front of an element record and builds the info panel's
 * value texts, each field followed by its unit string.
 */
#include "table/InfoFields.h"

#include "resources/elements/ElementStrings.h"

namespace tessaro {

QString NextField(QString& record) {
    const qsizetype end = record.indexOf(u';');
    if (end < 0)
        return {};
    const QString field = record.left(end);
    record.remove(0, end + 1);
    return field;
}

int LeadingNumber(const QString& text) {
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    int number = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        number = number > 100000000 ? number : number * 10 + (text[at].unicode() - u'0');
    return number;
}

QStringList InfoValueTexts(int element) {
    QString record =
        element >= 0 && element < ElementCount ? ElementString(RecordKey(element)) : QString();
    QStringList texts;
    for (int field = 0; field < RecordFieldCount; ++field)
        texts.append(NextField(record) + ElementString(KeyUnitSuffix + field));
    return texts;
}

} // namespace tessaro

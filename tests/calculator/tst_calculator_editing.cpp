// The formula box edits, moves its caret and scrolls as Qt's own rich-text box does: each key,
// on each text and place, leaves the same text, caret and selection as a QTextEdit given the
// same, and each caret stands where the QTextEdit's whole-line layout of the same looks puts it.

#include "calculator/FormulaBox.h"
#include "platform/RegisterFonts.h"

#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <memory>

using namespace tessaro;

namespace {

// The formula box's size and font in the calculator window.
constexpr QSize BoxSize(225, 24);
QFont BoxFont() {
    return QFont(QStringLiteral("Arial"), 9);
}

// A QTextEdit set up as a one-line box like the formula box: the reference it is measured by.
std::unique_ptr<QTextEdit> ReferenceBox(const QString& text) {
    auto edit = std::make_unique<QTextEdit>();
    edit->setLineWrapMode(QTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setFont(BoxFont());
    edit->document()->setDocumentMargin(1);
    edit->resize(BoxSize);
    edit->setPlainText(text);
    return edit;
}

std::unique_ptr<FormulaBox> Box(const QString& text) {
    auto box = std::make_unique<FormulaBox>();
    box->setFont(BoxFont());
    box->resize(BoxSize);
    box->setPlainText(text);
    return box;
}

void Select(QTextEdit& edit, int anchor, int position) {
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

// Each character of the reference in the look the formula box gives it.
void CopyLooks(const FormulaBox& box, QTextEdit& edit) {
    for (int i = 0; i < box.toPlainText().size(); ++i) {
        QTextCursor character(edit.document());
        character.setPosition(i);
        character.setPosition(i + 1, QTextCursor::KeepAnchor);
        character.setCharFormat(box.CharacterFormat(i));
    }
}

} // namespace

class CalculatorEditingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFonts(); }

    void keys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const struct {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {
            {"Left", Qt::Key_Left, Qt::NoModifier},
            {"Right", Qt::Key_Right, Qt::NoModifier},
            {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
            {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier},
            {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier},
            {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier},
            {"Ctrl+Shift+Left", Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier},
            {"Ctrl+Shift+Right", Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier},
            {"Home", Qt::Key_Home, Qt::NoModifier},
            {"End", Qt::Key_End, Qt::NoModifier},
            {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier},
            {"Shift+End", Qt::Key_End, Qt::ShiftModifier},
            {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
            {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
            {"Up", Qt::Key_Up, Qt::NoModifier},
            {"Down", Qt::Key_Down, Qt::NoModifier},
            {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier},
            {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier},
            {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
            {"Delete", Qt::Key_Delete, Qt::NoModifier},
            {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier},
            {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier},
            {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
        };
        // Words of letters and digits, punctuation runs, doubled spaces, a surrogate pair.
        const QString texts[] = {QStringLiteral("CuSO4.5H2O"), QStringLiteral("Ca(OH)2 + 2HCl"),
                                 QStringLiteral("K4[Fe(CN)6]  x3H2O"),
                                 QStringLiteral("H2O ") + QString::fromUcs4(U"\U0001D400") + "2",
                                 QString()};
        for (const QString& text : texts) {
            const int size = int(text.size());
            QList<std::pair<int, int>> places;
            for (int at = 0; at <= size; ++at)
                places.append({at, at});
            if (size > 6)
                places.append({{2, 6}, {6, 2}, {0, size}});
            for (const auto& [anchor, position] : places)
                for (const auto& key : keys)
                    QTest::addRow("%s at %d:%d on \"%s\"", key.name, anchor, position,
                                  qPrintable(text))
                        << text << anchor << position << int(key.key) << int(key.modifiers);
        }
    }

    void keys() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto reference = ReferenceBox(text);
        Select(*reference, anchor, position);
        const auto box = Box(text);
        box->SetSelection(anchor, position);
        QTest::keyClick(reference.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(box.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->toPlainText(), reference->toPlainText());
        QCOMPARE(box->Anchor(), reference->textCursor().anchor());
        QCOMPARE(box->CaretPosition(), reference->textCursor().position());
    }

    void caretPlaces_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("hydrate") << "CuSO4.5H2O";
        QTest::newRow("coefficients and brackets") << "2K4[Fe(CN)6].3H2O";
        QTest::newRow("kerned capitals") << "AVATAR To Ta WAVE fi";
        QTest::newRow("counts everywhere") << QStringLiteral("H2").repeated(150);
        QTest::newRow("one long run of letters") << QStringLiteral("NaClAVWTo").repeated(40);
        QTest::newRow("long run after a count") << "H2" + QStringLiteral("AVATAR").repeated(50);
        QTest::newRow("trailing spaces") << "CuSO4.5H2O   ";
        QTest::newRow("empty") << "";
    }

    // Every caret place, scrolled to the start and to the end, as the reference's layout of the
    // whole line gives it.
    void caretPlaces() {
        QFETCH(QString, text);
        const auto box = Box(text);
        const auto reference = ReferenceBox(text);
        CopyLooks(*box, *reference);
        for (QTextCursor::MoveOperation end : {QTextCursor::Start, QTextCursor::End}) {
            box->moveCursor(end);
            reference->moveCursor(end);
            QCOMPARE(box->horizontalScrollBar()->maximum(),
                     reference->horizontalScrollBar()->maximum());
            QCOMPARE(box->horizontalScrollBar()->value(),
                     reference->horizontalScrollBar()->value());
            for (int at = 0; at <= text.size(); ++at) {
                QTextCursor place(reference->document());
                place.setPosition(at);
                QVERIFY2(box->cursorRect(at) == reference->cursorRect(place),
                         qPrintable(QStringLiteral("caret %1").arg(at)));
                const QPoint inside = reference->cursorRect(place).center() + QPoint(2, 0);
                QCOMPARE(box->PositionAt(inside), reference->cursorForPosition(inside).position());
            }
        }
    }

    // Typing at the end of a long line keeps the caret in view, three pixels from the edge.
    void typingKeepsTheCaretInView() {
        const QString text = QStringLiteral("CuSO4.5H2O").repeated(60);
        const auto box = Box(text);
        const auto reference = ReferenceBox(text);
        box->moveCursor(QTextCursor::End);
        reference->moveCursor(QTextCursor::End);
        for (const char typed : {'H', '2', 'O', 'x'}) {
            QTest::keyClick(box.get(), typed);
            QTest::keyClick(reference.get(), typed);
            CopyLooks(*box, *reference);
            reference->ensureCursorVisible();
            QCOMPARE(box->horizontalScrollBar()->value(),
                     reference->horizontalScrollBar()->value());
            QCOMPARE(box->cursorRect(), reference->cursorRect());
        }
    }
};

QTEST_MAIN(CalculatorEditingTest)
#include "tst_calculator_editing.moc"

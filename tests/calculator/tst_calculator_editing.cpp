// The formula box edits, moves its caret and scrolls as Qt's own rich-text box does: each key,
// on each text and place, leaves the same text, caret and selection as a QTextEdit given the
// same, and each caret stands where the QTextEdit's whole-line layout of the same looks puts it.

#include "calculator/FormulaBox.h"
#include "platform/RegisterFonts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <memory>

using namespace tessaro;

namespace {

// The formula box's size and font in the calculator window.
constexpr QSize BoxSize(225, 24);
// Both boxes take this one font, so a difference in caret or scroll place comes from how each lays
// out the text and not from the font it is given.
QFont BoxFont() {
    return QFont(QStringLiteral("Arial"), 9);
}

// A QTextEdit set up as a one-line box like the formula box: the reference it is measured by.
std::unique_ptr<QTextEdit> ReferenceBox(const QString& text) {
    auto edit = std::make_unique<QTextEdit>();
    // Without wrapping, the whole text stays on one line, so its caret places can be set beside
    // those of the one-line formula box.
    edit->setLineWrapMode(QTextEdit::NoWrap);
    // The bars stay hidden so they take no room from the viewport, but the horizontal bar still
    // tracks the scroll, and caretPlaces and typingKeepsTheCaretInView read it.
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setFont(BoxFont());
    // Qt's default document margin is 4 pixels, and here it is 1, so the first character starts
    // where the formula box's does; each caret and pointer comparison depends on this.
    edit->document()->setDocumentMargin(1);
    // The size is the same as the box's, so the scroll range, the line's width less the
    // viewport's, can match.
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

// The anchor is set first and then the position with KeepAnchor, so the anchor may lie past the
// position: Select(edit, 6, 2) selects characters 2 to 5 with the caret at 2.
void Select(QTextEdit& edit, int anchor, int position) {
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

// Each character of the reference in the look the formula box gives it.
void CopyLooks(const FormulaBox& box, QTextEdit& edit) {
    // The reference starts with one format for all its text, while the box gives counts a smaller,
    // lowered look, so without this the widths, and so the carets after a count, would differ. The
    // loop runs over the box's length, so both must hold the same text.
    for (int i = 0; i < box.toPlainText().size(); ++i) {
        QTextCursor character(edit.document());
        character.setPosition(i);
        // Each character is selected as the span i to i + 1, so setCharFormat replaces the format
        // of that character alone.
        character.setPosition(i + 1, QTextCursor::KeepAnchor);
        character.setCharFormat(box.CharacterFormat(i));
    }
}

// What the clipboard holds, read out while it still holds it.
QMimeData* ReferenceCopy(const QMimeData& data) {
    // A later copy replaces what the clipboard holds, so its formats and bytes are copied into a
    // new QMimeData, and the caller owns it and must delete it.
    auto* copy = new QMimeData;
    for (const QString& format : data.formats())
        copy->setData(format, data.data(format));
    return copy;
}

} // namespace

// Each test gives the formula box and a ReferenceBox the same text, selection and often the same
// looks, then drives both with the same input and compares the outcome field by field.
class CalculatorEditingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFonts(); }

    // Keys, drops, input methods and the pointer reach the box as they reach Qt's text box.
    void widgetAttributes() {
        const auto box = Box(QString());
        const auto reference = ReferenceBox(QString());
        QCOMPARE(box->focusPolicy(), reference->focusPolicy());
        QCOMPARE(box->acceptDrops(), reference->acceptDrops());
        QCOMPARE(box->viewport()->acceptDrops(), reference->viewport()->acceptDrops());
        QCOMPARE(box->testAttribute(Qt::WA_InputMethodEnabled),
                 reference->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(box->inputMethodHints(), reference->inputMethodHints());
        QCOMPARE(box->viewport()->cursor().shape(), reference->viewport()->cursor().shape());
        QCOMPARE(box->frameStyle(), reference->frameStyle());
    }

    // The key and modifiers are stored as int columns and turned back into Qt types in keys().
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
        // Every caret place from 0 to the end, and for texts longer than 6 characters a forward, a
        // backward and a whole selection as well. For the 10-character CuSO4.5H2O that is 11 + 3 =
        // 14 places, each with all 23 keys, giving 322 rows. The empty text gets only place 0:0.
        for (const QString& text : texts) {
            const int size = int(text.size());
            QList<std::pair<int, int>> places;
            // The places step by UTF-16 unit, so in the 7-unit text with the surrogate pair, place
            // 5 lies between the pair's two halves.
            for (int at = 0; at <= size; ++at)
                places.append({at, at});
            // 2:6 and 6:2 cover the same characters from opposite ends, so a key that collapses or
            // extends a selection is tried from each side.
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
        // The same click goes to each box, and it goes to the reference first.
        QTest::keyClick(reference.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(box.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Text, anchor and caret are all compared, so a key that moves the caret right but keeps
        // or drops the selection wrongly still fails.
        QCOMPARE(box->toPlainText(), reference->toPlainText());
        QCOMPARE(box->Anchor(), reference->textCursor().anchor());
        QCOMPARE(box->CaretPosition(), reference->textCursor().position());
    }

    void caretPlaces_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("hydrate") << "CuSO4.5H2O";
        QTest::newRow("coefficients and brackets") << "2K4[Fe(CN)6].3H2O";
        QTest::newRow("kerned capitals") << "AVATAR To Ta WAVE fi";
        // 150 repeats give 300 characters, half of them counts, far wider than the 225-pixel box,
        // so scrolling to the end is exercised.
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
        // With the reference's counts made smaller like the box's, the two lines have the same
        // width, scroll range and caret places.
        CopyLooks(*box, *reference);
        // The scroll range and value must agree before any caret is compared, since cursorRect is
        // in viewport coordinates and moves with the scroll.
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
                // The rects are compared whole and exactly, so a caret one pixel off in place or
                // height fails at its own index.
                QVERIFY2(box->cursorRect(at) == reference->cursorRect(place),
                         qPrintable(QStringLiteral("caret %1").arg(at)));
                // The point is 2 pixels right of the reference's caret centre. Both boxes must map
                // it back to the same position, and for the last caret the point lies past the end
                // of the text.
                const QPoint inside = reference->cursorRect(place).center() + QPoint(2, 0);
                QCOMPARE(box->PositionAt(inside), reference->cursorForPosition(inside).position());
            }
        }
    }

    void pointer_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gesture"); // "click", "double click", "drag" or "shift click"
        const QString texts[] = {QStringLiteral("CuSO4.5H2O"),
                                 QStringLiteral("K4[Fe(CN)6]  x3H2O + Ca(OH)2")};
        // Two texts with five gestures each give ten rows, and each row checks every character
        // twice, once per half.
        for (const QString& text : texts)
            for (const char* gesture :
                 {"click", "double click", "drag", "shift click", "click in the selection"})
                QTest::addRow("%s on \"%s\"", gesture, qPrintable(text)) << text << gesture;
    }

    // The pointer on every character, left and right half, with the reference beside it.
    void pointer() {
        QFETCH(QString, text);
        QFETCH(QString, gesture);
        const auto box = Box(text);
        const auto reference = ReferenceBox(text);
        CopyLooks(*box, *reference);
        // Both are shown and waited on until exposed, so they are on screen before any pointer
        // event is sent.
        box->show();
        reference->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QVERIFY(QTest::qWaitForWindowExposed(reference.get()));
        for (int at = 0; at < text.size(); ++at)
            for (int half : {-2, 2}) {
                // The point is the midpoint between the carets before and after character at,
                // moved 2 pixels. With carets at 10 and 16 the midpoint is 13, so half -2 gives x
                // 11 and half 2 gives x 15. The points come from the box's carets, which
                // caretPlaces checks against the reference's.
                const QPoint point =
                    (box->cursorRect(at).center() + box->cursorRect(at + 1).center()) / 2 +
                    QPoint(half, 0);
                // The middle caret, caret 5 for the 10-character text, is where shift clicks and
                // drags start.
                const QPoint start = box->cursorRect(text.size() / 2).center();
                // The gesture is played on the box's viewport and then on the reference's, and
                // both are compared only once both are done.
                for (QWidget* area : {box->viewport(), reference->viewport()}) {
                    // Each gesture starts from a click elsewhere, out of double-click time.
                    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(1, 1), 1000);
                    if (gesture == u"click") {
                        QTest::mouseClick(area, Qt::LeftButton, {}, point, 1000);
                    } else if (gesture == u"double click") {
                        QTest::mouseDClick(area, Qt::LeftButton, {}, point, 1000);
                    } else if (gesture == u"shift click") {
                        QTest::mouseClick(area, Qt::LeftButton, {}, start, 1000);
                        QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, point, 1000);
                    } else if (gesture == u"drag") {
                        // The press at the middle caret, a move to the point and a release there
                        // should select between the two.
                        QTest::mousePress(area, Qt::LeftButton, {}, start, 1000);
                        QTest::mouseMove(area, point);
                        QTest::mouseRelease(area, Qt::LeftButton, {}, point);
                    } else {
                        // The whole text is selected first, so the click lands inside a selection,
                        // and the two boxes must agree on what the click leaves selected.
                        if (area == box->viewport())
                            box->SetSelection(0, int(text.size()));
                        else
                            Select(*reference, 0, int(text.size()));
                        QTest::mouseClick(area, Qt::LeftButton, {}, point, 1000);
                    }
                }
                // The message gives both anchor:position pairs, so a failure shows at once which
                // box differs and how.
                const QString where = QStringLiteral("at %1%2 box %3:%4 reference %5:%6")
                                          .arg(at)
                                          .arg(half)
                                          .arg(box->Anchor())
                                          .arg(box->CaretPosition())
                                          .arg(reference->textCursor().anchor())
                                          .arg(reference->textCursor().position());
                QVERIFY2(box->Anchor() == reference->textCursor().anchor(), qPrintable(where));
                QVERIFY2(box->CaretPosition() == reference->textCursor().position(),
                         qPrintable(where));
            }
    }

    // The context menu holds the items of Qt's text boxes, by name, caption and state.
    void contextMenuItems() {
        const auto box = Box(QStringLiteral("CuSO4.5H2O"));
        const auto reference = ReferenceBox(QStringLiteral("CuSO4.5H2O"));
        box->SetSelection(2, 5);
        Select(*reference, 2, 5);
        // With clipboard text present and characters 2 to 4 selected, the reference menu's Paste,
        // Cut, Copy and Delete items are in their enabled states.
        QApplication::clipboard()->setText(QStringLiteral("H2O"));
        // The reference menu is only built and never shown, and its actions are the expected list.
        std::unique_ptr<QMenu> expected(reference->createStandardContextMenu());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QPoint at = box->cursorRect().center();
        // The context menu event has the keyboard reason and the caret's centre, and it goes to
        // the viewport, where the box takes it.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, box->viewport()->mapToGlobal(at));
        QApplication::sendEvent(box->viewport(), &event);
        // The box's menu is read as the active popup after sendEvent returns, so this test needs
        // the box to open its menu without blocking.
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(shown);
        const QList<QAction*> items = shown->actions();
        const QList<QAction*> wanted = expected->actions();
        QCOMPARE(items.size(), wanted.size());
        for (int i = 0; i < items.size(); ++i) {
            // The items are compared index by index, so their order must match as well as their
            // names.
            QCOMPARE(items[i]->objectName(), wanted[i]->objectName());
            QCOMPARE(items[i]->text(), wanted[i]->text());
            QCOMPARE(items[i]->isSeparator(), wanted[i]->isSeparator());
            // Undo and redo follow the box's own steps, of which this new box has none.
            if (!items[i]->objectName().startsWith(u"edit-undo") &&
                !items[i]->objectName().startsWith(u"edit-redo"))
                QCOMPARE(items[i]->isEnabled(), wanted[i]->isEnabled());
        }
        // The popup is closed so it does not stay open for the tests that follow.
        shown->close();
    }

    // A copy carries the selection as plain text and as rich text with its subscripts.
    void copiedSelection() {
        const auto box = Box(QStringLiteral("2CuSO4.5H2O"));
        const auto reference = ReferenceBox(QStringLiteral("2CuSO4.5H2O"));
        CopyLooks(*box, *reference);
        // Characters 1 to 8, CuSO4.5H, leave out the leading coefficient and the last count but
        // take in the count 4 and the coefficient 5.
        box->SetSelection(1, 9);
        Select(*reference, 1, 9);
        // The reference copies first, and its data is read out before box->copy() replaces the
        // clipboard's contents.
        reference->copy();
        const std::unique_ptr<QMimeData> expected(
            ReferenceCopy(*QApplication::clipboard()->mimeData()));
        box->copy();
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        // The formats are compared as a list, so their order counts too.
        QCOMPARE(copied->formats(), expected->formats());
        QCOMPARE(copied->text(), expected->text());
        QCOMPARE(copied->html(), expected->html());
        QCOMPARE(copied->data(QStringLiteral("text/markdown")),
                 expected->data(QStringLiteral("text/markdown")));
    }

    void composedText_data() {
        // The places in H2O.12 are 0 before the H, 1 between the H and its 2, 4 between the point
        // and the 1, and 6 after the last 2.
        QTest::addColumn<int>("caret");
        QTest::newRow("before the formula") << 0;
        QTest::newRow("between a letter and its count") << 1;
        QTest::newRow("inside a count") << 4;
        QTest::newRow("at the end") << 6;
    }

    // An input method's text being composed shows underlined at the caret, the formula's counts
    // around it keeping their looks, and goes in only when committed.
    void composedText() {
        QFETCH(int, caret);
        const QString text = QStringLiteral("H2O.12");
        const auto box = Box(text);
        const auto reference = ReferenceBox(text);
        CopyLooks(*box, *reference);
        box->SetSelection(caret, caret);
        Select(*reference, caret, caret);
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        const QList<QInputMethodEvent::Attribute> looks{
            {QInputMethodEvent::TextFormat, 0, 2, underlined}};
        for (QWidget* edit :
             {static_cast<QWidget*>(box.get()), static_cast<QWidget*>(reference.get())}) {
            QInputMethodEvent composing(QStringLiteral("\u0159a"), looks);
            QApplication::sendEvent(edit, &composing);
        }
        QCOMPARE(box->toPlainText(), text);
        // The reference's looks were copied before composing, so equal images show the text around
        // the composed characters drawn with the same sizes and offsets.
        QCOMPARE(box->viewport()->grab().toImage(), reference->viewport()->grab().toImage());
        for (QWidget* edit :
             {static_cast<QWidget*>(box.get()), static_cast<QWidget*>(reference.get())}) {
            QInputMethodEvent committed;
            // An event with a commit string and no text being composed ends composing and puts one
            // character in at the caret.
            committed.setCommitString(QStringLiteral("\u0159"));
            QApplication::sendEvent(edit, &committed);
        }
        QCOMPARE(box->toPlainText(), reference->toPlainText());
        QCOMPARE(box->CaretPosition(), reference->textCursor().position());
        // The looks are copied again because the committed character entered the reference with
        // the format found at the caret.
        CopyLooks(*box, *reference);
        QCOMPARE(box->viewport()->grab().toImage(), reference->viewport()->grab().toImage());
    }

    // Typing at the end of a long line keeps the caret in view, three pixels from the edge.
    void typingKeepsTheCaretInView() {
        // 60 repeats give 600 characters, far wider than the box, so the caret at the end is well
        // past the first view.
        const QString text = QStringLiteral("CuSO4.5H2O").repeated(60);
        const auto box = Box(text);
        const auto reference = ReferenceBox(text);
        box->moveCursor(QTextCursor::End);
        reference->moveCursor(QTextCursor::End);
        for (const char typed : {'H', '2', 'O', 'x'}) {
            QTest::keyClick(box.get(), typed);
            QTest::keyClick(reference.get(), typed);
            CopyLooks(*box, *reference);
            // The reference is scrolled again only after the new looks are copied, since they
            // change the widths and so the scroll place its layout needs.
            reference->ensureCursorVisible();
            QCOMPARE(box->horizontalScrollBar()->value(),
                     reference->horizontalScrollBar()->value());
            // cursorRect() with no argument is the caret's, so after each key the caret must stand
            // at the same viewport pixels in both.
            QCOMPARE(box->cursorRect(), reference->cursorRect());
        }
    }
};

QTEST_MAIN(CalculatorEditingTest)
#include "tst_calculator_editing.moc"

// The steps of the formula box's history: which edits join a run, and how undo and redo walk.

#include "calculator/FormulaHistory.h"

#include <QTest>

using namespace tessaro;

namespace {

// The state has no selection: the anchor and the caret both sit at the given position.
FormulaState At(const QString& text, int position) {
    return {text, position, position};
}

// The time is left empty by default. Rows use that for edits that carry no key time, such as a
// paste or input method text.
FormulaEdit Edit(EditKind kind, const FormulaState& before, const FormulaState& after,
                 std::optional<quint64> time = std::nullopt) {
    return {kind, before, after, time};
}

// A typed character at the end of the text, at the given time.
FormulaEdit Typed(const QString& before, QChar typed, quint64 time) {
    // The caret starts at the end of the old text and ends one character further. For example,
    // Typed("H", '2', t) goes from "H|1" to "H2|2" in Shown's notation.
    return Edit(EditKind::Typing, At(before, int(before.size())),
                At(before + typed, int(before.size()) + 1), time);
}

// "text|position", or "text|anchor:position" with a selection; "none" when there was no step.
QString Shown(const std::optional<FormulaState>& state) {
    if (!state)
        return QStringLiteral("none");
    if (state->anchor == state->position)
        return QStringLiteral("%1|%2").arg(state->text).arg(state->position);
    return QStringLiteral("%1|%2:%3").arg(state->text).arg(state->anchor).arg(state->position);
}

} // namespace

// This registration lets QTest::addColumn<FormulaEdit> and QFETCH hold FormulaEdit values in the
// data table.
Q_DECLARE_METATYPE(FormulaEdit)

class FormulaHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // The rows pin down when ContinuesRun joins two edits. The first key comes at 5000. A key at
    // 5999 is expected to join it, while one at 6000 is not. A time below the previous one (10
    // after 5000) also breaks the run.
    void continuesRun_data() {
        QTest::addColumn<FormulaEdit>("step");
        QTest::addColumn<FormulaEdit>("next");
        QTest::addColumn<bool>("continues");
        const FormulaEdit typedH = Typed("", 'H', 5000);
        QTest::newRow("next key soon after") << typedH << Typed("H", '2', 5999) << true;
        QTest::newRow("next key a second later") << typedH << Typed("H", '2', 6000) << false;
        QTest::newRow("key clock wrapped") << typedH << Typed("H", '2', 10) << false;
        // The next edit starts at "H|0" while the run ended at "H|1". A caret that moved between
        // the edits breaks the run even within the time limit.
        QTest::newRow("caret moved between")
            << typedH << Edit(EditKind::Typing, At("H", 0), At("2H", 1), 5100) << false;
        // The next edit starts with "H" selected (anchor 0, caret 1), so typing over a selection
        // never joins the run before it.
        QTest::newRow("selection typed over")
            << typedH << Edit(EditKind::Typing, {"H", 0, 1}, At("2", 1), 5100) << false;
        QTest::newRow("text changed between") << typedH << Typed("HO", '2', 5100) << false;
        QTest::newRow("deletion after typing")
            << typedH << Edit(EditKind::Deleting, At("H", 1), At("", 0), 5100) << false;
        // Two deletions 400 apart join, because the second starts exactly where the first left the
        // text and caret ("NCl|1").
        QTest::newRow("Delete after Backspace")
            << Edit(EditKind::Deleting, At("NaCl", 2), At("NCl", 1), 5000)
            << Edit(EditKind::Deleting, At("NCl", 1), At("Nl", 1), 5400) << true;
        // Neither paste has a time, and this row expects two Other edits in a row to stay
        // separate.
        QTest::newRow("paste after paste")
            << Edit(EditKind::Other, At("", 0), At("Na", 2))
            << Edit(EditKind::Other, At("Na", 2), At("NaCl", 4)) << false;
        // An edit without a time still joins typing that ends where it starts. There is no gap to
        // measure.
        QTest::newRow("input method text without time")
            << typedH << Edit(EditKind::Typing, At("H", 1), At("H2", 2)) << true;
        // Because the earlier edit has no time, the key at 90000 is still expected to continue the
        // run.
        QTest::newRow("key after input method text")
            << Edit(EditKind::Typing, At("", 0), At("H", 1)) << Typed("H", '2', 90000) << true;
    }

    void continuesRun() {
        QFETCH(FormulaEdit, step);
        QFETCH(FormulaEdit, next);
        QFETCH(bool, continues);
        QCOMPARE(ContinuesRun(step, next), continues);
    }

    // Undo hands back the state before the step, including its selection ("Na|0:2"). Redo hands
    // back the state after it ("Na|2"). At either end the call returns an empty optional, shown as
    // "none".
    void undoAndRedoWalkTheSteps() {
        FormulaHistory history;
        QCOMPARE(Shown(history.Undo()), "none");
        history.Record(Edit(EditKind::Other, At("", 0), At("Na", 2)));
        history.Record(Edit(EditKind::Other, {"Na", 0, 2}, At("", 0)));
        QCOMPARE(Shown(history.Undo()), "Na|0:2");
        QCOMPARE(Shown(history.Undo()), "|0");
        QVERIFY(!history.CanUndo());
        QCOMPARE(Shown(history.Undo()), "none");
        QCOMPARE(Shown(history.Redo()), "Na|2");
        QCOMPARE(Shown(history.Redo()), "|0");
        QVERIFY(!history.CanRedo());
        QCOMPARE(Shown(history.Redo()), "none");
    }

    // The gaps are 200 and 900, both below the 1000 that broke the run in the table above. All
    // three keys form one step, so a single undo returns to "|0".
    void aRunIsOneStep() {
        FormulaHistory history;
        history.Record(Typed("", 'H', 100));
        history.Record(Typed("H", '2', 300));
        history.Record(Typed("H2", 'O', 1200));
        QCOMPARE(Shown(history.Undo()), "|0");
        QVERIFY(!history.CanUndo());
        QCOMPARE(Shown(history.Redo()), "H2O|3");
    }

    // After Seal, the key 100 later starts a new step. The undo therefore stops at "H|1" and
    // leaves the first step to undo.
    void sealingEndsTheRun() {
        FormulaHistory history;
        history.Record(Typed("", 'H', 100));
        history.Seal();
        history.Record(Typed("H", '2', 200));
        QCOMPARE(Shown(history.Undo()), "H|1");
        QVERIFY(history.CanUndo());
    }

    // After an undo the step before is closed: typing on at its end starts a step of its own.
    void undoEndsTheRun() {
        FormulaHistory history;
        history.Record(Typed("", 'H', 100));
        history.Seal();
        history.Record(Typed("H", '2', 200));
        QCOMPARE(Shown(history.Undo()), "H|1");
        history.Record(Typed("H", 'e', 300));
        QCOMPARE(Shown(history.Undo()), "H|1");
        QCOMPARE(Shown(history.Undo()), "|0");
    }

    // Recording after an undo drops the undone step, so nothing is left to redo.
    void aNewChangeForgetsWhatWasUndone() {
        FormulaHistory history;
        history.Record(Typed("", 'H', 100));
        history.Undo();
        QVERIFY(history.CanRedo());
        history.Record(Typed("", 'O', 200));
        QVERIFY(!history.CanRedo());
    }

    // The formatting changes the look alone, and the caret moves by itself: neither is a step.
    void sameTextIsNoStep() {
        FormulaHistory history;
        history.Record(Edit(EditKind::Other, At("H2O", 3), At("H2O", 1)));
        QVERIFY(!history.CanUndo());
    }

    // MaxSteps + 5 edits are recorded, each turning the number i into i + 1. Only MaxSteps are
    // kept, so edits 0 to 4 are dropped. The oldest step left starts at "5|0".
    void theOldestStepsAreForgotten() {
        FormulaHistory history;
        const int recorded = int(FormulaHistory::MaxSteps) + 5;
        for (int i = 0; i < recorded; ++i)
            history.Record(
                Edit(EditKind::Other, At(QString::number(i), 0), At(QString::number(i + 1), 0)));
        std::optional<FormulaState> oldest;
        for (std::size_t i = 0; i < FormulaHistory::MaxSteps; ++i)
            oldest = history.Undo();
        QVERIFY(!history.CanUndo());
        QCOMPARE(Shown(oldest), "5|0");
    }
};

QTEST_GUILESS_MAIN(FormulaHistoryTest)
#include "tst_calculator_history.moc"

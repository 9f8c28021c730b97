// The Koch copy field in the real program (a fresh database, the engine on the null device),
// typed into with real key events: the field shows what is typed upper-cased, in the order it
// was typed, and the cursor stays after the last letter.

#include "app/app_composition.h"
#include "audio/device/null_output.h"
#include "screen_shots.h"
#include "state/settings_store.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace ritmora;

namespace {

// Each character as its own key press and release, as a keyboard sends them.
void type(QWindow* window, const QString& text) {
    // toLatin1() limits the texts to Latin-1 characters.
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

} // namespace

class KochCopyTypingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Declared after the folder so that it is destroyed first, even when cleanup() has not run.
    std::unique_ptr<app::AppComposition> composition;
    QQuickWindow* window = nullptr;

    // Gives null while the page, its loaded item or the model is not there yet, so init() can poll
    // it until the screen is ready.
    QObject* kochModel() {
        auto* page = composition->frame()->findChild<QQuickItem*>("kochPage");
        auto* screen = page ? page->property("item").value<QQuickItem*>() : nullptr;
        return screen ? screen->property("viewModel").value<QObject*>() : nullptr;
    }

private slots:
    // Qt Test runs this before every test function and every data row, so no typed text or setting
    // carries over from one to the next.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        composition = std::make_unique<app::AppComposition>(
            *qApp, std::filesystem::path(dir->filePath("ritmora.sqlite3").toStdU16String()),
            [](std::string&) -> std::unique_ptr<audio::AudioOutput> {
                return std::make_unique<audio::NullOutput>();
            });
        // Stored before the interface loads, so it starts with a learner already marked as
        // onboarded.
        state::updateSettings(composition->learnerState().stores->settings,
                              [](state::Settings& s) { s.onboarded = true; });
        window = composition->loadInterface();
        QVERIFY(window);
        window->resize(1280, 800);
        window->show();
        window->requestActivate();
        // An item gets active focus only in an active window, so without this wait the focus
        // checks in the tests could fail.
        QVERIFY(QTest::qWaitForWindowActive(window));
        testing::navigate(*composition, "koch");
        QTRY_VERIFY(kochModel());
        QVERIFY(QMetaObject::invokeMethod(kochModel(), "start"));
    }
    void cleanup() {
        // The composition goes before the folder that holds its database file.
        composition.reset();
        dir.reset();
    }

    // Qt Test pairs this with the function of the same name and runs that once per row.
    void typedTextKeepsItsOrder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lower case") << "abcdefgh"
                                    << "ABCDEFGH";
        QTest::newRow("lower-case groups") << "kmk mmk"
                                           << "KMK MMK";
        QTest::newRow("mixed case") << "KmK mMk"
                                    << "KMK MMK";
        QTest::newRow("upper case") << "KMK"
                                    << "KMK";
    }
    void typedTextKeepsItsOrder() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QQuickItem* field = nullptr;
        // The field may appear only some time after start(), so the lookup is repeated until it
        // succeeds or times out.
        QTRY_VERIFY((field = composition->frame()->findChild<QQuickItem*>("copyField")));
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        type(window, typed);
        // The upper-casing must reach both the field and the model's copy. The cursor is checked
        // as well, because one that jumped while the text was rewritten would put the next letter
        // in the wrong place.
        QCOMPARE(field->property("text").toString(), shown);
        QCOMPARE(kochModel()->property("copy").toString(), shown);
        QCOMPARE(field->property("cursorPosition").toInt(), shown.size());
    }

    // "kmmk" shows as KMMK with the cursor at 4. Two steps left bring it to 2, Backspace removes
    // the first M and leaves it at 1 in KMK, and the new K goes in there: KKMK with the cursor at
    // 2. A cursor sent to the end by the upper-casing would fail the last check.
    void aCorrectionInTheMiddleStaysWhereItIsTyped() {
        QQuickItem* field = nullptr;
        QTRY_VERIFY((field = composition->frame()->findChild<QQuickItem*>("copyField")));
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        type(window, "kmmk");
        QTest::keyClick(window, Qt::Key_Left);
        QTest::keyClick(window, Qt::Key_Left);
        QTest::keyClick(window, Qt::Key_Backspace);
        type(window, "k");
        QCOMPARE(field->property("text").toString(), QString("KKMK"));
        QCOMPARE(field->property("cursorPosition").toInt(), 2);
    }
};

// Creates the application object that init() passes on as *qApp.
QTEST_MAIN(KochCopyTypingTest)
#include "koch_copy_typing_test.moc"

// The frame driven by real key events, as a learner who uses only the keyboard drives it: a
// sidebar choice hands the focus to the screen so that Enter presses its main button, no field
// keeps Tab, the Koch strip is one Tab stop, the survey is modal, and the update card sits in
// the bottom-right corner and takes the clicks that land on it.

#include "app/app_composition.h"
#include "audio/device/null_output.h"
#include "drill_widgets/qml/send_target_view_model.h"
#include "shell/qml/default_action_filter.h"
#include "state/progress_store.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace ritmora;

namespace {

QString accessibleName(QQuickItem* item) {
    QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool within(const QQuickItem* item, const QQuickItem* ancestor) {
    return item && ancestor && (item == ancestor || ancestor->isAncestorOf(item));
}

// Every item under `item` in the item tree (delegates are not always QObject children).
void collectItems(QQuickItem* item, QList<QQuickItem*>& into) {
    for (QQuickItem* child : item->childItems()) {
        into.append(child);
        collectItems(child, into);
    }
}

QQuickItem* buttonNamed(QQuickItem* under, const QString& name) {
    QList<QQuickItem*> items;
    collectItems(under, items);
    for (QQuickItem* item : items)
        if (item->inherits("QQuickAbstractButton") && accessibleName(item) == name)
            return item;
    return nullptr;
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class KeyboardPathsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<app::AppComposition> composition;
    QQuickWindow* window = nullptr;

    state::LearnerStores& stores() { return *composition->learnerState().stores; }

    bool show() {
        state::updateSettings(stores().settings, [](state::Settings& s) { s.onboarded = true; });
        window = composition->loadInterface();
        if (!window)
            return false;
        window->resize(1280, 800);
        window->show();
        window->requestActivate();
        return QTest::qWaitForWindowActive(window);
    }
    QQuickItem* child(const char* name) {
        const QString objectName = QString::fromLatin1(name);
        QList<QQuickItem*> items;
        collectItems(composition->frame(), items);
        for (QQuickItem* item : items)
            if (item->objectName() == objectName)
                return item;
        return nullptr;
    }
    QQuickItem* focused() const { return window->activeFocusItem(); }
    QQuickItem* currentPage() {
        QObject* holder = child("mainFrame")->property("item").value<QObject*>();
        return holder ? qobject_cast<QQuickItem*>(holder->property("currentPage").value<QObject*>())
                      : nullptr;
    }
    // The sidebar entry of that name, chosen as the keyboard chooses it: focused, then Enter.
    // Whether the focus then went on to the screen.
    [[nodiscard]] bool choose(const QString& entry) {
        QQuickItem* row = buttonNamed(child("sidebar"), entry);
        if (!row)
            return false;
        row->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
        const bool ok = QTest::qWaitFor([&] { return within(focused(), currentPage()); }, 2000);
        return ok;
    }
    QQuickItem* defaultButton() { return shell::DefaultActionKey::defaultButtonIn(currentPage()); }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        composition = std::make_unique<app::AppComposition>(
            *qApp, std::filesystem::path(dir->filePath("ritmora.sqlite3").toStdU16String()),
            [](std::string&) -> std::unique_ptr<audio::AudioOutput> {
                return std::make_unique<audio::NullOutput>(48000, 128);
            });
        QVERIFY(show());
        stores().route.navigate({"ajustes", std::nullopt});
        // The navigation hands the focus to the settings screen on the next turn.
        QTRY_VERIFY(within(focused(), currentPage()));
    }
    void cleanup() {
        composition.reset();
        dir.reset();
        window = nullptr;
    }

    // After a sidebar choice the focus is on the screen, not in the sidebar: the next Tab is
    // on the screen's first control, and Enter presses the screen's main button. The Tabs from
    // the choice to the main button are logged.
    void aSidebarChoiceHandsTheFocusToTheScreen_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("page");
        // The main button by name; none: the one Enter presses.
        QTest::addColumn<QString>("main");
        QTest::newRow("first lesson") << "As letras"
                                      << "stagePage"
                                      << "";
        // Free practice has no default button: its main control is the field to type in.
        QTest::newRow("free practice") << "Prática livre"
                                       << "freePracticePage"
                                       << "typingField";
        QTest::newRow("koch") << "Cópia (Koch)"
                              << "kochPage"
                              << "";
        // The exam opens locked: its main button then is the one that opens it.
        QTest::newRow("exam") << "Prova final"
                              << "examPage"
                              << "unlockExamButton";
    }
    void aSidebarChoiceHandsTheFocusToTheScreen() {
        QFETCH(QString, entry);
        QFETCH(QString, page);
        QFETCH(QString, main);
        QVERIFY2(choose(entry), qPrintable(entry));
        QCOMPARE(currentPage()->objectName(), page);
        QVERIFY(!within(focused(), child("sidebar")));

        QQuickItem* button = main.isEmpty() ? defaultButton() : child(qPrintable(main));
        QVERIFY2(button && button->isVisible(), qPrintable(entry));
        int tabs = 0;
        while (focused() != button && tabs < 60) {
            QTest::keyClick(window, Qt::Key_Tab);
            ++tabs;
            QVERIFY2(within(focused(), currentPage()), qPrintable(accessibleName(focused())));
        }
        QCOMPARE(focused(), button);
        qInfo().noquote() << entry << ": Tabs from the sidebar choice to" << accessibleName(button)
                          << "=" << tabs;
        QVERIFY(tabs <= 12);

        if (!main.isEmpty())
            return; // No button there is Enter's.
        stores().route.navigate({"ajustes", std::nullopt});
        QVERIFY2(choose(entry), qPrintable(entry));
        QQuickItem* pressed = defaultButton();
        QVERIFY(pressed);
        QSignalSpy clicks(pressed, SIGNAL(clicked()));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(clicks.count(), 1);
    }

    // Opening the exam by keyboard leaves the focus on "Começar a prova", and Enter starts the
    // exam; in its copy field Tab moves on, types nothing, and Shift+Tab comes back.
    void theExamOpensAndItsCopyFieldLetsTabOut() {
        QVERIFY(choose("Prova final"));
        QQuickItem* unlock = child("unlockExamButton");
        unlock->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_VERIFY(focused() && focused()->objectName() == "startExamButton");
        QTest::keyClick(window, Qt::Key_Return);
        // The sending part first: handed in as it stands, the copying part follows.
        QObject* exam = nullptr;
        for (QObject* object : currentPage()->findChildren<QObject*>())
            if (object->inherits("ritmora::exam::ExamViewModel"))
                exam = object;
        QVERIFY(exam);
        QTRY_COMPARE(exam->property("phase").toInt(), 1);
        QVERIFY(QMetaObject::invokeMethod(exam, "finishTransmission"));
        QQuickItem* field = nullptr;
        QTRY_VERIFY((field = child("copyField")) && field->isVisible());
        field->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(focused() != field);
        QVERIFY(!field->property("text").toString().contains('\t'));
        QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), field);
        QVERIFY(!field->property("text").toString().contains('\t'));
    }

    // The 41 characters of the Koch strip are one Tab stop: Tab leaves the strip from any of
    // them, the arrows, Home and End walk along it, and Tab comes back to the last one visited.
    void theKochStripIsOneTabStop() {
        QVERIFY(choose("Cópia (Koch)"));
        QQuickItem* first = child("strip_K");
        QVERIFY(first);
        int tabs = 0;
        while (focused() != first && tabs < 60) {
            QTest::keyClick(window, Qt::Key_Tab);
            ++tabs;
        }
        QCOMPARE(focused(), first);
        const auto inStrip = [&] { return focused()->objectName().startsWith("strip_"); };
        QTest::keyClick(window, Qt::Key_Right);
        QTest::keyClick(window, Qt::Key_Right);
        QVERIFY(inStrip());
        QQuickItem* third = focused();
        QVERIFY(third != first);
        QTest::keyClick(window, Qt::Key_Left);
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(focused(), third);
        QTest::keyClick(window, Qt::Key_End);
        QVERIFY(inStrip() && focused() != third);
        QTest::keyClick(window, Qt::Key_Home);
        QCOMPARE(focused(), first);
        QTest::keyClick(window, Qt::Key_Right);
        QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(!inStrip());
        QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(inStrip() && focused() != first);
        // From the strip, the next Tab stop is no other character.
        QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(!inStrip());
    }

    // After a pointer click elsewhere on the stage, which takes the focus out of the learning
    // cards, Enter still turns to the next card rather than pressing a button of the stage.
    void theLearningCardsKeepEnterAfterAClick() {
        QVERIFY(choose("As letras"));
        QQuickItem* cards = child("learnCards");
        QVERIFY(cards && cards->isVisible());
        QObject* deck = cards->property("viewModel").value<QObject*>();
        QVERIFY(deck);
        QCOMPARE(deck->property("index").toInt(), 0);
        // The phase already shown, clicked: a control outside the cards had the pointer.
        QQuickItem* phase = buttonNamed(currentPage(), "1 · Conhecer");
        QVERIFY(phase && !within(phase, cards));
        QTest::mouseClick(window, Qt::LeftButton, {}, sceneRect(phase).center().toPoint());
        QVERIFY(!within(focused(), cards));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(deck->property("index").toInt(), 1);
        QCOMPARE(currentPage()->objectName(), QStringLiteral("stagePage"));
    }

    // Backspace and Delete take back the last character sent wherever the focus is on the
    // sending screen, after a click too; a text field keeps its own.
    void backspaceErasesInTheSendTargetWithoutFocus() {
        QVERIFY(choose("Transmissão"));
        QQuickItem* target = child("sendTarget");
        QVERIFY(target && target->isVisible());
        auto* attempt = qobject_cast<drill_widgets::SendTargetViewModel*>(
            target->property("attempt").value<QObject*>());
        QVERIFY(attempt);
        const QString text = attempt->text();
        QVERIFY(text.size() >= 2);
        attempt->accept(text.left(1));
        QCOMPARE(attempt->sentCount(), 1);
        QVERIFY(!target->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Backspace);
        QCOMPARE(attempt->sentCount(), 0);

        attempt->accept(text.left(1));
        QTest::mouseClick(window, Qt::LeftButton, {},
                          (sceneRect(currentPage()).topLeft() + QPointF(4, 4)).toPoint());
        QTest::keyClick(window, Qt::Key_Delete);
        QCOMPARE(attempt->sentCount(), 0);
    }

    // The recognition drill of the callsign stage hears its keys (S or Left for "yes", N or
    // Right for "no", Space to hear it again) after a pointer click on one of its buttons or
    // on the page around it, not only while it had the focus from the keyboard.
    void theRecognitionDrillHearsItsKeysAfterAClick_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("S after Repetir") << int(Qt::Key_S) << "replayButton";
        QTest::newRow("N after Repetir") << int(Qt::Key_N) << "replayButton";
        QTest::newRow("Left after a click on the page") << int(Qt::Key_Left) << "";
        QTest::newRow("Right after a click on the page") << int(Qt::Key_Right) << "";
    }
    void theRecognitionDrillHearsItsKeysAfterAClick() {
        QFETCH(int, key);
        QFETCH(QString, clicked);
        state::updateSettings(stores().settings, [](state::Settings& s) { s.myCall = "PU2ABC"; });
        // Heard twice: the stage opens on its recognition phase.
        for (int i = 0; i < 2; ++i)
            state::recordItemResult(stores().progress, "indicativo", "PU2ABC", state::Direction::Rx,
                                    true);
        stores().route.navigate({"etapa", std::string("indicativo")});
        QQuickItem* begin = nullptr;
        QTRY_VERIFY((begin = child("beginButton")) && begin->isVisible());
        QQuickItem* drill = begin;
        while (drill && !QByteArray(drill->metaObject()->className()).startsWith("RecognizeDrill"))
            drill = drill->parentItem();
        QVERIFY(drill);
        QObject* vm = drill->property("viewModel").value<QObject*>();
        QVERIFY(vm);

        QTest::mouseClick(window, Qt::LeftButton, {}, sceneRect(begin).center().toPoint());
        QTRY_VERIFY(vm->property("started").toBool());
        const QPoint elsewhere =
            clicked.isEmpty() ? (sceneRect(currentPage()).topLeft() + QPointF(4, 4)).toPoint()
                              : sceneRect(child(clicked.toLatin1().constData())).center().toPoint();
        QTest::mouseClick(window, Qt::LeftButton, {}, elsewhere);
        QVERIFY2(within(focused(), drill),
                 focused() ? focused()->metaObject()->className() : "nothing focused");
        // Space is the drill's: it plays the call again and presses nothing else.
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(!vm->property("answered").toBool());
        QVERIFY(within(focused(), drill));
        QTest::keyClick(window, Qt::Key(key));
        QTRY_VERIFY(vm->property("answered").toBool());
    }

    // Enter on a focused paddle-key button starts its capture, as Space does.
    void enterStartsThePaddleKeyCapture() {
        QQuickItem* capture = nullptr;
        QTRY_VERIFY((capture = child("dotKeyCapture")) && capture->isVisible());
        capture->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(!capture->property("listening").toBool());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(capture->property("listening").toBool());
        // The Enter that started it is not the new binding: the capture still waits.
        QCoreApplication::processEvents();
        QVERIFY(capture->property("listening").toBool());
        QTest::keyClick(window, Qt::Key_Escape);
    }

    // While the survey shows it alone answers: the focus goes into it, Tab and Shift+Tab go
    // round its controls only, Enter looks for its buttons, a click behind it reaches nothing,
    // and Escape puts it off and gives the focus back.
    void theSurveyIsModal() {
        QVERIFY(choose("Prática livre"));
        QQuickItem* before = focused();
        composition->onlineServices().survey().ask();
        QQuickItem* survey = child("surveyDialog");
        QTRY_VERIFY(survey->isVisible());
        QTRY_VERIFY(within(focused(), child("surveyLayer")));
        QCOMPARE(composition->defaultActionKey().scope(), survey);

        // Enter with no score chosen presses nothing behind the survey.
        QTest::keyClick(window, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(survey->isVisible());
        QCOMPARE(currentPage()->objectName(), QStringLiteral("freePracticePage"));

        QSet<QQuickItem*> seen;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            QVERIFY2(within(focused(), survey), qPrintable(accessibleName(focused())));
            seen.insert(focused());
        }
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY2(within(focused(), survey), qPrintable(accessibleName(focused())));
        }
        QVERIFY(seen.size() >= 13); // close, 11 scores, "Agora não" at least

        // A click on a sidebar entry, behind the scrim, goes nowhere.
        QQuickItem* ranking = buttonNamed(child("sidebar"), "Ranking");
        QVERIFY(ranking);
        QTest::mouseClick(window, Qt::LeftButton, {}, sceneRect(ranking).center().toPoint());
        QCoreApplication::processEvents();
        QCOMPARE(currentPage()->objectName(), QStringLiteral("freePracticePage"));
        QVERIFY(within(focused(), survey) || focused() == child("surveyLayer"));

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!survey->isVisible());
        QCOMPARE(focused(), before);
        QCOMPARE(composition->defaultActionKey().scope(), currentPage());
    }

    // The update card is in the content's bottom-right corner, clear of the screens'
    // "Atualizar" at the top, and a click on it does not reach the screen under it.
    void theUpdateCardSitsBottomRightAndIsSolid() {
        composition->hostCommands().setUpdateTasks(nullptr);
        composition->updateNotifier().setUpdateState(
            {.status = ritmora::about::update_status::Available,
             .info = about::UpdateOffer{"0.8.0", "0.7.1", "- Novidades", std::nullopt}});
        QQuickItem* holder = child("updateCardHolder");
        QTRY_VERIFY(
            qobject_cast<QQuickItem*>(holder->property("item").value<QObject*>()) &&
            qobject_cast<QQuickItem*>(holder->property("item").value<QObject*>())->isVisible());
        QQuickItem* card = qobject_cast<QQuickItem*>(holder->property("item").value<QObject*>());
        const QRectF area = sceneRect(child("contentArea"));
        const QRectF box = sceneRect(card);
        QVERIFY(box.height() > 0);
        QVERIFY(area.contains(box));
        QVERIFY2(area.right() - box.right() <= 32 && area.bottom() - box.bottom() <= 32,
                 qPrintable(QStringLiteral("card at %1,%2").arg(box.x()).arg(box.y())));
        QVERIFY(box.top() > area.top() + area.height() / 3);

        // A pointer probe over the whole content, under the overlays.
        QQmlComponent component(qmlEngine(composition->frame()));
        component.setData("import QtQuick\nMouseArea { property int presses: 0\n"
                          "  onPressed: ++presses }",
                          QUrl());
        std::unique_ptr<QQuickItem> probe(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(probe, qPrintable(component.errorString()));
        probe->setParentItem(child("contentArea"));
        probe->setSize(child("contentArea")->size());
        probe->setZ(1000);
        QTest::mouseClick(window, Qt::LeftButton, {}, (box.topLeft() + QPointF(6, 6)).toPoint());
        QCOMPARE(probe->property("presses").toInt(), 0);
        QTest::mouseClick(window, Qt::LeftButton, {}, (box.topLeft() - QPointF(40, 40)).toPoint());
        QCOMPARE(probe->property("presses").toInt(), 1);
    }
};

QTEST_MAIN(KeyboardPathsTest)
#include "keyboard_paths_test.moc"

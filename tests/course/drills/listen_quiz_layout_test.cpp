// The listening quiz as the learner sees it: the answer's room is kept before the answer
// shows, so the choice buttons stay under the pointer when it does.

#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/listening_speeds.h"
#include "course/drills/listen_quiz_view_model.h"
#include "test_learner.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>

// The QML modules are static plugins, so each needs this import to be linked in and registered.
// Without it the matching import in the QML source of load() would not resolve.
Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DecoderPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DrillsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DrillWidgetsPlugin)

using namespace ritmora;

class ListenQuizLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestLearner> learner;
    std::unique_ptr<audio::DefaultListeningSpeeds> speeds;
    std::unique_ptr<audio::AudioEngine> engine;
    std::unique_ptr<QQuickView> view;

    // Builds the quiz from inline QML for the first block of the given stage. If the QML does not
    // compile or create an item, the errors are logged and null comes back, so the caller must
    // check.
    QQuickItem* load(const char* stageId) {
        QQmlComponent component(view->engine());
        component.setData(QByteArray("import QtQuick\nimport Ritmora.State\nimport Ritmora.Audio\n"
                                     "import Ritmora.Drills\n"
                                     "ListenQuiz {\n width: 1000\n stageId: \"") +
                              stageId + "\"\n blockIndex: 0\n}\n",
                          QUrl(QStringLiteral("qrc:/listen_quiz_layout.qml")));
        // Passed as initial properties, the learner and the engine are set before creation
        // completes, so bindings and completion handlers in the quiz already find them.
        auto* quiz = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("learner"), QVariant::fromValue(learner->bridge())},
             {QStringLiteral("audio"), QVariant::fromValue(engine.get())}}));
        if (!quiz)
            qWarning("%s", qPrintable(component.errorString()));
        else {
            // Owned by the view's content item too, so it goes with the view.
            quiz->setParent(view->contentItem());
            // The visual parent is separate from the owning one. Without it the quiz would belong
            // to no window, and would be neither shown nor laid out.
            quiz->setParentItem(view->contentItem());
        }
        return quiz;
    }

    // Searches depth first through visual children rather than QObject children, because items
    // made by a Repeater are not reliably reached by findChild. The starting item itself is not
    // tested, and null means no match.
    static QQuickItem* named(QQuickItem* under, const QString& name) {
        for (QQuickItem* child : under->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = named(child, name))
                return found;
        }
        return nullptr;
    }

private slots:
    void init() {
        learner = std::make_unique<testing::TestLearner>();
        speeds = std::make_unique<audio::DefaultListeningSpeeds>();
        engine = std::make_unique<audio::AudioEngine>(
            [](std::string&) -> std::unique_ptr<audio::AudioOutput> {
                // A null output lets the quiz play its items without a sound device on the test
                // machine.
                return std::make_unique<audio::NullOutput>();
            },
            *speeds);
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        view->resize(1000, 900);
    }
    // Tears down in reverse order of init(): the quiz goes with the view, while the engine and the
    // learner's bridge it was given still exist.
    void cleanup() {
        view.reset();
        engine.reset();
        speeds.reset();
        learner.reset();
    }

    void theChoicesStayWhereTheyAreWhenTheAnswerShows_data() {
        QTest::addColumn<QByteArray>("stage");
        QTest::newRow("letters") << QByteArray("alfabeto");
        QTest::newRow("prosigns") << QByteArray("sinais");
    }
    void theChoicesStayWhereTheyAreWhenTheAnswerShows() {
        QFETCH(QByteArray, stage);
        QQuickItem* quiz = load(stage.constData());
        QVERIFY(quiz);
        auto* vm = quiz->findChild<drills::ListenQuizViewModel*>();
        QVERIFY(vm);
        // Started before the view is shown, so the first layout already has an item and its
        // choices.
        vm->start();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Positions are only final once pending polish has run, since that is when Qt Quick
        // positioners and layouts place their children.
        QVERIFY(QQuickTest::qWaitForPolish(view.get()));
        QQuickItem* firstChoice = named(quiz, QStringLiteral("choice0"));
        QVERIFY(firstChoice);
        QQuickItem* feedback = named(quiz, QStringLiteral("feedback"));
        QVERIFY(feedback);
        // Before the answer nothing of it shows: it would give the answer away.
        QCOMPARE(feedback->childItems().size(), 3);
        // The direct children of the feedback only hold the room; what must stay hidden is one
        // level below them.
        for (QQuickItem* part : feedback->childItems())
            for (QQuickItem* shown : part->childItems())
                QVERIFY(!shown->isVisible());
        // Taken in scene coordinates, so a shift of any ancestor counts as well as a move within
        // the button's own parent.
        const QPointF before = firstChoice->mapToScene(QPointF(0, 0));

        // The first choice may be right or wrong; the checks below hold for both.
        vm->answer(0);
        QVERIFY(vm->answered());
        QVERIFY(QQuickTest::qWaitForPolish(view.get()));
        for (QQuickItem* part : feedback->childItems())
            for (QQuickItem* shown : part->childItems())
                QVERIFY(shown->isVisible());
        QCOMPARE(firstChoice->mapToScene(QPointF(0, 0)), before);
    }
};

QTEST_MAIN(ListenQuizLayoutTest)

#include "listen_quiz_layout_test.moc"

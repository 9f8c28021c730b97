// The drills alone, each in the states worth looking at, over a learner on a fresh SQLite
// file and the engine on the silent device. Keyed characters are fed through the engine as
// the keyer reports them, and the tape's timeline as the engine's messages would fill it.
// With --out DIR each state is saved as a PNG in DIR; with --check the run fails when showing
// them logs a QML warning.

#include "audio/decoder/qml/keying_timeline_model.h"
#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/listening_speeds.h"
#include "course/curriculum.h"
#include "course/drills/block_practice_view_model.h"
#include "course/drills/listen_quiz_view_model.h"
#include "course/drills/send_drill_view_model.h"
#include "morse/morse_table.h"
#include "state/progress_store.h"
#include "test_learner.h"
#include "theme/font_registry.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <functional>
#include <memory>

// Static QML plugins have to be named in the program to be linked in and registered; without them
// the imports in the page that show builds would not resolve.
Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DecoderPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DrillsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DrillWidgetsPlugin)

using namespace ritmora;

namespace {

// Global because a Qt message handler is a plain function and can't carry state. The count runs
// over all the shots together.
int warnings = 0;
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    // Passed on so that the messages still reach the usual output, where the cause of a failed
    // check can be read.
    previousHandler(type, context, message);
}

// Everything one shot's page depends on, made anew for each shot so that no progress or tape
// carries over. The engine is given speeds, so speeds must be declared before it: members are
// built in this order and destroyed in reverse.
struct Parts {
    testing::TestLearner learner;
    audio::DefaultListeningSpeeds speeds;
    audio::AudioEngine engine{[](std::string&) -> std::unique_ptr<audio::AudioOutput> {
                                  return std::make_unique<audio::NullOutput>();
                              },
                              speeds};
    audio::KeyingTimelineModel timeline;
};

// Keys `text` as the keyer would report it, and puts its tones on the tape as if it had
// been keyed at 20 wpm, ending now.
void key(Parts& parts, const std::string& text) {
    // Milliseconds: 1200 / 20 wpm = 60.
    const double dit = 60;
    std::vector<std::pair<char, std::string>> chars;
    double length = 0;
    for (char c : text) {
        // A character without a pattern, such as a blank, yields no elements, only the two dits of
        // gap and its Char event.
        const std::string pattern = morse::patternOf(std::string(1, c)).value_or("");
        chars.emplace_back(c, pattern);
        for (char e : pattern)
            length += (e == '-' ? 3 : 1) * dit + dit;
        // Each element already brings one dit of silence, so two more make the three-dit gap
        // between letters. "A" (.-) takes 2 + 4 + 2 = 8 dits, or 480 ms.
        length += 2 * dit;
    }
    // The total is worked out first so the keying can start that far in the past and its last
    // event fall at the present moment, inside what the tape shows.
    double t = parts.timeline.now() - length;
    for (const auto& [c, pattern] : chars) {
        for (char e : pattern) {
            const double on = (e == '-' ? 3 : 1) * dit;
            parts.timeline.tone(true, t);
            parts.timeline.tone(false, t + on);
            audio::KeyerEvent event{audio::KeyerEventType::Element,
                                    e == '-' ? morse::Element::Dah : morse::Element::Dit};
            parts.timeline.keyer(event, t);
            // The tape and the engine are told separately: the tape gets the time t, while the
            // engine gets the events one straight after another with no waiting, so the drill has
            // received the whole text when this function returns.
            parts.engine.dispatch({audio::ProcessorMessageType::Keyer, false, 0, 0, event, 0});
            t += on + dit;
        }
        t += 2 * dit;
        // Ends the character once its gap has passed. The Dit only fills the event's element field
        // and is the same for a letter that ends in a dah.
        const audio::KeyerEvent done{audio::KeyerEventType::Char, morse::Element::Dit};
        parts.timeline.keyer(done, t);
        parts.engine.dispatch({audio::ProcessorMessageType::Keyer, false, 0, 0, done, 0});
    }
}

// One picture: the file name inside the output directory, the QML type to show, its stage and
// block, and the steps that bring it to the wanted state. An empty prepare leaves the drill as it
// opens.
struct Shot {
    const char* file;
    const char* drill; // ListenQuiz, SendDrill or BlockPractice
    const char* stageId;
    int block;
    std::function<void(Parts&, QQuickItem&)> prepare;
};

// Builds the page from text because the drill's type changes from shot to shot. Returns null after
// printing the errors when the page can't be created; otherwise the caller owns the root and must
// delete it.
QQuickItem* show(QQuickView& view, Parts& parts, const Shot& shot) {
    // Only the drills that are keyed are given the tape; assigning a property that a QML type does
    // not declare would stop the whole page from being created.
    const bool keys = QByteArray(shot.drill) != "ListenQuiz";
    // The drill has a margin of 48 on each side: 48 + 1184 + 48 = 1280 across, and 96 added to its
    // height. The page height is bound to the drill, so it follows changes in its content.
    const QByteArray qml = QByteArray("import QtQuick\nimport Ritmora.Theme\nimport Ritmora.State\n"
                                      "import Ritmora.Audio\nimport Ritmora.Decoder\n"
                                      "import Ritmora.Drills\n"
                                      "Rectangle {\n color: Theme.page\n width: 1280\n"
                                      " required property LearnerStateBridge learnerRef\n"
                                      " required property AudioEngine audioRef\n"
                                      " required property KeyingTimeline timelineRef\n"
                                      " height: drill.implicitHeight + 96\n"
                                      " property alias drill: drill\n ") +
                           shot.drill +
                           " {\n  id: drill\n  x: 48; y: 48; width: 1184\n"
                           "  learner: learnerRef\n  audio: audioRef\n" +
                           (keys ? "  keyingTimeline: timelineRef\n" : "") + "  stageId: \"" +
                           shot.stageId + "\"\n  blockIndex: " + QByteArray::number(shot.block) +
                           "\n  focus: true\n }\n}\n";
    QQmlComponent component(view.engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/drill_shot.qml")));
    // The three properties are required, so they must be given at creation; setting them
    // afterwards would be too late.
    auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("learnerRef"), QVariant::fromValue(parts.learner.bridge())},
         {QStringLiteral("audioRef"), QVariant::fromValue(&parts.engine)},
         {QStringLiteral("timelineRef"), QVariant::fromValue(&parts.timeline)}}));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    // Makes the page visible in the window but does not hand over ownership, which is why main
    // deletes it.
    root->setParentItem(view.contentItem());
    return root;
}

// Searches all the descendants of the page and gives null when there is no such object. The shots
// use the result unchecked, so each must ask for the view model its own drill holds.
template <typename T>
T* find(QQuickItem& root) {
    return root.findChild<T*>();
}

// Records n right receptions of each text in the stage: {"I", "M"} with 3 makes six results.
void heard(Parts& parts, const char* stageId, std::initializer_list<const char*> texts, int n) {
    for (const char* text : texts)
        for (int i = 0; i < n; ++i)
            state::recordItemResult(parts.learner.progressStore(), stageId, text,
                                    state::Direction::Rx, true);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Save PNGs in DIR."),
                                 QStringLiteral("dir"));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Fail when showing them logs a warning."));
    options.addOptions({out, check});
    options.process(app);
    // Installed before the fonts and the pages load, so that their warnings are counted too.
    previousHandler = qInstallMessageHandler(countWarnings);
    registerEmbeddedFonts();

    const std::vector<Shot> shots = {
        {"listen_start.png", "ListenQuiz", "alfabeto", 1, {}},
        {"listen_wrong.png", "ListenQuiz", "alfabeto", 1,
         [](Parts& parts, QQuickItem& root) {
             heard(parts, "alfabeto", {"I", "M"}, 3);
             auto* vm = find<drills::ListenQuizViewModel>(root);
             vm->start();
             const qsizetype right = vm->choices().indexOf(vm->itemText());
             // Picks a choice other than the right one: index 1 when the right one is at 0,
             // otherwise 0. This needs at least two choices.
             vm->answer(right == 0 ? 1 : 0);
         }},
        {"listen_right_all_heard.png", "ListenQuiz", "alfabeto", 0,
         [](Parts& parts, QQuickItem& root) {
             heard(parts, "alfabeto", {"E", "T"}, 3);
             auto* vm = find<drills::ListenQuizViewModel>(root);
             vm->start();
             vm->answer(int(vm->choices().indexOf(vm->itemText())));
         }},
        {"listen_digits.png", "ListenQuiz", "numeros", 1,
         [](Parts&, QQuickItem& root) { find<drills::ListenQuizViewModel>(root)->start(); }},
        {"send_drill_keying.png", "SendDrill", "codigos", 0,
         [](Parts& parts, QQuickItem& root) {
             auto* vm = find<drills::SendDrillViewModel>(root);
             key(parts, vm->itemText().left(1).toStdString());
         }},
        {"send_drill_wrong.png", "SendDrill", "codigos", 0,
         [](Parts& parts, QQuickItem& root) {
             auto* vm = find<drills::SendDrillViewModel>(root);
             vm->setShowGuide(false);
             std::string sent = vm->itemText().toStdString();
             // Only the last character is spoiled, and E turns into T so that it differs as well:
             // "CQ" is keyed as "CE", while "DE" is keyed as "DT".
             sent.back() = sent.back() == 'E' ? 'T' : 'E';
             key(parts, sent);
         }},
        {"block_copy_start.png", "BlockPractice", "alfabeto", 3, {}},
        {"block_copy_checked.png", "BlockPractice", "alfabeto", 3,
         [](Parts&, QQuickItem& root) {
             auto* vm = find<drills::BlockPracticeViewModel>(root);
             vm->start();
             QString typed = vm->entry();
             // Leaves out the second letter and adds one at the end, so the check has both a gap
             // and a surplus to mark: "CASA" becomes "CSAE".
             typed.remove(1, 1);
             typed += QStringLiteral("E");
             vm->setAnswer(typed);
             vm->submit();
         }},
        {"block_send.png", "BlockPractice", "codigos", 2,
         [](Parts& parts, QQuickItem& root) {
             auto* vm = find<drills::BlockPracticeViewModel>(root);
             // The send mode has an entry at once, whereas the copy mode has none until it is
             // started, so the mode is set before the entry is read.
             vm->setMode(drills::block_practice_mode::Transmitir);
             vm->setShowGuide(true);
             key(parts, vm->entry().left(2).toStdString());
         }},
    };

    if (options.isSet(out))
        QDir().mkpath(options.value(out));
    int failures = 0;
    for (const Shot& shot : shots) {
        // Declared before the view so that it is destroyed after it; the page refers to the
        // learner, the engine and the tape in here.
        auto parts = std::make_unique<Parts>();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.setColor(QColor(QStringLiteral("#06080c")));
        QQuickItem* root = show(view, *parts, shot);
        if (!root)
            return 1;
        if (shot.prepare)
            shot.prepare(*parts, *root);
        view.resize(1280, int(root->height()));
        view.show();
        QEventLoop wait;
        QTimer::singleShot(700, &wait, &QEventLoop::quit);
        wait.exec();
        // The height may have changed while the state settled, so the window is fitted again and
        // given another 100 ms to redraw before it is grabbed.
        view.resize(1280, int(root->height()));
        QTimer::singleShot(100, &wait, &QEventLoop::quit);
        wait.exec();
        if (options.isSet(out) &&
            !view.grabWindow().save(QDir(options.value(out)).filePath(shot.file))) {
            std::fprintf(stderr, "cannot write %s\n", shot.file);
            ++failures;
        }
        // Removed while the view and the parts it uses are still alive; both go at the end of this
        // pass.
        delete root;
    }
    // Checked after the last shot, so the pictures are saved even when the run fails for warnings.
    if (options.isSet(check) && warnings > 0) {
        std::fprintf(stderr, "%d warning(s) while showing the drills\n", warnings);
        return 1;
    }
    // Zero means success; otherwise it is the number of pictures that could not be written.
    return failures;
}

// The trail map screen alone, over stores in memory, to look at: a new learner, one half-way
// along the trail, or one at its end. With --grab FILE it saves the screen as a PNG once it
// has settled (--full: its whole height, not only the first window of it; --tab N: with the
// keyboard focus N Tab presses along); with --check it exits with a failure when the screen
// logs any QML warning.

#include "course/curriculum.h"
#include "course/qml/trail_map_view_model.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_stores.h"
#include "state/memory_key_value_store.h"
#include "state/progress_store.h"
#include "state/settings_store.h"
#include "theme/font_registry.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_CoursePlugin)

using namespace ritmora;

namespace {
int warnings = 0;
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    previousHandler(type, context, message);
}

// `fraction` of each item of the stage towards its goal in both directions.
void advance(state::ProgressRecord& record, const course::Stage& stage, double fraction) {
    for (const auto& block : stage.blocks)
        for (const course::StageItem& item : block)
            record.items[stage.id][item.text] = {int(stage.goal.rx * fraction + 0.5),
                                                 int(stage.goal.tx * fraction + 0.5), 0, 0};
}

// The learner of each picture: new (nothing typed, nothing done), half-way (a callsign and a
// name, the letters, the numbers and the callsign done, the name begun) or at the end.
void prepare(state::LearnerStores& stores, const QString& learner) {
    if (learner == QLatin1String("new"))
        return;
    state::updateSettings(stores.settings, [](state::Settings& s) {
        s.myCall = "PU2ABC";
        s.name = "Ana";
        s.onboarded = true;
    });
    const std::vector<course::Stage> stages = course::buildStages("PU2ABC", "Ana");
    stores.progress.set([&](const state::ProgressRecord& record) {
        state::ProgressRecord next = record;
        if (learner == QLatin1String("done")) {
            for (const course::Stage& stage : stages)
                advance(next, stage, 1);
            advance(next, course::bonusStage(), 0.25);
            return next;
        }
        advance(next, stages[0], 1);
        advance(next, stages[1], 1);
        advance(next, stages[2], 1);
        advance(next, stages[3], 0.6);
        advance(next, stages[4], 0.1);
        // A few abbreviations of the bonus stage along the way.
        for (const std::string text : {"CQ", "DE", "K", "73"})
            next.items["abreviacoes"][text] = {2, 1, 0, 0};
        return next;
    });
}
} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption grab(QStringLiteral("grab"),
                                  QStringLiteral("Save the settled screen as a PNG file."),
                                  QStringLiteral("file"));
    const QCommandLineOption full(QStringLiteral("full"),
                                  QStringLiteral("Show the screen's whole height."));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Fail when the screen logs a QML warning."));
    const QCommandLineOption learner(QStringLiteral("learner"),
                                     QStringLiteral("new, half or done (default new)."),
                                     QStringLiteral("learner"), QStringLiteral("new"));
    const QCommandLineOption width(QStringLiteral("width"),
                                   QStringLiteral("Content width (default 1440)."),
                                   QStringLiteral("pixels"), QStringLiteral("1440"));
    const QCommandLineOption height(QStringLiteral("height"),
                                    QStringLiteral("Content height (default 1000)."),
                                    QStringLiteral("pixels"), QStringLiteral("1000"));
    const QCommandLineOption time(QStringLiteral("time"),
                                  QStringLiteral("Local time of the greeting, HH:MM."),
                                  QStringLiteral("time"));
    const QCommandLineOption tabs(QStringLiteral("tab"),
                                  QStringLiteral("Press Tab this many times before the grab."),
                                  QStringLiteral("count"), QStringLiteral("0"));
    options.addOptions({grab, full, check, learner, width, height, time, tabs});
    options.process(app);

    previousHandler = qInstallMessageHandler(countWarnings);
    registerEmbeddedFonts();

    state::MemoryKeyValueStore storage;
    state::LearnerStores stores(storage);
    prepare(stores, options.value(learner));
    ritmora::state::LearnerStateBridge bridge(stores);

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setColor(QColor(QStringLiteral("#06080c")));
    view.setInitialProperties({{QStringLiteral("learner"), QVariant::fromValue(&bridge)}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/Ritmora/Course/TrailMapScreen.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    QQuickItem* screen = view.rootObject();
    if (options.isSet(time)) {
        auto* vm = screen->property("viewModel").value<course::TrailMapViewModel*>();
        const QTime at = QTime::fromString(options.value(time), QStringLiteral("HH:mm"));
        if (vm == nullptr || !at.isValid()) {
            std::fprintf(stderr, "bad --time, or no view model\n");
            return 2;
        }
        vm->setClock([at] { return at; });
    }
    const int w = options.value(width).toInt();
    const int h = options.isSet(full) ? int(std::ceil(screen->implicitHeight()))
                                      : options.value(height).toInt();
    view.resize(w, h);
    view.show();

    if (!options.isSet(grab) && !options.isSet(check))
        return QGuiApplication::exec();

    // Walks the keyboard focus along the screen, to see its focus rings.
    QTimer::singleShot(100, &app, [&] {
        for (int i = 0; i < options.value(tabs).toInt(); ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &press);
            QCoreApplication::sendEvent(&view, &release);
        }
    });

    // Long enough for the ring to glide to its value and the icons to load.
    QTimer::singleShot(1500, &app, [&] {
        if (options.isSet(grab) && !view.grabWindow().save(options.value(grab))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(options.value(grab)));
            QCoreApplication::exit(1);
            return;
        }
        if (options.isSet(check) && warnings > 0) {
            std::fprintf(stderr, "%d warning(s) while showing the trail map\n", warnings);
            QCoreApplication::exit(1);
            return;
        }
        QCoreApplication::exit(0);
    });
    return QGuiApplication::exec();
}

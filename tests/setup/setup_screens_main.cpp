// Shows one setup screen alone, as the frame will show it: in a 1440 × 1000 window below an
// empty 30-pixel title strip, over the in-memory composition of SetupParts. Options put the
// screen in the state to look at; with --grab FILE it saves the window once it has settled,
// with --check it exits with a failure when the screen logs any QML warning.
//
//     setup_screens onboarding [--callsign PY2XYZ] [--name Ana] [--no-callsign]
//                              [--step 2] [--seen dot|both] [--down dot|dash]
//     setup_screens settings [--full] [--width 1144] [--height 600] [--confirm-reset] [--callsign
//     PY2XY]

#include "setup_parts.h"
#include "theme/font_registry.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <memory>

// The QML modules are linked statically, and these lines keep their plugins in the program.
// Without them the imports in the window's QML could not be resolved.
Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_KeyingPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_SetupPlugin)

using ritmora::morse::Element;

namespace {

// Raised by the message handler for as long as the program runs and read once, when the timer in
// main fires.
int warnings = 0;
QtMessageHandler previousHandler = nullptr;

// Counts whatever is graver than debug and info messages, then passes every message on, so
// counting does not hide the text from the console. It relies on previousHandler, which main sets
// as it installs this function.
void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    previousHandler(type, context, message);
}

// The window: the strip the frame draws its title in, and the screen below it. The settings
// screen scrolls in the frame's content area; the welcome fills what is left of the window.
const char* const windowQml = R"(
import QtQuick
import Ritmora.Theme
import Ritmora.Setup
import Ritmora.SetupTest

Window {
    id: window
    required property SetupParts parts
    required property string screenName
    property bool full: false
    readonly property Item screen: screenName === "settings" ? settingsLoader.item
                                                             : onboardingLoader.item

    width: 1440
    height: full && screen ? 30 + screen.implicitHeight : 1000
    color: Theme.page
    visible: true

    Rectangle {
        id: strip
        width: parent.width
        height: 30
        color: "#080b10"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }
    }

    Loader {
        id: onboardingLoader
        active: window.screenName === "onboarding"
        y: strip.height
        width: window.width
        height: window.height - strip.height
        sourceComponent: OnboardingScreen {
            learner: window.parts.learner
            audio: window.parts.audio
            paddles: window.parts.paddles
        }
    }

    Flickable {
        visible: window.screenName === "settings"
        y: strip.height
        width: window.width
        height: window.height - strip.height
        contentHeight: settingsLoader.item ? settingsLoader.item.implicitHeight : 0
        clip: true

        Loader {
            id: settingsLoader
            active: window.screenName === "settings"
            width: parent.width
            sourceComponent: SettingsScreen {
                learner: window.parts.learner
                audio: window.parts.audio
                paddles: window.parts.paddles
                actions: window.parts.actions
            }
        }
    }
}
)";

} // namespace

// Builds the window first, then brings the screen into the requested state through its view model
// and the paddles, and only then shows, saves or checks it. Later steps depend on earlier ones:
// the view model exists only once the window has been created, and the pads are pressed only after
// the welcome has moved to its paddle step.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addPositionalArgument(QStringLiteral("screen"),
                                  QStringLiteral("onboarding or settings"));
    const QCommandLineOption grab(QStringLiteral("grab"), QStringLiteral("Save the window as PNG."),
                                  QStringLiteral("file"));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Fail when the screen logs a QML warning."));
    const QCommandLineOption callsign(QStringLiteral("callsign"), QStringLiteral("Typed callsign."),
                                      QStringLiteral("text"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Typed name."),
                                  QStringLiteral("text"));
    const QCommandLineOption noCallsign(QStringLiteral("no-callsign"),
                                        QStringLiteral("The no-callsign switch on."));
    // Only the value 2 has an effect. Without it --seen and --down are ignored, as the pads are
    // pressed only on that step.
    const QCommandLineOption step(QStringLiteral("step"), QStringLiteral("The welcome's step."),
                                  QStringLiteral("number"));
    const QCommandLineOption seen(QStringLiteral("seen"), QStringLiteral("Pads seen: dot or both."),
                                  QStringLiteral("pads"));
    const QCommandLineOption down(
        QStringLiteral("down"), QStringLiteral("Paddle held: dot or dash."), QStringLiteral("pad"));
    const QCommandLineOption full(QStringLiteral("full"),
                                  QStringLiteral("A window as tall as the whole screen."));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("The window's width."),
                                   QStringLiteral("pixels"));
    const QCommandLineOption height(
        QStringLiteral("height"), QStringLiteral("The window's height."), QStringLiteral("pixels"));
    const QCommandLineOption confirmReset(QStringLiteral("confirm-reset"),
                                          QStringLiteral("Ask to start over."));
    options.addOptions({grab, check, callsign, name, noCallsign, step, seen, down, full, width,
                        height, confirmReset});
    // Ends the program itself for --help or an unknown option, so the code below can rely on the
    // options having been parsed.
    options.process(app);
    // The welcome is shown when no screen is named. Any name other than the two known ones leaves
    // both loaders inactive, and the program ends with 1 further down.
    const QString screenName = options.positionalArguments().value(0, QStringLiteral("onboarding"));

    // Installed before the parts and the QML are made, so --check also counts warnings logged
    // while the window is loading.
    previousHandler = qInstallMessageHandler(countWarnings);
    ritmora::registerEmbeddedFonts();

    // Declared before the engine and the window because locals are destroyed in reverse order: the
    // screens hold pointers into the parts, which therefore have to go last.
    ritmora::testing::SetupParts parts;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(windowQml, QUrl());
    // Qt 6.4 crashes creating a component that failed to load with initial properties.
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    // The window declares parts and screenName as required, so they must be given at creation, as
    // setting them afterwards would be too late. The full flag goes along with them, since the
    // window's height is computed from it.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("parts"), QVariant::fromValue(&parts)},
         {QStringLiteral("screenName"), screenName},
         {QStringLiteral("full"), options.isSet(full)}}));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    // Written after creation, so these sizes take the place of the ones in the window's QML,
    // including the height that --full asks for. Text that is not a number gives 0.
    if (options.isSet(width))
        root->setProperty("width", options.value(width).toInt());
    if (options.isSet(height))
        root->setProperty("height", options.value(height).toInt());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // A Loader builds its item synchronously unless told otherwise, so the screen is already
    // there. Null means that the name matched no screen or that the screen failed to load.
    auto* screen = qvariant_cast<QQuickItem*>(window->property("screen"));
    if (!screen)
        return 1;
    QObject* vm = qvariant_cast<QObject*>(screen->property("viewModel"));

    // Before the paddles are pressed: a change of the focus window lets both go.
    window->requestActivate();
    // Activation is only requested above and takes effect through events. Handling the pending
    // ones here lets the focus change arrive before any pad is held down.
    QCoreApplication::processEvents();

    if (screenName == QLatin1String("onboarding")) {
        if (options.isSet(noCallsign))
            vm->setProperty("noCallsign", true);
        if (options.isSet(callsign))
            vm->setProperty("callsign", options.value(callsign));
        if (options.isSet(name))
            vm->setProperty("name", options.value(name));
        if (options.value(step) == QLatin1String("2")) {
            // The callsign, name and switch are set before this call, in the order in which a
            // learner would fill them in before continuing.
            QMetaObject::invokeMethod(vm, "continueToPaddleTest");
            // Any value presses and releases the dit pad, and "both" adds the dah pad. The release
            // matters: the pad has then been seen but is no longer down, so only --down decides
            // what is held in the picture.
            if (!options.value(seen).isEmpty()) {
                parts.paddleInput().setPaddleDown(Element::Dit, true);
                parts.paddleInput().setPaddleDown(Element::Dit, false);
            }
            if (options.value(seen) == QLatin1String("both")) {
                parts.paddleInput().setPaddleDown(Element::Dah, true);
                parts.paddleInput().setPaddleDown(Element::Dah, false);
            }
            // No release follows, so the pad stays down while the window is shown or saved. Every
            // value except "dash" holds the dit pad.
            if (options.isSet(down))
                parts.paddleInput().setPaddleDown(
                    options.value(down) == QLatin1String("dash") ? Element::Dah : Element::Dit,
                    true);
        }
    } else {
        if (options.isSet(callsign))
            vm->setProperty("typedCallsign", options.value(callsign));
        // Goes only as far as the question, so the window shows the confirmation and nothing is
        // reset.
        if (options.isSet(confirmReset))
            QMetaObject::invokeMethod(vm, "askReset");
    }

    // With neither option the window stays open for looking at and trying out, until it is closed.
    if (!options.isSet(grab) && !options.isSet(check))
        return QGuiApplication::exec();

    // Long enough for the glyphs to pop in and the icons to load.
    QTimer::singleShot(1200, &app, [&] {
        // The picture is saved before the warnings are looked at, so with both options given the
        // file is there even when the check fails.
        if (options.isSet(grab) && !window->grabWindow().save(options.value(grab))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(options.value(grab)));
            QCoreApplication::exit(1);
            // Calling exit only asks the event loop to end and then returns here. Without this
            // return the code would run on to exit(0), which would replace the failure.
            return;
        }
        // The count covers everything logged since the handler was installed, not just the wait
        // before this timer.
        if (options.isSet(check) && warnings > 0) {
            std::fprintf(stderr, "%d warning(s) while showing the screen\n", warnings);
            QCoreApplication::exit(1);
            return;
        }
        QCoreApplication::exit(0);
    });
    return QGuiApplication::exec();
}

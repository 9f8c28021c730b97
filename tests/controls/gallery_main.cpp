// The controls gallery: every shared control on one page, to look at and to try with the
// keyboard and the mouse. With --grab FILE it saves the page as a PNG once it has settled; with
// --check it exits with a failure when the page logs any QML warning.

#include "theme/font_registry.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)

namespace {
int warnings = 0;
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    previousHandler(type, context, message);
}
} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption grab(QStringLiteral("grab"),
                                  QStringLiteral("Save the settled page as a PNG file."),
                                  QStringLiteral("file"));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Fail when the page logs a QML warning."));
    options.addOption(grab);
    options.addOption(check);
    options.addPositionalArgument(
        QStringLiteral("page"), QStringLiteral("Another QML file to show instead of the gallery."));
    options.process(app);
    const QString page = options.positionalArguments().isEmpty()
                             ? QStringLiteral(GALLERY_QML)
                             : options.positionalArguments().constFirst();

    previousHandler = qInstallMessageHandler(countWarnings);
    ritmora::registerEmbeddedFonts();

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setColor(QColor(QStringLiteral("#06080c")));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(page));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.show();
    view.requestActivate();

    if (!options.isSet(grab) && !options.isSet(check))
        return QGuiApplication::exec();

    // Long enough for the rings to glide to their values and the icons to load.
    QTimer::singleShot(1500, &app, [&] {
        if (options.isSet(grab)) {
            const QString file = options.value(grab);
            if (!view.grabWindow().save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                QCoreApplication::exit(1);
                return;
            }
        }
        if (options.isSet(check) && warnings > 0) {
            std::fprintf(stderr, "%d warning(s) while showing the gallery\n", warnings);
            QCoreApplication::exit(1);
            return;
        }
        QCoreApplication::exit(0);
    });
    return QGuiApplication::exec();
}

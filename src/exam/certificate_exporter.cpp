/*
 * Runs one export from request to saved file. start() marks the export as running and hands the
 * drawing to the pool; the watcher brings the result back to this object's thread, where deliver()
 * saves it. Success and failure both clear `running_` before emitting changed() and then
 * finished(). `running_` is touched only on the object's own thread, so it needs no lock.
 */
#include "exam/certificate_exporter.h"

#include "exam/certificate_export.h"
#include "exam/certificate_fonts.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace ritmora::exam {

CertificateExporter::CertificateExporter(host::SaveDownload save, QThreadPool* pool,
                                         QObject* parent)
    : QObject(parent)
    , save_(std::move(save))
    , pool_(pool ? pool : QThreadPool::globalInstance()) {}

QString CertificateExporter::runningKind() const {
    if (!running_)
        return {};
    return *running_ == ExportKind::Png ? QStringLiteral("png") : QStringLiteral("pdf");
}

QString CertificateExporter::errorNote() const {
    return error_.isEmpty() ? QString()
                            : QString::fromStdString(exportFailedNote(error_.toStdString()));
}

bool CertificateExporter::start(ExportKind kind, const state::Certificate& certificate,
                                CertificateAchievement achievement, const std::string& theme) {
    // `running_` doubles as the guard, and stays set until the file has been saved, not just until
    // the drawing is done.
    if (running_)
        return false;
    running_ = kind;
    error_.clear();
    emit changed();

    // Fonts are registered here, on the interface thread, before the worker draws with them.
    loadCertificateFonts();

    // The watcher belongs to this object: if the exporter goes away first, the result is
    // never delivered; the worker only holds copies.
    auto* watcher = new QFutureWatcher<RenderedFile>(this);
    // Connected before setFuture, so a future that finishes at once is not missed. deleteLater is
    // used because the watcher is still emitting its signal here.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const RenderedFile rendered = watcher->result();
        watcher->deleteLater();
        deliver(rendered);
    });
    // Everything is captured by value, since the caller's references may be gone when the worker
    // runs.
    watcher->setFuture(QtConcurrent::run(pool_, [kind, certificate, achievement, theme] {
        return renderCertificateFile(certificate, achievement, theme, kind);
    }));
    return true;
}

void CertificateExporter::deliver(const RenderedFile& rendered) {
    if (!rendered.file) {
        fail(rendered.failure);
        return;
    }
    const CertificateFile& file = *rendered.file;
    const host::SavedFile saved =
        save_(file.name,
              std::span(reinterpret_cast<const std::uint8_t*>(file.bytes.constData()),
                        std::size_t(file.bytes.size())),
              file.mimeType);
    if (!saved.path) {
        fail(saved.failure);
        return;
    }
    // The label must be read before `running_` is reset. Resetting before the signals lets a slot
    // see the exporter idle and start the next export.
    savedKind_ = QString::fromUtf8(exportKindLabel(*running_).data());
    savedPath_ = QString::fromStdString(*saved.path);
    running_.reset();
    emit changed();
    emit finished();
}

// The saved kind and path are left alone, so they still describe the last success.
void CertificateExporter::fail(const std::string& message) {
    error_ = QString::fromStdString(message);
    running_.reset();
    emit changed();
    emit finished();
}

} // namespace ritmora::exam

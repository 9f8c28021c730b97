#pragma once
// Saving the certificate from the certificate screen: one export at a time, drawn and encoded
// on a worker thread, saved and reported on the interface thread. The screen binds to the
// properties and calls start(); it disables both save buttons while `busy`.

#include "exam/certificate_achievement.h"
#include "exam/certificate_files.h"
#include "host/save_download.h"
#include "state/exam_record.h"

#include <QObject>
#include <QString>
#include <optional>
#include <string>

class QThreadPool;

namespace ritmora::exam {

struct RenderedFile;

class CertificateExporter : public QObject {
    Q_OBJECT
    // "png" or "pdf" while that export runs, else empty.
    Q_PROPERTY(QString runningKind READ runningKind NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // The last success: "PNG" or "PDF" and the saved file's path; empty before the first.
    Q_PROPERTY(QString savedKind READ savedKind NOTIFY changed)
    Q_PROPERTY(QString savedPath READ savedPath NOTIFY changed)
    // The last failure's message, cleared when the next export starts.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // "Não foi possível salvar: {error}", or empty.
    Q_PROPERTY(QString errorNote READ errorNote NOTIFY changed)

public:
    // `pool` runs the drawing and encoding; the global pool when none is given.
    explicit CertificateExporter(host::SaveDownload save, QThreadPool* pool = nullptr,
                                 QObject* parent = nullptr);

    // Starts exporting the certificate as `kind` in the theme (a theme name), worded for what
    // the learner did. Refused, and false, while an export runs. Interface thread.
    bool start(ExportKind kind, const state::Certificate& certificate,
               CertificateAchievement achievement, const std::string& theme);

    QString runningKind() const;
    bool busy() const { return running_.has_value(); }
    QString savedKind() const { return savedKind_; }
    QString savedPath() const { return savedPath_; }
    QString error() const { return error_; }
    QString errorNote() const;

signals:
    void changed();
    // One export has ended, saved or not.
    void finished();

private:
    void deliver(const RenderedFile& rendered);
    void fail(const std::string& message);

    host::SaveDownload save_;
    QThreadPool* pool_;
    std::optional<ExportKind> running_;
    QString savedKind_;
    QString savedPath_;
    QString error_;
};

} // namespace ritmora::exam

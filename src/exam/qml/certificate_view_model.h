#pragma once
// The certificate screen's state (`CertificateViewModel` in QML): the stored certificate as the
// screen shows it, the theme kept under "cw.cert.theme", renaming, and the two exports through
// CertificateExporter (drawn and encoded off the interface thread, one at a time).
// Interface thread only.

#include "exam/certificate_achievement.h"
#include "exam/certificate_exporter.h"
#include "exam/qml/certificate_services.h"
#include "state/bridge/learner_state_bridge.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace ritmora::exam {

class CertificateViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)
    Q_PROPERTY(ritmora::exam::CertificateServices* services READ services WRITE setServices NOTIFY
                   servicesChanged REQUIRED)
    // "noite" or "papel"; every change is kept.
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(bool hasCertificate READ hasCertificate NOTIFY certificateChanged)
    // "Certificado de conclusão" once the whole trail is done, else "Certificado de aprovação":
    // the page says the same (certificate_achievement.h).
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY certificateChanged)
    Q_PROPERTY(QString name READ name NOTIFY certificateChanged)
    // Whom the greeting "Parabéns, …" names: the first word of the name, or the callsign
    // when the name is blank; empty when there is neither, and the greeting is "Parabéns!".
    // Escaped for the title's styled text.
    Q_PROPERTY(QString greetingName READ greetingName NOTIFY certificateChanged)
    // "Nº … · emitido em … · transmissão …% · recepção …%".
    Q_PROPERTY(QString footer READ footer NOTIFY certificateChanged)
    Q_PROPERTY(QString previewLabel READ previewLabel NOTIFY certificateChanged)
    // The export: "png" or "pdf" while one runs, the last saved file, the last failure's note.
    Q_PROPERTY(bool busy READ busy NOTIFY exportChanged)
    Q_PROPERTY(QString runningKind READ runningKind NOTIFY exportChanged)
    Q_PROPERTY(QString savedPath READ savedPath NOTIFY exportChanged)
    Q_PROPERTY(QString errorNote READ errorNote NOTIFY exportChanged)
    // "{kind} salvo em " before the path, or empty before the first success.
    Q_PROPERTY(QString savedNote READ savedNote NOTIFY exportChanged)
    Q_PROPERTY(QString revealLabel READ revealLabel CONSTANT)

public:
    explicit CertificateViewModel(QObject* parent = nullptr);
    ~CertificateViewModel() override;

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    CertificateServices* services() const { return services_; }
    void setServices(CertificateServices* services);

    QString theme() const { return theme_; }
    void setTheme(const QString& theme);
    bool hasCertificate() const { return certificate().has_value(); }
    std::optional<state::Certificate> certificate() const;
    // What the page may say the learner did, from the progress as it stands.
    CertificateAchievement achievement() const;
    QString kindLabel() const;
    QString name() const;
    QString greetingName() const;
    QString footer() const;
    QString previewLabel() const;
    CertificateExporter* exporter() const { return exporter_.get(); }
    bool busy() const { return exporter_ && exporter_->busy(); }
    QString runningKind() const { return exporter_ ? exporter_->runningKind() : QString(); }
    QString savedPath() const { return exporter_ ? exporter_->savedPath() : QString(); }
    QString errorNote() const { return exporter_ ? exporter_->errorNote() : QString(); }
    QString savedNote() const;
    QString revealLabel() const;

    // Every edit of the name field: the certificate's name as typed.
    Q_INVOKABLE void rename(const QString& name);
    // Refused while an export runs.
    Q_INVOKABLE bool savePng();
    Q_INVOKABLE bool savePdf();
    // Shows the last saved file in the file manager.
    Q_INVOKABLE void reveal();
    Q_INVOKABLE void navigate(const QString& screen);

signals:
    void learnerChanged();
    void servicesChanged();
    void themeChanged();
    void certificateChanged();
    void exportChanged();
    // One export has ended, saved or not.
    void exportFinished();

private:
    bool save(ExportKind kind);

    QPointer<state::LearnerStateBridge> learner_;
    QPointer<CertificateServices> services_;
    QString theme_ = QStringLiteral("noite");
    std::unique_ptr<CertificateExporter> exporter_;
};

} // namespace ritmora::exam

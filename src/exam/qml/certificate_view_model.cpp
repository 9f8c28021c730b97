/*
 * Gives the certificate screen its texts and actions. The certificate getters work from the
 * learner's stores at each read, and a change in the exam, progress or settings store goes out as
 * certificateChanged so that bindings read again. The services bring the stored theme and the
 * exporter; until they are set, saving is refused and a theme change stays in memory. An export
 * takes the certificate, achievement and theme of that moment, and the exporter's signals are
 * passed on as exportChanged and exportFinished.
 */
#include "exam/qml/certificate_view_model.h"

#include "exam/certificate_achievement.h"
#include "exam/certificate_date.h"
#include "exam/certificate_files.h"
#include "exam/certificate_fonts.h"
#include "exam/certificate_layout.h"
#include "state/direct_keys.h"
#include "state/exam_store.h"

namespace ritmora::exam {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

CertificateViewModel::CertificateViewModel(QObject* parent)
    : QObject(parent) {
    // The program registered every face at start; a test or a tool may not have.
    loadCertificateFonts();
}

CertificateViewModel::~CertificateViewModel() = default;

void CertificateViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    // Keeps the earlier learner's changes from still raising certificateChanged here. The QPointer
    // is null if that learner has been destroyed.
    if (learner_) {
        disconnect(learner_->exam(), nullptr, this, nullptr);
        disconnect(learner_->progress(), nullptr, this, nullptr);
        disconnect(learner_->settings(), nullptr, this, nullptr);
    }
    learner_ = learner;
    if (learner_) {
        connect(learner_->exam(), &state::StoreObserver::changed, this,
                &CertificateViewModel::certificateChanged);
        // The wording follows the trail: its progress, and the stages the callsign and name
        // add to it.
        connect(learner_->progress(), &state::StoreObserver::changed, this,
                &CertificateViewModel::certificateChanged);
        connect(learner_->settings(), &state::StoreObserver::changed, this,
                &CertificateViewModel::certificateChanged);
    }
    emit learnerChanged();
    // The certificate getters now read another learner, or none, so their bindings must refresh as
    // well.
    emit certificateChanged();
}

void CertificateViewModel::setServices(CertificateServices* services) {
    if (services_ == services)
        return;
    services_ = services;
    // This exporter was made with the previous services' save function, so it goes with them. With
    // null services none replaces it, and save() returns false.
    exporter_.reset();
    if (services_) {
        // The theme stored, written back as the screen opens.
        theme_ = qs(state::certificateTheme(services_->storage()));
        // Any text but "papel" becomes "noite", and the result is stored next, so storage and
        // screen agree from here on.
        if (theme_ != QStringLiteral("papel"))
            theme_ = QStringLiteral("noite");
        state::setCertificateTheme(services_->storage(), theme_.toStdString());
        exporter_ = std::make_unique<CertificateExporter>(services_->save());
        connect(exporter_.get(), &CertificateExporter::changed, this,
                &CertificateViewModel::exportChanged);
        connect(exporter_.get(), &CertificateExporter::finished, this,
                &CertificateViewModel::exportFinished);
    }
    // Emitted last, when theme and exporter are both in place, so a handler that reads them back
    // sees the new state.
    emit servicesChanged();
    emit themeChanged();
    emit exportChanged();
}

void CertificateViewModel::setTheme(const QString& theme) {
    // Checked before anything is touched: an unknown name changes neither the theme nor the
    // storage and emits nothing.
    if (theme != QStringLiteral("noite") && theme != QStringLiteral("papel"))
        return;
    if (theme_ == theme)
        return;
    theme_ = theme;
    if (services_)
        state::setCertificateTheme(services_->storage(), theme_.toStdString());
    emit themeChanged();
}

// No learner and no certificate both read as nullopt. The result is a copy, taken anew at each
// call.
std::optional<state::Certificate> CertificateViewModel::certificate() const {
    if (!learner_)
        return std::nullopt;
    return learner_->exam()->record()->certificate;
}

// Without a learner there is no progress to judge, so the lesser claim is given.
CertificateAchievement CertificateViewModel::achievement() const {
    if (!learner_)
        return CertificateAchievement::ExamOnly;
    return certificateAchievement(learner_->settings()->settings(),
                                  *learner_->progress()->record());
}

QString CertificateViewModel::kindLabel() const {
    return achievement() == CertificateAchievement::TrailAndExam
               ? QStringLiteral("Certificado de conclusão")
               : QStringLiteral("Certificado de aprovação");
}

QString CertificateViewModel::name() const {
    const auto stored = certificate();
    return stored ? qs(stored->name) : QString();
}

QString CertificateViewModel::greetingName() const {
    const auto stored = certificate();
    if (!stored)
        return {};
    // Trimming comes before the split, or a leading space would make the first piece empty: " Um
    // Dois " gives "Um". A blank name falls back to the callsign.
    const QString name = qs(stored->name).trimmed();
    const QString who =
        name.isEmpty() ? qs(stored->call).trimmed() : name.split(QChar(' ')).value(0);
    return who.toHtmlEscaped();
}

QString CertificateViewModel::footer() const {
    const auto stored = certificate();
    if (!stored)
        return {};
    return qs(certificateScreenFooter(*stored, formatCertificateNumericDate(stored->date)));
}

QString CertificateViewModel::previewLabel() const {
    // Whom the picture names: "Operador" stands in for a blank name there too.
    const auto stored = certificate();
    return QStringLiteral("Certificado de ") + (stored ? qs(printedName(stored->name)) : QString());
}

QString CertificateViewModel::savedNote() const {
    if (!exporter_ || exporter_->savedKind().isEmpty())
        return {};
    return exporter_->savedKind() + QStringLiteral(" salvo em ");
}

QString CertificateViewModel::revealLabel() const {
#ifdef Q_OS_MACOS
    return QStringLiteral("Mostrar no Finder");
#else
    return QStringLiteral("Mostrar na pasta");
#endif
}

void CertificateViewModel::rename(const QString& name) {
    // Text equal to the stored name is not written, so a field that gets its own text back starts
    // no further store change. The name is stored untrimmed; otherwise a space typed between two
    // words would be lost.
    if (learner_ && hasCertificate() && name != this->name())
        state::renameCertificate(learner_->exam()->store(), name.toStdString());
}

// Returns false without services or a certificate; otherwise the exporter's own answer decides.
bool CertificateViewModel::save(ExportKind kind) {
    const auto stored = certificate();
    if (!exporter_ || !stored)
        return false;
    return exporter_->start(kind, *stored, achievement(), theme_.toStdString());
}

bool CertificateViewModel::savePng() {
    return save(ExportKind::Png);
}

bool CertificateViewModel::savePdf() {
    return save(ExportKind::Pdf);
}

void CertificateViewModel::reveal() {
    // The saved path stays empty until a save succeeds, so before that the call does nothing.
    if (services_ && exporter_ && !exporter_->savedPath().isEmpty())
        services_->reveal(exporter_->savedPath().toStdString());
}

void CertificateViewModel::navigate(const QString& screen) {
    if (learner_)
        learner_->route()->navigate(screen);
}

} // namespace ritmora::exam

// The exam and certificate screens over a real composition (a fresh database, the engine on the
// null device): the introduction with past attempts, the sending part half way, the copying part
// playing, the result, and the certificate in both themes. With --out DIR each is saved at
// 1440 x 1000 as a PNG; with --check the run fails when showing them logs a QML warning.

#include "exam/qml/certificate_view_model.h"
#include "exam/qml/exam_view_model.h"
#include "morse/morse_table.h"
#include "screen_shots.h"
#include "state/exam_store.h"

#include <QQuickItem>
#include <string>

using namespace ritmora;

namespace {

void setUpLearner(state::LearnerStores& stores) {
    state::updateSettings(stores.settings, [](state::Settings& s) {
        s.onboarded = true;
        s.myCall = "PY2XYZ";
        s.name = "Ana Souza";
        s.examOpen = true;
    });
    state::recordExamAttempt(stores.exam, {"2026-03-02T19:40:00.000Z", 0.62, 0.81, false});
    state::recordExamAttempt(stores.exam, {"2026-03-09T20:15:00.000Z", 0.93, 0.88, true});
}

exam::ExamViewModel* examOf(app::AppComposition& c) {
    return c.frame() ? c.frame()->findChild<exam::ExamViewModel*>() : nullptr;
}

// The first `count` characters of the sending passage, every third one keyed as an E.
void keySome(exam::ExamViewModel& vm, int count) {
    const QString passage = vm.txPassage();
    int keyed = 0;
    for (const QChar ch : passage) {
        if (keyed == count)
            break;
        if (!ch.isLetterOrNumber())
            continue;
        const std::string pattern =
            keyed % 3 == 2 ? "." : *morse::patternOf(QString(ch).toStdString());
        for (char element : pattern)
            vm.addElement(QString(QChar(element)));
        vm.closeCharacter();
        ++keyed;
    }
    vm.addElement("-");
}

} // namespace

int main(int argc, char* argv[]) {
    return testing::runScreenShots(
        argc, argv, "the exam", setUpLearner,
        {
            {"exam_intro.png", [](app::AppComposition& c) { testing::navigate(c, "prova"); }},
            {"exam_transmit.png",
             [](app::AppComposition& c) {
                 if (auto* vm = examOf(c)) {
                     vm->start();
                     keySome(*vm, 23);
                 }
             }},
            {"exam_receive.png",
             [](app::AppComposition& c) {
                 if (auto* vm = examOf(c)) {
                     vm->finishTransmission();
                     vm->startReception();
                     vm->setRxCopy(vm->rxPassage().left(30));
                 }
             },
             2500},
            {"exam_result.png",
             [](app::AppComposition& c) {
                 if (auto* vm = examOf(c)) {
                     vm->setRxCopy(vm->rxPassage().left(90) + " XYZ");
                     vm->handIn();
                 }
             }},
            {"certificate_noite.png",
             [](app::AppComposition& c) {
                 state::saveCertificate(c.learnerState().stores->exam,
                                        {"RMR-2026-HZ8V-DDTM", "Ana Souza", "PY2XYZ",
                                         "2026-03-09T20:15:00.000Z", 0.93, 0.88, "0.7.1"});
                 testing::navigate(c, "certificado");
             },
             2500},
            {"certificate_papel.png",
             [](app::AppComposition& c) {
                 if (auto* vm = c.frame()->findChild<exam::CertificateViewModel*>())
                     vm->setTheme("papel");
             },
             2500},
            // A learner who gave neither a name nor a callsign: the greeting names no one.
            {"certificate_unnamed.png",
             [](app::AppComposition& c) {
                 state::saveCertificate(c.learnerState().stores->exam,
                                        {"RMR-2026-HZ8V-DDTM", "", "", "2026-03-09T20:15:00.000Z",
                                         0.93, 0.88, "0.7.1"});
             },
             2500},
        });
}

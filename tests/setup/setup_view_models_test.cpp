// The welcome's and the settings screen's view models as their screens use them, over the
// in-memory composition of SetupParts: what the fields keep, when the learner may go on, the
// paddle test, what saving writes; the two listening speeds, the volume, the callsign's save
// button, the name, and the confirmation before starting over.

#include "audio/facade/text_player.h"
#include "drill_widgets/qml/band_conditions_view_model.h"
#include "setup/qml/onboarding_view_model.h"
#include "setup/qml/preview_tiles_model.h"
#include "setup/qml/settings_view_model.h"
#include "setup_parts.h"

#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <memory>

using namespace ritmora;
using morse::Element;

namespace {

// Counts the sets of a settings store.
class WriteCounter {
public:
    explicit WriteCounter(state::SettingsStore& store)
        : unsubscribe_(store.subscribe([this] { ++count; })) {}
    ~WriteCounter() { unsubscribe_(); }
    int count = 0;

private:
    state::SettingsStore::Unsubscribe unsubscribe_;
};

// A view model made as its screen makes it: properties first, then completion.
template <class ViewModel>
std::unique_ptr<ViewModel> made(testing::SetupParts& parts, bool seenAgain = false) {
    auto vm = std::make_unique<ViewModel>();
    vm->classBegin();
    vm->setLearner(parts.learner());
    if constexpr (std::is_same_v<ViewModel, setup::OnboardingViewModel>) {
        vm->setPaddles(parts.paddles());
        vm->setSeenAgain(seenAgain);
    }
    vm->componentComplete();
    return vm;
}

QStringList tokensOf(const setup::PreviewTilesModel& tiles) {
    QStringList shown;
    for (int row = 0; row < tiles.rowCount(); ++row)
        shown << tiles.index(row).data(setup::PreviewTilesModel::TokenRole).toString();
    return shown;
}

} // namespace

class SetupViewModelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::SetupParts> parts;

    state::SettingsStore& settings() { return parts->settings(); }
    void store(const std::function<void(state::Settings&)>& patch) {
        state::updateSettings(settings(), patch);
    }

private slots:
    void init() { parts = std::make_unique<testing::SetupParts>(); }
    void cleanup() { parts.reset(); }

    // The welcome opens with what is stored, and the switch on only when it is seen again
    // without a callsign.
    void welcomeOpensFromTheSettings() {
        store([](state::Settings& s) { s.name = "Ana"; });
        QCOMPARE(made<setup::OnboardingViewModel>(*parts, true)->noCallsign(), true);
        auto first = made<setup::OnboardingViewModel>(*parts, false);
        QCOMPARE(first->noCallsign(), false);
        QCOMPARE(first->name(), QStringLiteral("Ana"));
        QVERIFY(first->lead().contains(QStringLiteral("Digite o seu indicativo")));

        store([](state::Settings& s) { s.myCall = "PU2ABC"; });
        auto again = made<setup::OnboardingViewModel>(*parts, true);
        QCOMPARE(again->noCallsign(), false);
        QCOMPARE(again->callsign(), QStringLiteral("PU2ABC"));
        QCOMPARE(again->canContinue(), true);
        QCOMPARE(tokensOf(*again->tiles()), (QStringList{"P", "U", "2", "A", "B", "C"}));
    }

    // What the callsign field keeps, where its cursor goes, and that typing saves nothing.
    void callsignFieldKeepsCallsignCharacters() {
        auto vm = made<setup::OnboardingViewModel>(*parts);
        WriteCounter writes(settings());
        struct Case {
            const char* typed;
            int cursor;
            const char* kept;
            int keptCursor;
        };
        const Case cases[] = {
            {"ab1-cd 2", 8, "AB1CD2", 6},
            {"ab1-cd 2", 4, "AB1CD2", 3}, // just after the hyphen: after the kept "AB1"
            {"pu2abc/p", 8, "PU2ABC/P", 8},
            {"qq4ztkqq4ztkqq", 14, "QQ4ZTKQQ4ZTK", 12}, // at most 12
            {"ção", 3, "O", 1},
        };
        for (const Case& c : cases) {
            const QString typed = QString::fromUtf8(c.typed);
            QCOMPARE(vm->filteredCursor(typed, c.cursor), c.keptCursor);
            vm->setCallsign(typed);
            QCOMPARE(vm->callsign(), QString::fromUtf8(c.kept));
        }
        // AB1CD2 ends in a digit: not a callsign yet, and the note says what is expected.
        vm->setCallsign(QStringLiteral("ab1-cd 2"));
        QCOMPARE(vm->callsign(), QStringLiteral("AB1CD2"));
        QCOMPARE(vm->canContinue(), false);
        QCOMPARE(vm->note(),
                 QStringLiteral("Formato esperado: prefixo, número e sufixo — ex.: QQ4ZTK"));
        QCOMPARE(vm->continueToPaddleTest(), false);
        vm->setCallsign(vm->callsign() + QStringLiteral("x"));
        QCOMPARE(vm->canContinue(), true);
        QCOMPARE(vm->note(), QString());
        QCOMPARE(writes.count, 0);
        QCOMPARE(settings().get()->myCall, std::string());
    }

    // With the switch on only the name counts, through its name word.
    void nameWordRuleWithTheSwitchOn() {
        auto vm = made<setup::OnboardingViewModel>(*parts);
        vm->setCallsign(QStringLiteral("PU2ABC"));
        vm->setNoCallsign(true);
        QVERIFY(vm->lead().contains(QStringLiteral("Digite o seu nome")));
        struct Case {
            const char* name;
            bool canContinue;
            const char* preview;
            const char* note;
        };
        const Case cases[] = {
            {"", false, "", "Digite o seu nome para continuar."},
            {"123", false, "", "Digite o seu nome para continuar."},
            {"X", false, "", "Digite o seu nome para continuar."},
            {"  José da Silva", true, "JOSE", ""},
            {"D'Ávila", true, "DAVILA", ""},
        };
        for (const Case& c : cases) {
            vm->setName(QString::fromUtf8(c.name));
            QCOMPARE(vm->canContinue(), c.canContinue);
            QCOMPARE(vm->previewText(), QString::fromUtf8(c.preview));
            QCOMPARE(vm->note(), QString::fromUtf8(c.note));
            QCOMPARE(vm->tiles()->count(), int(std::strlen(c.preview)));
        }
        vm->setName(QStringLiteral("7"));
        QCOMPARE(vm->continueToPaddleTest(), false);
        QCOMPARE(vm->step(), 1);
        // Off again, the callsign typed before counts again.
        vm->setNoCallsign(false);
        QCOMPARE(vm->canContinue(), true);
        QCOMPARE(vm->previewText(), QStringLiteral("PU2ABC"));
    }

    // A tile is replaced where its character changed, added or removed where the text grew or
    // shrank; the others stay, so the view animates only what changed.
    void previewTilesChangeOnlyWhereTheTextDid() {
        auto vm = made<setup::OnboardingViewModel>(*parts);
        setup::PreviewTilesModel& tiles = *vm->tiles();
        QSignalSpy inserted(&tiles, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&tiles, &QAbstractItemModel::rowsRemoved);
        const auto rows = [](const QSignalSpy& spy) {
            QList<QPair<int, int>> spans;
            for (const QList<QVariant>& call : spy)
                spans << qMakePair(call.at(1).toInt(), call.at(2).toInt());
            return spans;
        };
        struct Case {
            const char* typed;
            QList<QPair<int, int>> removed;
            QList<QPair<int, int>> inserted;
        };
        const Case cases[] = {
            {"PY2", {}, {{0, 2}}}, {"PY2X", {}, {{3, 3}}}, {"PY3X", {{2, 2}}, {{2, 2}}},
            {"PY3", {{3, 3}}, {}}, {"PY3", {}, {}},        {"", {{0, 2}}, {}},
        };
        for (const Case& c : cases) {
            inserted.clear();
            removed.clear();
            vm->setCallsign(QString::fromLatin1(c.typed));
            QCOMPARE(rows(removed), c.removed);
            QCOMPARE(rows(inserted), c.inserted);
            QCOMPARE(tokensOf(tiles).join(QString()), QString::fromLatin1(c.typed));
        }
        vm->setCallsign(QStringLiteral("R/"));
        QCOMPARE(tiles.index(0).data(setup::PreviewTilesModel::PatternRole).toString(),
                 QStringLiteral(".-."));
        QCOMPARE(tiles.index(0).data(setup::PreviewTilesModel::SpokenRole).toString(),
                 QStringLiteral("R: ponto traço ponto"));
        QCOMPARE(tiles.index(1).data(setup::PreviewTilesModel::SpokenRole).toString(),
                 QStringLiteral("/: traço ponto ponto traço ponto"));
    }

    // "Pular teste" stays until both pads have been pressed; presses before the paddle test
    // do not count.
    void skipTestVanishesOnceBothPadsWerePressed() {
        auto vm = made<setup::OnboardingViewModel>(*parts);
        audio::PaddleInput& paddles = parts->paddleInput();
        paddles.setPaddleDown(Element::Dit, true);
        paddles.setPaddleDown(Element::Dit, false);
        QCOMPARE(vm->dotSeen(), false);

        vm->setCallsign(QStringLiteral("PU2ABC"));
        QVERIFY(vm->continueToPaddleTest());
        QCOMPARE(vm->step(), 2);
        QCOMPARE(vm->showSkipTest(), true);
        QCOMPARE(vm->canStartLetters(), false);

        paddles.setPaddleDown(Element::Dit, true);
        QCOMPARE(vm->dotSeen(), true);
        paddles.setPaddleDown(Element::Dit, false);
        QCOMPARE(vm->dotSeen(), true); // seen from the first press on
        paddles.setPaddleDown(Element::Dit, true);
        paddles.setPaddleDown(Element::Dit, false);
        QCOMPARE(vm->showSkipTest(), true); // only one pad, however often
        QCOMPARE(vm->canStartLetters(), false);

        paddles.setPaddleDown(Element::Dah, true);
        QCOMPARE(vm->dashSeen(), true);
        QCOMPARE(vm->showSkipTest(), false);
        QCOMPARE(vm->canStartLetters(), true);

        // Back on the first step what was typed stays, and so do the pads already seen.
        vm->back();
        QCOMPARE(vm->step(), 1);
        QCOMPARE(vm->callsign(), QStringLiteral("PU2ABC"));
        QVERIFY(vm->continueToPaddleTest());
        QCOMPARE(vm->canStartLetters(), true);
    }

    // "Continuar" writes the identity in one settings update; finishing writes it again with
    // the welcome marked done, in one update, and opens the letters.
    void savingWritesOneUpdateAndNavigates() {
        struct Case {
            bool noCallsign;
            const char* expectedCall;
        };
        for (const Case c : {Case{false, "PU2ABC"}, Case{true, ""}}) {
            init();
            store([](state::Settings& s) {
                s.keyerWpm = 22;
                s.dotKey = "KeyJ";
            });
            auto vm = made<setup::OnboardingViewModel>(*parts);
            vm->setCallsign(QStringLiteral("pu2abc"));
            vm->setName(QStringLiteral("  Ana Maria  "));
            vm->setNoCallsign(c.noCallsign);
            WriteCounter writes(settings());

            QVERIFY(vm->continueToPaddleTest());
            QCOMPARE(writes.count, 1);
            state::Settings expected;
            expected.keyerWpm = 22;
            expected.dotKey = "KeyJ";
            expected.myCall = c.expectedCall;
            expected.name = "Ana Maria";
            QCOMPARE(*settings().get(), expected);
            QCOMPARE(parts->route().get()->screen, std::string("trilha"));

            vm->finish();
            QCOMPARE(writes.count, 2);
            expected.onboarded = true;
            QCOMPARE(*settings().get(), expected);
            QCOMPARE(*parts->route().get(), (state::Route{"etapa", "alfabeto"}));
        }
    }
    // The effective speed's slider ends at the character speed, and a lower character speed
    // brings a higher effective speed down in the same change; raising it again leaves it.
    void listenSpeedBoundsTheEffectiveSpeed() {
        auto vm = made<setup::SettingsViewModel>(*parts);
        ritmora::state::LearnerSettings& bridge = *parts->learner()->settings();
        QCOMPARE(vm->effectiveRange(), state::SliderRangeRow(state::SliderRange{3, 18, 1}));
        QSignalSpy ranges(vm.get(), &setup::SettingsViewModel::settingsChanged);
        WriteCounter writes(settings());

        bridge.setListenWpm(8); // as the slider sets it
        QCOMPARE(writes.count, 1);
        QCOMPARE(settings().get()->listenWpm, 8.0);
        QCOMPARE(settings().get()->effectiveWpm, 8.0);
        QCOMPARE(vm->effectiveRange().to, 8.0);
        QVERIFY(ranges.count() >= 1);

        bridge.setListenWpm(20);
        QCOMPARE(settings().get()->effectiveWpm, 8.0);
        QCOMPARE(vm->effectiveRange().to, 20.0);
        // Above the character speed the effective speed is held at it.
        bridge.setEffectiveWpm(25);
        QCOMPARE(settings().get()->effectiveWpm, 20.0);

        QCOMPARE(vm->rangeOf(QStringLiteral("keyerWpm")),
                 state::SliderRangeRow(state::SliderRange{5, 40, 1}));
        QCOMPARE(vm->rangeOf(QStringLiteral("charGapUnits")),
                 state::SliderRangeRow(state::SliderRange{1.5, 3.5, 0.25}));
        QCOMPARE(vm->charGapText(2.25), QStringLiteral("2,25"));
        QCOMPARE(vm->wordGapText(7.5), QStringLiteral("7,5"));
    }

    // The volume slider shows a whole percentage and stores the fraction.
    void volumeAsAWholePercentage() {
        auto vm = made<setup::SettingsViewModel>(*parts);
        QCOMPARE(vm->volumeRange(), state::SliderRangeRow(state::SliderRange{0, 100, 1}));
        QCOMPARE(vm->volumePercent(), 50);
        vm->setVolumePercent(37);
        QCOMPARE(settings().get()->volume, 0.37);
        QCOMPARE(vm->volumePercent(), 37);
        store([](state::Settings& s) { s.volume = 3.0 / 8; });
        QCOMPARE(vm->volumePercent(), 38);
        WriteCounter writes(settings());
        vm->setVolumePercent(38); // what it shows already: nothing to write
        QCOMPARE(writes.count, 0);
        QCOMPARE(settings().get()->volume, 0.375);
    }

    // The save button beside "Indicativo": offered for a changed valid callsign or an empty
    // field, and an invalid callsign is never stored.
    void callsignSaveButton() {
        struct Case {
            const char* stored;
            const char* typed;
            const char* kept;
            const char* button;
            const char* storedAfterSave;
        };
        const Case cases[] = {
            {"PU2ABC", "PU2ABC", "PU2ABC", "", "PU2ABC"},
            {"PU2ABC", "py2-xyz", "PY2XYZ", "Salvar", "PY2XYZ"},
            {"PU2ABC", "", "", "Ficar sem indicativo", ""},
            {"PU2ABC", "PU2", "PU2", "", "PU2ABC"},
            {"", "pu2abc/p", "PU2ABC/P", "Salvar", "PU2ABC/P"},
            {"", "", "", "", ""},
            {"", "QQ4ZTKQQ4ZTKQQ", "QQ4ZTKQQ4ZTKQQ", "", ""}, // no length limit, but invalid
        };
        for (const Case& c : cases) {
            store([&](state::Settings& s) { s.myCall = c.stored; });
            auto vm = made<setup::SettingsViewModel>(*parts);
            QCOMPARE(vm->typedCallsign(), QString::fromLatin1(c.stored));
            vm->setTypedCallsign(QString::fromLatin1(c.typed));
            QCOMPARE(vm->typedCallsign(), QString::fromLatin1(c.kept));
            QCOMPARE(vm->callsignSaveLabel(), QString::fromUtf8(c.button));
            vm->saveCallsign();
            QCOMPARE(settings().get()->myCall, std::string(c.storedAfterSave));
            // Once saved there is nothing left to save.
            if (std::string(c.kept) == c.storedAfterSave)
                QCOMPARE(vm->callsignSaveLabel(), QString());
        }
    }

    // The name is stored, without its outer blanks, when its field is left.
    void nameStoredWhenTheFieldIsLeft() {
        store([](state::Settings& s) { s.name = "Ana"; });
        auto vm = made<setup::SettingsViewModel>(*parts);
        QCOMPARE(vm->typedName(), QStringLiteral("Ana"));
        WriteCounter writes(settings());
        vm->setTypedName(QStringLiteral("  Ana Maria \t"));
        QCOMPARE(writes.count, 0); // typing alone stores nothing
        vm->commitName();
        QCOMPARE(writes.count, 1);
        QCOMPARE(settings().get()->name, std::string("Ana Maria"));
        QCOMPARE(vm->typedName(), QStringLiteral("Ana Maria"));
        vm->commitName(); // left again unchanged
        QCOMPARE(writes.count, 1);
    }

    // "Recomeçar do zero" then "Cancelar" changes nothing; "Rever boas-vindas" only brings
    // the welcome back.
    void resetConfirmationThenCancelChangesNothing() {
        store([](state::Settings& s) {
            s.myCall = "PU2ABC";
            s.onboarded = true;
        });
        auto vm = made<setup::SettingsViewModel>(*parts);
        const std::vector<std::string> keys = parts->storage().keys();
        std::vector<std::optional<std::string>> values;
        for (const std::string& key : keys)
            values.push_back(parts->storage().get(key));
        WriteCounter writes(settings());

        QCOMPARE(vm->confirmingReset(), false);
        vm->askReset();
        QCOMPARE(vm->confirmingReset(), true);
        vm->cancelReset();
        QCOMPARE(vm->confirmingReset(), false);
        QCOMPARE(writes.count, 0);
        QCOMPARE(parts->storage().keys(), keys);
        for (std::size_t i = 0; i < keys.size(); ++i)
            QCOMPARE(parts->storage().get(keys[i]), values[i]);

        vm->reviewWelcome();
        QCOMPARE(writes.count, 1);
        state::Settings expected;
        expected.myCall = "PU2ABC";
        QCOMPARE(*settings().get(), expected);
    }

    // The typed callsign and name live only while the screen is on view: leaving drops what
    // was not saved (and the question to start over) and stops the sound test, and coming back
    // reads what is stored then, a change made elsewhere meanwhile included.
    void leavingDropsWhatWasTypedAndComingBackReadsTheStoredSettings() {
        store([](state::Settings& s) {
            s.myCall = "PU2ABC";
            s.name = "Ana";
        });
        audio::TextPlayer player;
        player.setEngine(parts->audio());
        auto vm = made<setup::SettingsViewModel>(*parts);
        vm->setPlayer(&player);
        QSignalSpy typedCallsign(vm.get(), &setup::SettingsViewModel::typedCallsignChanged);
        vm->setTypedCallsign(QStringLiteral("PY2XYZ"));
        vm->setTypedName(QStringLiteral("Bia"));
        vm->askReset();
        player.play(QStringLiteral("PARIS"));
        QVERIFY(player.playing());
        WriteCounter writes(settings());

        vm->setActive(false);
        QCOMPARE(vm->active(), false);
        QCOMPARE(vm->confirmingReset(), false);
        QTRY_VERIFY_WITH_TIMEOUT(!player.playing(), 2000);
        QCOMPARE(writes.count, 0); // leaving stores nothing typed
        QCOMPARE(settings().get()->myCall, std::string("PU2ABC"));
        store([](state::Settings& s) { s.name = "Carla"; });

        vm->setActive(true);
        QCOMPARE(vm->typedCallsign(), QStringLiteral("PU2ABC"));
        QCOMPARE(vm->callsignSaveLabel(), QString());
        QCOMPARE(vm->typedName(), QStringLiteral("Carla"));
        QVERIFY(typedCallsign.count() >= 2);

        // Shown again without having been hidden, what is typed stays.
        vm->setTypedCallsign(QStringLiteral("PY2XYZ"));
        vm->setActive(true);
        QCOMPARE(vm->typedCallsign(), QStringLiteral("PY2XYZ"));
    }

    // The band conditions panel: each control writes its one field (the fading as a
    // fraction), an unchanged value writes nothing, a value past the slider is kept at its
    // end, a change made elsewhere is shown, and the words follow.
    void bandConditionsWriteTheSettingsAndSayWhatIsOn() {
        drill_widgets::BandConditionsViewModel vm;
        vm.setLearner(parts->learner());
        QSignalSpy changed(&vm, &drill_widgets::BandConditionsViewModel::changed);
        QCOMPARE(vm.on(), false);
        QCOMPARE(vm.summary(), QStringLiteral("Desligadas: o sinal chega limpo."));
        QCOMPARE(vm.snrRange(), (state::SliderRangeRow(state::SliderRange{-6, 20, 1})));
        QCOMPARE(vm.qsbRange(), (state::SliderRangeRow(state::SliderRange{0, 100, 5})));
        QCOMPARE(vm.periodRange(), (state::SliderRangeRow(state::SliderRange{2, 30, 1})));

        WriteCounter writes(settings());
        vm.setOn(true);
        vm.setSnrDb(-3);
        vm.setQsbPercent(35);
        vm.setQsbPeriod(12);
        vm.setQrm(true);
        vm.setChirp(true);
        QCOMPARE(writes.count, 6);
        const state::Settings& s = *settings().get();
        QCOMPARE(s.bandOn, true);
        QCOMPARE(s.bandSnrDb, -3.0);
        QCOMPARE(s.bandQsbDepth, 0.35);
        QCOMPARE(s.bandQsbPeriod, 12.0);
        QCOMPARE(s.bandQrm, true);
        QCOMPARE(s.bandChirp, true);
        QCOMPARE(vm.summary(),
                 QStringLiteral(
                     "Sinal 3 dB abaixo do ruído · QSB de 35% a cada 12 s · QRM · chirp leve"));
        QVERIFY(vm.snrHint().startsWith(QStringLiteral("Muito difícil:")));
        QCOMPARE(vm.snrText(-3), QStringLiteral("\u22123"));

        vm.setSnrDb(-3);
        vm.setQrm(true);
        QCOMPARE(writes.count, 6);
        vm.setSnrDb(40);
        QCOMPARE(vm.snrDb(), 20);

        store([](state::Settings& st) { st.bandOn = false; });
        QCOMPARE(vm.on(), false);
        QCOMPARE(changed.count(), 8);
    }
};

QTEST_MAIN(SetupViewModelsTest)
#include "setup_view_models_test.moc"

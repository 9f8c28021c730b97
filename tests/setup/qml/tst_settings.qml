pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Ritmora.Setup
import Ritmora.SetupTest
import Ritmora.Testing

// The settings over the in-memory composition: it loads without a QML warning, Tab reaches
// every control by name in reading order, and the controls write the settings by their rules.
Item {
    id: root
    width: 1200
    height: 970

    Component {
        id: partsComponent
        SetupParts {}
    }

    Component {
        id: screenComponent
        SettingsScreen {
            width: root.width
        }
    }

    SignalSpy {
        id: resetSpy
        signalName: "resetAllDataRequested"
    }

    TestCase {
        name: "SettingsScreen"
        when: windowShown

        property SetupParts parts: null

        // The parts go after the screens made over them: a test's temporary screens are
        // destroyed once it ends, its parts when the next test begins (or the last ends).
        function init() {
            failOnWarning(/.?/)
            if (parts)
                parts.destroy()
            parts = partsComponent.createObject(root)
            resetSpy.target = parts.actions
            resetSpy.clear()
        }

        function cleanupTestCase() {
            if (parts)
                parts.destroy()
        }

        function makeScreen(): SettingsScreen {
            const screen = createTemporaryObject(screenComponent, root, {
                learner: parts.learner, audio: parts.audio, paddles: parts.paddles,
                actions: parts.actions
            })
            verify(screen)
            return screen
        }

        function child(screen: Item, name: string): var {
            const found = findChild(screen, name)
            verify(found, name)
            return found
        }

        function typeText(text: string) {
            for (const c of text)
                keyClick(c)
        }

        function focused(): Item {
            return root.Window.activeFocusItem
        }

        function test_tab_reaches_every_control_by_name_in_order() {
            const screen = makeScreen()
            const names = []
            for (let i = 0; i < 23; ++i) {
                keyClick(Qt.Key_Tab)
                names.push(AccessibleProbe.name(focused()))
            }
            compare(names, ["A — trocar", "C — trocar", "Inverter paddle", "Iâmbico", "Modo B",
                            "Keyer (sua transmissão)", "Caracteres ao ouvir",
                            "Velocidade efetiva (Farnsworth)", "Espaço que fecha uma letra",
                            "Espaço que fecha uma palavra", "Tom", "Volume", "Testar som",
                            "Indicativo", "Nome", "Tamanho dos grupos", "Grupos por cópia",
                            "Liberar etapas", "Liberar a prova final",
                            "Enviar estatísticas de uso", "Participar do ranking",
                            "Rever boas-vindas", "Recomeçar do zero"])
            compare(AccessibleProbe.description(child(screen, "unlockAllSwitch")),
                    "Para quem já sabe parte do código e quer pular etapas da trilha.")
        }

        // The kind of key is chosen beside the iambic mode, which only the iambic keyer has.
        function test_keyer_choice_hides_the_iambic_mode() {
            const screen = makeScreen()
            const settings = parts.learner.settings
            const mode = child(screen, "modeChoice")
            compare(settings.keyer, "iambic")
            verify(mode.visible)
            child(screen, "keyerChoice").activated("straight")
            compare(settings.keyer, "straight")
            verify(!mode.visible)
            compare(settings.mode, "B")
        }

        function test_effective_speed_never_above_the_character_speed() {
            const screen = makeScreen()
            const settings = parts.learner.settings
            const effective = child(screen, "effectiveSlider")
            const listen = child(screen, "listenSlider")
            compare(effective.to, 18)
            effective.control.forceActiveFocus()
            keyClick(Qt.Key_End)
            compare(settings.effectiveWpm, 18)
            keyClick(Qt.Key_Right)
            compare(settings.effectiveWpm, 18)

            listen.control.forceActiveFocus()
            for (let i = 0; i < 10; ++i)
                keyClick(Qt.Key_Left)
            compare(settings.listenWpm, 8)
            compare(settings.effectiveWpm, 8)
            compare(effective.to, 8)
            compare(effective.valueText, "8")
            keyClick(Qt.Key_End)
            compare(settings.listenWpm, 40)
            compare(settings.effectiveWpm, 8)
        }

        function test_volume_and_gaps_as_shown() {
            const screen = makeScreen()
            const settings = parts.learner.settings
            const volume = child(screen, "volumeSlider")
            volume.control.forceActiveFocus()
            keyClick(Qt.Key_Left)
            compare(settings.volume, 0.49)
            compare(volume.valueText, "49")
            settings.volume = 3 / 8
            compare(volume.valueText, "38")
            compare(child(screen, "charGapSlider").valueText, "2,00")
            compare(child(screen, "wordGapSlider").valueText, "5,0")
        }

        function test_callsign_saved_by_its_button() {
            parts.learner.settings.myCall = "PU2ABC"
            const screen = makeScreen()
            const field = child(screen, "callsignField")
            const save = child(screen, "saveCallsignButton")
            compare(field.text, "PU2ABC")
            verify(!save.visible)

            field.forceActiveFocus()
            field.selectAll()
            typeText("py2-xyz")
            compare(field.text, "PY2XYZ")
            verify(save.visible)
            compare(save.text, "Salvar")
            compare(parts.learner.settings.myCall, "PU2ABC")
            mouseClick(save)
            compare(parts.learner.settings.myCall, "PY2XYZ")
            verify(!save.visible)

            field.forceActiveFocus()
            field.cursorPosition = field.length
            typeText("1") // PY2XYZ1 ends in a digit: nothing to save
            verify(!save.visible)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            verify(save.visible)
            compare(save.text, "Ficar sem indicativo")
            keyClick(Qt.Key_Return) // Enter in the field does what the button does
            compare(parts.learner.settings.myCall, "")
            verify(!save.visible)

            // Saved from the keyboard, the focus goes back to the field.
            typeText("pu2abc")
            save.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(parts.learner.settings.myCall, "PU2ABC")
            verify(field.activeFocus)
        }

        function test_name_saved_when_its_field_is_left() {
            const screen = makeScreen()
            const field = child(screen, "nameField")
            field.forceActiveFocus()
            typeText("  Olavo ")
            compare(parts.learner.settings.name, "")
            keyClick(Qt.Key_Tab)
            verify(!field.activeFocus)
            compare(parts.learner.settings.name, "Olavo")
            compare(field.text, "Olavo")
        }

        function test_switches_write_and_follow_the_settings() {
            const screen = makeScreen()
            const settings = parts.learner.settings
            const unlock = child(screen, "unlockAllSwitch")
            const swap = child(screen, "swapSwitch")
            mouseClick(unlock)
            compare(settings.unlockAll, true)
            verify(unlock.on)
            settings.unlockAll = false
            verify(!unlock.on)
            mouseClick(swap)
            compare(settings.swapPaddles, true)
            // The paddles follow: the dit is now on the dash key.
            compare(parts.paddles.ditCaption, "· C")
            settings.shareRanking = false
            verify(!child(screen, "shareRankingSwitch").on)
            mouseClick(child(screen, "reviewWelcomeButton"))
            compare(settings.onboarded, false)
        }

        function test_starting_over_asks_first() {
            const screen = makeScreen()
            const reset = child(screen, "resetButton")
            const question = child(screen, "resetQuestion")
            verify(!question.visible)
            mouseClick(reset)
            verify(question.visible)
            verify(!reset.visible)
            compare(question.text, "Apagar tudo? Não dá para desfazer.")
            mouseClick(child(screen, "cancelResetButton"))
            verify(reset.visible)
            verify(!question.visible)
            compare(resetSpy.count, 0)

            // From the keyboard the focus moves to "Cancelar", and back.
            reset.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(AccessibleProbe.name(focused()), "Cancelar")
            keyClick(Qt.Key_Return)
            verify(reset.activeFocus)
            compare(resetSpy.count, 0)

            keyClick(Qt.Key_Return)
            mouseClick(child(screen, "confirmResetButton"))
            compare(resetSpy.count, 1)
        }

        function test_one_column_when_narrow() {
            const screen = makeScreen()
            const sound = child(screen, "soundPanel")
            const speed = child(screen, "speedPanel")
            verify(sound.x > 0)
            compare(sound.y, 0)
            screen.width = 760
            compare(sound.x, 0)
            verify(sound.y > speed.y + speed.height)
            verify(child(screen, "operatorPanel").y > sound.y)
            compare(screen.implicitHeight, child(screen, "panels").y
                    + child(screen, "operatorPanel").y + child(screen, "operatorPanel").height
                    + 2 * 48)
        }
    }
}

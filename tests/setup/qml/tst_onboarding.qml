pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Ritmora.Setup
import Ritmora.SetupTest
import Ritmora.Testing

// The welcome over the in-memory composition: it loads without a QML warning, the keyboard
// reaches every control by name, the fields keep what the rules keep, and on the paddle test
// the paddle keys really key the tone and mark the pads.
Item {
    id: root
    width: 1440
    height: 970

    Component {
        id: partsComponent
        SetupParts {}
    }

    Component {
        id: screenComponent
        OnboardingScreen {
            width: root.width
            height: root.height
        }
    }

    SignalSpy {
        id: toneSpy
        signalName: "toneLampChanged"
    }

    TestCase {
        id: test
        name: "OnboardingScreen"
        when: windowShown

        property SetupParts parts: null

        // The parts go after the screens made over them: a test's temporary screens are
        // destroyed once it ends, its parts when the next test begins (or the last ends).
        function init() {
            failOnWarning(/.?/)
            if (parts)
                parts.destroy()
            parts = partsComponent.createObject(root)
        }

        function cleanupTestCase() {
            if (parts)
                parts.destroy()
        }

        function makeScreen(seenAgain: bool): OnboardingScreen {
            const screen = createTemporaryObject(screenComponent, root, {
                learner: parts.learner, audio: parts.audio, paddles: parts.paddles,
                seenAgain: seenAgain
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

        function focusedName(): string {
            return AccessibleProbe.name(root.Window.activeFocusItem)
        }

        function test_loads_with_the_callsign_field_focused() {
            parts.learner.settings.update({ myCall: "PU2ABC", name: "Ana" })
            const screen = makeScreen(false)
            const field = child(screen, "callsignField")
            tryVerify(() => field.activeFocus)
            compare(field.text, "PU2ABC")
            compare(child(screen, "nameField").text, "Ana")
            compare(AccessibleProbe.role(field), 42) // QAccessible::EditableText
            compare(AccessibleProbe.name(field), "Seu indicativo")
            compare(AccessibleProbe.name(child(screen, "stepDots")), "Passo 1 de 2")
            verify(child(screen, "continueButton").enabled)
        }

        function test_tab_reaches_the_named_controls_in_order() {
            parts.learner.settings.update({ myCall: "PU2ABC" })
            const screen = makeScreen(false)
            tryVerify(() => child(screen, "callsignField").activeFocus)
            const names = []
            for (let i = 0; i < 5; ++i) {
                keyClick(Qt.Key_Tab)
                names.push(focusedName())
            }
            compare(names, ["Seu nome (opcional)", "Ouvir", "Continuar",
                            "Ainda não tenho indicativo", "Seu indicativo"])
            // Every control the keyboard reached shows its focus ring.
            keyClick(Qt.Key_Tab)
            const ring = findChild(root.Window.activeFocusItem, "focusRing")
            verify(ring && ring.shown)
        }

        function test_typed_callsign_is_filtered() {
            const screen = makeScreen(false)
            const field = child(screen, "callsignField")
            tryVerify(() => field.activeFocus)
            typeText("ab1-cd 2")
            compare(field.text, "AB1CD2")
            compare(field.cursorPosition, 6)
            compare(screen.viewModel.callsign, "AB1CD2")
            // Typing saved nothing; typing in a field never keys.
            compare(parts.learner.settings.myCall, "")
            compare(parts.keyed, [])
            // Not a callsign yet (it ends in a digit): Enter stays, the note says why.
            const note = child(screen, "note")
            verify(note.visible)
            compare(note.text, "Formato esperado: prefixo, número e sufixo — ex.: QQ4ZTK")
            keyClick(Qt.Key_Return)
            compare(screen.viewModel.step, 1)
            // Enter in the field goes on, as "Continuar" does, once it is one.
            typeText("x")
            verify(!note.visible)
            keyClick(Qt.Key_Return)
            compare(screen.viewModel.step, 2)
            compare(parts.learner.settings.myCall, "AB1CD2X")
            compare(AccessibleProbe.name(child(screen, "stepDots")), "Passo 2 de 2")
        }

        function test_switch_on_asks_for_the_name() {
            const screen = makeScreen(false)
            const note = child(screen, "note")
            const noCallsign = child(screen, "noCallsignSwitch")
            mouseClick(noCallsign)
            compare(screen.viewModel.noCallsign, true)
            verify(!child(screen, "callsignField").visible)
            compare(AccessibleProbe.name(child(screen, "nameField")), "Seu nome")
            verify(note.visible)
            compare(note.text, "Digite o seu nome para continuar.")
            verify(!child(screen, "listenButton").enabled)
            verify(!child(screen, "continueButton").enabled)

            child(screen, "nameField").forceActiveFocus()
            typeText("12")
            verify(!child(screen, "continueButton").enabled)
            keyClick(Qt.Key_Return)
            compare(screen.viewModel.step, 1)
            typeText(" olavo")
            verify(!note.visible)
            verify(child(screen, "listenButton").enabled)
            compare(screen.viewModel.previewText, "OLAVO")
        }

        function test_preview_tiles_stay_where_the_text_stayed() {
            const screen = makeScreen(false)
            tryVerify(() => child(screen, "callsignField").activeFocus)
            const preview = child(screen, "preview")
            const tiles = () => {
                const found = []
                const flow = preview.children[0]
                for (let i = 0; i < flow.children.length; ++i)
                    if (flow.children[i].objectName === "previewTile")
                        found.push(flow.children[i])
                return found.sort((a, b) => a.index - b.index)
            }
            typeText("py2")
            compare(tiles().length, 3)
            const before = tiles()
            typeText("x")
            const after = tiles()
            compare(after.length, 4)
            verify(after[0] === before[0] && after[2] === before[2])
            compare(AccessibleProbe.name(after[3]), "X: traço ponto ponto traço")
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Backspace)
            const changed = tiles()
            compare(changed.length, 3)
            verify(changed[0] === before[0] && changed[1] === before[1])
            verify(changed[2] !== before[2]) // "X" moved into place 2: a new tile, animated
            compare(AccessibleProbe.name(preview), "Em Morse: PYX")
        }

        function test_paddle_test_keys_the_tone_and_marks_the_pads() {
            parts.learner.settings.update({ myCall: "PU2ABC" })
            const screen = makeScreen(false)
            mouseClick(child(screen, "continueButton"))
            compare(screen.viewModel.step, 2)
            const paddleTest = child(screen, "paddleTest")
            tryVerify(() => paddleTest.activeFocus)
            const dotPad = child(screen, "dotPad")
            const dashPad = child(screen, "dashPad")
            const skip = child(screen, "skipButton")
            const start = child(screen, "startButton")
            compare(AccessibleProbe.name(dotPad), "Ponto — tecla A")
            compare(AccessibleProbe.name(child(screen, "paddleLead")),
                    "Seu paddle digita A para ponto e C para traço. Segure para repetir; aperte os dois para alternar (iambic). Se o seu paddle usa outras teclas ou combinações (como Ctrl+C), troque aqui embaixo.")
            verify(skip.visible)
            verify(!start.enabled)
            compare(AccessibleProbe.description(paddleTest),
                    "Ponto: ainda não tocado. Traço: ainda não tocado.")

            toneSpy.target = parts.audio
            toneSpy.clear()
            parts.sendKey(screen, SetupParts.XkbA, Qt.Key_A, true)
            compare(parts.keyed, ["+."])
            verify(dotPad.down)
            verify(findChild(dotPad, "seenMark").visible)
            // The keyer sounds the dit on the engine.
            tryVerify(() => toneSpy.count > 0)
            parts.sendKey(screen, SetupParts.XkbA, Qt.Key_A, false)
            verify(!dotPad.down)
            verify(dotPad.seen)
            verify(skip.visible)
            verify(!start.enabled)
            compare(AccessibleProbe.description(paddleTest),
                    "Ponto: já tocado. Traço: ainda não tocado.")

            parts.sendKey(screen, SetupParts.XkbC, Qt.Key_C, true)
            parts.sendKey(screen, SetupParts.XkbC, Qt.Key_C, false)
            compare(parts.keyed, ["+.", "-.", "+-", "--"])
            verify(dashPad.seen)
            verify(!skip.visible)
            verify(start.enabled)

            mouseClick(start)
            compare(parts.learner.settings.onboarded, true)
            compare(parts.learner.route.screen, "etapa")
            compare(parts.learner.route.stageId, "alfabeto")
        }
    }

    TestCase {
        name: "MorseRain"
        when: windowShown

        Component {
            id: rainComponent
            MorseRain {
                width: 1200
                height: 800
            }
        }

        function linesOf(rain: Item): list<Item> {
            const lines = []
            for (let i = 0; i < rain.children.length; ++i)
                if (rain.children[i].objectName === "rainLine")
                    lines.push(rain.children[i])
            return lines.sort((a, b) => a.index - b.index)
        }

        function test_eight_lines_where_the_design_puts_them() {
            const rain = createTemporaryObject(rainComponent, root)
            const lines = linesOf(rain)
            compare(lines.length, 8)
            const seconds = [38, 47, 56, 65, 38, 47, 56, 65]
            const started = [0, 7, 14, 21, 28, 35, 42, 49]
            for (let i = 0; i < 8; ++i) {
                fuzzyCompare(lines[i].y + lines[i].height / 2, 800 * (8 + 11.5 * i) / 100, 0.01)
                compare(lines[i].period, seconds[i] * 1000)
                fuzzyCompare(lines[i].head * seconds[i], started[i] % seconds[i], 1e-9)
            }
            // "CQ CQ DE": three words of glyphs, the first C drawn as dah dit dah dit.
            const words = lines[0].children[0]
            const firstGlyph = words.children[0].children[0]
            compare(firstGlyph.code, "-.-.")
        }

        function test_hidden_from_assistive_technology() {
            const rain = createTemporaryObject(rainComponent, root)
            verify(!AccessibleProbe.inTree(rain))
            const glyph = linesOf(rain)[4].children[0].children[0].children[0]
            compare(glyph.code, ".--.") // the P of PARIS
            verify(!AccessibleProbe.inTree(glyph))
        }

        // Cheap at rest: every line moves on one clock a few times a second, to whole pixels,
        // so the window redraws a few small strips a few times a second.
        function test_steps_whole_pixels_a_few_times_a_second() {
            const rain = createTemporaryObject(rainComponent, root)
            const line = linesOf(rain)[0]
            const moves = createTemporaryObject(spyComponent, root, {target: line})
            wait(1000)
            verify(moves.count > 0)
            verify(moves.count <= 6, "moved " + moves.count + " times in a second")
            compare(line.x, Math.round(line.x))
        }

        Component {
            id: spyComponent
            SignalSpy {
                signalName: "xChanged"
            }
        }

        function test_drifts_only_while_shown() {
            const rain = createTemporaryObject(rainComponent, root)
            const line = linesOf(rain)[0]
            verify(rain.moving)
            const start = line.progress
            tryVerify(() => line.progress !== start)
            rain.visible = false
            verify(!rain.moving)
            const held = line.progress
            wait(120)
            compare(line.progress, held)
            rain.visible = true
            tryVerify(() => line.progress !== held)
        }
    }
}

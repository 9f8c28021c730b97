pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Ritmora.Course
import Ritmora.CourseTesting
import Ritmora.Testing

// The trail map screen over a learner of its own: it loads cleanly, its default button and
// cards say what they do, and the keyboard and the pointer reach them as they should.
Item {
    id: page
    width: 1200
    height: 1000

    Component {
        id: fixtureComponent
        LearnerFixture {}
    }

    Component {
        id: screenComponent
        TrailMapScreen {
            width: page.width
        }
    }

    TestCase {
        name: "TrailMapScreen"
        when: windowShown

        property LearnerFixture fixture: null

        function init() {
            // Any warning while a screen loads or changes is a failure.
            failOnWarning(/.?/)
            fixture = createTemporaryObject(fixtureComponent, page)
        }

        function make() {
            const screen = createTemporaryObject(screenComponent, page,
                                                 { learner: fixture.learner })
            verify(screen)
            waitForRendering(screen)
            return screen
        }

        function stageStep(screen, index) {
            const step = findChild(screen, "stageStep" + index)
            verify(step, "stage step " + index)
            return step
        }

        function test_loads_whole() {
            const screen = make()
            compare(screen.viewModel.stages.count, 5)
            for (let i = 0; i < 5; ++i)
                stageStep(screen, i)
            verify(findChild(screen, "examStep"))
            verify(findChild(screen, "bonusStep"))
            verify(findChild(screen, "closingStep"))
            // The frame scrolls the whole content: the screen is taller than the window.
            verify(screen.implicitHeight > page.height)
            const closing = findChild(screen, "closingStep")
            verify(closing.mapToItem(screen, 0, closing.height).y <= screen.implicitHeight)
        }

        function test_continue_button_is_the_default() {
            const screen = make()
            const button = screen.continueButton
            compare(button.enterPriority, 1)
            verify(button.visible)
            compare(AccessibleProbe.name(button), "Começar: As letras")
            compare(AccessibleProbe.description(button), "Atalho: Enter")

            fixture.recordItemResult("alfabeto", "E", false)
            compare(AccessibleProbe.name(button), "Continuar: As letras")

            for (const id of ["alfabeto", "numeros", "codigos", "codigo-q", "sinais"])
                fixture.completeStage(id)
            verify(!button.visible)
        }

        function test_cards_follow_the_records() {
            const screen = make()
            const first = stageStep(screen, 0).card
            const second = stageStep(screen, 1).card
            fixture.recordItemResult("alfabeto", "E", false)
            // One success of 130 in the stage: under 1 %, shown rounded down.
            compare(AccessibleProbe.name(first), "Etapa 1, As letras, 0%, Continuar")
            fixture.completeStage("alfabeto")
            compare(AccessibleProbe.name(first), "Etapa 1, As letras, Concluída, Revisar")
            verify(second.enabled)
            compare(AccessibleProbe.name(second), "Etapa 2, Os números, 0%, Começar")
            compare(AccessibleProbe.name(screen.continueButton), "Continuar: Os números")
        }

        function test_tab_reaches_every_open_card_in_order() {
            fixture.learner.settings.unlockAll = true
            const screen = make()
            screen.continueButton.forceActiveFocus(Qt.TabFocusReason)
            const names = [AccessibleProbe.name(screen.continueButton)]
            for (let i = 0; i < 8; ++i) {
                keyClick(Qt.Key_Tab)
                const item = screen.Window.activeFocusItem
                names.push(AccessibleProbe.name(item))
                const ring = findChild(item, "focusRing")
                verify(ring && ring.shown, "focus ring on " + names[names.length - 1])
            }
            compare(names, ["Começar: As letras",
                            "Etapa 1, As letras, 0%, Começar",
                            "Etapa 2, Os números, 0%, Começar",
                            "Etapa 3, Códigos úteis, 0%, Começar",
                            "Etapa 4, Código Q, 0%, Começar",
                            "Etapa 5, Sinais e prosinais, 0%, Começar",
                            "Prova final, Prova no formato da Anatel, Liberada, Fazer a prova",
                            "Bônus · aberta desde o início, Abreviações, 0%, Abrir",
                            "Cópia Koch"])
            keyClick(Qt.Key_Tab)
            compare(AccessibleProbe.name(screen.Window.activeFocusItem), "Transmissão")
        }

        function test_a_locked_card_is_disabled_and_goes_nowhere() {
            const screen = make()
            const card = stageStep(screen, 1).card
            verify(!card.enabled)
            compare(AccessibleProbe.name(card), "Etapa 2, Os números, Bloqueada")
            verify(AccessibleProbe.description(card).startsWith("Cinco elementos, uma regra só. "))
            verify(AccessibleProbe.description(card).endsWith(", indisponível"))
            mouseClick(card)
            compare(fixture.learner.route.screen, "trilha")
            // Tab passes it by: from the first card straight to the exam.
            stageStep(screen, 0).card.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            compare(screen.Window.activeFocusItem, findChild(screen, "examStep").card)
        }

        function test_a_click_opens_the_stage_and_leaves_no_focus() {
            const screen = make()
            const card = stageStep(screen, 0).card
            card.forceActiveFocus(Qt.TabFocusReason)
            mouseClick(card)
            compare(fixture.learner.route.screen, "etapa")
            compare(fixture.learner.route.stageId, "alfabeto")
            verify(!card.activeFocus)
        }

        function test_keys_open_cards_and_keep_focus() {
            const screen = make()
            const exam = findChild(screen, "examStep").card
            exam.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(fixture.learner.route.screen, "prova")
            verify(exam.activeFocus)
        }

        function test_the_sign_is_spelled_for_screen_readers() {
            fixture.learner.settings.myCall = "PU2"
            const screen = make()
            const sign = findChild(screen, "sign")
            const names = []
            for (let i = 0; i < sign.children.length; ++i) {
                const tile = sign.children[i]
                if (tile.objectName === "signTile")
                    names.push(AccessibleProbe.name(tile))
            }
            compare(names, ["P: ponto traço traço ponto", "U: ponto ponto traço",
                            "2: ponto ponto traço traço traço"])
        }
    }
}

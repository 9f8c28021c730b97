import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Shell
import Ritmora.Testing

// The sidebar's pieces: its entries and the credits footer.
Item {
    id: page
    width: 500
    height: 400

    Component {
        id: entryComponent
        SidebarEntry {
            property var log: []
            width: 260
            label: "Alfabeto II"
            iconText: "2"
            // The action sees the focus as the click left it.
            onClicked: log.push(activeFocus ? "focused" : "unfocused")
        }
    }

    Component {
        id: trailingEntryComponent
        SidebarEntry {
            property alias ring: ring
            width: 260
            label: "Números"
            trailing: MiniRing {
                id: ring
                value: 0.4
            }
        }
    }

    Component {
        id: footerComponent
        CreditsFooter {
            property int opened: 0
            makerName: "Olavo Quintreli"
            versionLabel: "v0.7.1"
            onVersionActivated: ++opened
        }
    }

    TestCase {
        name: "SidebarEntry"
        when: windowShown

        function make(props) {
            const entry = createTemporaryObject(entryComponent, page, props)
            verify(entry)
            return entry
        }

        function test_click_runs_the_action_and_gives_up_focus() {
            const entry = make()
            entry.forceActiveFocus(Qt.TabFocusReason)
            mouseClick(entry)
            compare(entry.log, ["unfocused"])
            verify(!entry.activeFocus)
        }

        function test_keyboard_runs_the_action_and_keeps_focus() {
            const entry = make()
            entry.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Space)
            compare(entry.log, ["focused", "focused"])
            verify(entry.activeFocus)
        }

        function test_locked_is_only_a_look() {
            const entry = make({ locked: true })
            mouseClick(entry)
            compare(entry.log.length, 1)
            compare(entry.opacity, 0.4)
            verify(!AccessibleProbe.disabled(entry))
        }

        function test_accessible() {
            const entry = make({ hint: "3º de 128" })
            compare(AccessibleProbe.role(entry), Accessible.Button)
            compare(AccessibleProbe.name(entry), "Alfabeto II")
            compare(AccessibleProbe.description(entry), "3º de 128")
            entry.extraDescription = "45% feito"
            entry.active = true
            compare(AccessibleProbe.description(entry), "3º de 128, 45% feito, seção atual")
            entry.hint = ""
            entry.extraDescription = ""
            entry.active = false
            entry.locked = true
            compare(AccessibleProbe.description(entry), "bloqueada")
        }

        function test_accessible_press_runs_the_action() {
            const entry = createTemporaryObject(entryComponent, page)
            verify(entry)
            verify(AccessibleProbe.doAction(entry, "Press"))
            compare(entry.log, ["unfocused"])
        }

        function test_trailing_item_sits_at_the_right() {
            const entry = createTemporaryObject(trailingEntryComponent, page, {})
            verify(entry)
            waitForRendering(entry)
            const ring = entry.ring
            const right = ring.mapToItem(entry, ring.width, 0).x
            compare(right, entry.width - entry.rightPadding)
            const middle = ring.mapToItem(entry, 0, ring.height / 2).y
            compare(middle, entry.height / 2)
        }
    }

    TestCase {
        name: "CreditsFooter"
        when: windowShown

        function make(props) {
            const footer = createTemporaryObject(footerComponent, page, props)
            verify(footer)
            return footer
        }

        function test_texts() {
            const footer = make()
            compare(footer.versionButton.text, "v0.7.1")
            compare(footer.tooltipText, "Versão do aplicativo")
            compare(AccessibleProbe.name(footer.versionButton), "v0.7.1")
            compare(AccessibleProbe.description(footer.versionButton), "Versão do aplicativo")
            compare(AccessibleProbe.name(footer.children[0]), "Criado por Olavo Quintreli")
            compare(findChild(footer, "updateDot").visible, false)

            footer.updateVersion = "0.8.0"
            compare(footer.tooltipText, "Nova versão v0.8.0 disponível")
            compare(AccessibleProbe.description(footer.versionButton), "Nova versão v0.8.0 disponível")
            compare(findChild(footer, "updateDot").visible, true)
        }

        function test_tooltip_shows_for_keyboard_focus() {
            const footer = make({ updateVersion: "0.8.0" })
            const tip = findChild(footer, "versionTooltip")
            verify(tip)
            verify(!tip.visible)
            footer.versionButton.forceActiveFocus(Qt.TabFocusReason)
            tryCompare(tip, "visible", true)
            compare(tip.text, "Nova versão v0.8.0 disponível")
        }

        function test_click_opens_and_gives_up_focus() {
            const footer = make()
            const button = footer.versionButton
            button.forceActiveFocus(Qt.TabFocusReason)
            mouseClick(button)
            compare(footer.opened, 1)
            verify(!button.activeFocus)
        }
    }
}

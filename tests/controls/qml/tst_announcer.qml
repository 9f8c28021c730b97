import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Testing

Item {
    width: 200
    height: 100

    Component {
        id: announcerComponent
        Announcer {}
    }

    Component {
        id: panelComponent
        Panel {}
    }

    TestCase {
        name: "Announcer"
        when: windowShown

        function test_an_alert_leaves_the_tree_after_its_hold() {
            const announcer = createTemporaryObject(announcerComponent, parent, { holdMs: 80 })
            verify(announcer)
            announcer.say("Lição 1 concluída!")
            compare(AccessibleProbe.role(announcer), Accessible.AlertMessage)
            compare(AccessibleProbe.name(announcer), "Lição 1 concluída!")
            verify(announcer.visible)
            // Hidden, a reader no longer shows it, and nothing is left to read.
            tryCompare(announcer, "visible", false, 2000)
            compare(AccessibleProbe.name(announcer), "")
        }

        function test_a_new_message_is_held_anew() {
            const announcer = createTemporaryObject(announcerComponent, parent, { holdMs: 1000 })
            announcer.say("Certo! Era K.")
            wait(600)
            announcer.say("Errado. Era M.")
            wait(600)
            // Past the first message's hold, within the second's: the second stays.
            verify(announcer.visible)
            compare(AccessibleProbe.name(announcer), "Errado. Era M.")
            tryCompare(announcer, "visible", false, 2000)
        }
    }

    TestCase {
        name: "PanelName"
        when: windowShown

        function test_only_a_named_panel_is_a_group() {
            const titled = createTemporaryObject(panelComponent, parent, { title: "Estatísticas" })
            compare(AccessibleProbe.role(titled), Accessible.Grouping)
            compare(AccessibleProbe.name(titled), "Estatísticas")
            verify(AccessibleProbe.inTree(titled))
            const plain = createTemporaryObject(panelComponent, parent, {})
            verify(!AccessibleProbe.inTree(plain))
            const named = createTemporaryObject(panelComponent, parent, {})
            named.Accessible.name = "Resumo"
            verify(AccessibleProbe.inTree(named))
            compare(AccessibleProbe.name(named), "Resumo")
        }
    }
}

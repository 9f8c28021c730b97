import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Testing

Item {
    width: 400
    height: 200

    Component {
        id: textComponent
        AppText {}
    }

    TestCase {
        name: "AppText"
        when: windowShown

        function make(props) {
            const label = createTemporaryObject(textComponent, parent, props)
            verify(label)
            return label
        }

        function test_accessible_name_is_the_text() {
            const label = make({ text: "Bem-vindo ao shack", kind: TextKind.Eyebrow })
            compare(AccessibleProbe.role(label), Accessible.StaticText)
            compare(AccessibleProbe.name(label), "Bem-vindo ao shack")
            // Unlike a plain Text, it is a node of the tree a screen reader walks.
            verify(AccessibleProbe.inTree(label))

            label.text = "Seu indicativo"
            compare(AccessibleProbe.name(label), "Seu indicativo")
        }

        function test_styled_text_is_read_without_markup() {
            const label = make({
                text: "Vamos aprender CW<br><font color=\"#ffb547\">do zero, no seu ritmo.</font>",
                textFormat: Text.StyledText,
                kind: TextKind.Title
            })
            compare(AccessibleProbe.name(label), "Vamos aprender CW do zero, no seu ritmo.")

            label.text = "Criado por <b>Olavo &amp; Cia</b> &lt;QRZ?&gt;"
            compare(AccessibleProbe.name(label), "Criado por Olavo & Cia <QRZ?>")
        }

        function test_plain_text_keeps_angle_brackets() {
            // A prosign shown as typed must be read as typed, not taken for markup.
            const label = make({ text: "CQ <SK>", kind: TextKind.Mono })
            compare(AccessibleProbe.name(label), "CQ <SK>")
        }

        function test_spoken_text_overrides_the_name() {
            const label = make({ text: "5NN", spokenText: "cinco nove nove" })
            compare(AccessibleProbe.name(label), "cinco nove nove")
        }
    }
}

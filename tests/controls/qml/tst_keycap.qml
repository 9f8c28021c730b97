import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Testing

// The key cap is read as its key's name; its drawn label is not read a second time.
Item {
    id: page
    width: 300
    height: 100

    Component {
        id: capComponent
        KeyCap {}
    }

    TestCase {
        name: "KeyCap"
        when: windowShown

        function test_read_as_the_keys_name_data() {
            return [{ tag: "a word", props: { text: "Espaço" }, spoken: "Tecla Espaço" },
                    { tag: "a sign", props: { text: ".", keyName: "ponto" }, spoken: "Tecla ponto" },
                    { tag: "a letter", props: { text: "Z" }, spoken: "Tecla Z" }]
        }

        function test_read_as_the_keys_name(data) {
            const cap = createTemporaryObject(capComponent, page, data.props)
            verify(cap)
            compare(AccessibleProbe.name(cap), data.spoken)
            verify(AccessibleProbe.inTree(cap))
            verify(!AccessibleProbe.inTree(cap.children[1]))
        }

        function test_grows_with_its_label_but_stays_at_least_square() {
            const narrow = createTemporaryObject(capComponent, page, { text: "." })
            const wide = createTemporaryObject(capComponent, page, { text: "Espaço" })
            compare(narrow.implicitWidth, narrow.implicitHeight)
            verify(wide.implicitWidth > wide.implicitHeight)
        }
    }
}

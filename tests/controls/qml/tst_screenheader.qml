import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Testing

Item {
    id: page
    width: 900
    height: 400

    Component {
        id: headerComponent
        ScreenHeader {
            property alias action: action
            width: 800
            eyebrow: "Teste do paddle"
            title: "Toque o <font color=\"#5eead4\">ponto</font> e o <font color=\"#ffb547\">traço</font>."
            lead: "Seu paddle digita ponto e traço. Segure para repetir; aperte os dois para alternar (iambic). Se o seu paddle usa outras teclas, troque aqui embaixo."
            AppButton {
                id: action
                text: "Começar pelas letras"
            }
        }
    }

    Component {
        id: bareComponent
        ScreenHeader {
            width: 800
            title: "Referência"
        }
    }

    TestCase {
        name: "ScreenHeader"
        when: windowShown

        function texts(header) {
            const found = []
            const visit = (item) => {
                if (item.kind !== undefined && item.visible && item.text.length > 0)
                    found.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i])
            }
            visit(header)
            return found
        }

        function isInside(item, ancestor) {
            for (let p = item; p; p = p.parent)
                if (p === ancestor)
                    return true
            return false
        }

        function test_reads_in_order_without_markup() {
            const header = createTemporaryObject(headerComponent, page, {})
            verify(header)
            const spoken = texts(header).filter((item) => item.Accessible.role === Accessible.StaticText)
                                        .map((item) => AccessibleProbe.name(item))
            compare(spoken.slice(0, 2), ["Teste do paddle", "Toque o ponto e o traço."])
            verify(spoken[2].startsWith("Seu paddle digita"))
        }

        function test_actions_sit_right_of_the_texts() {
            const header = createTemporaryObject(headerComponent, page, {})
            verify(header)
            waitForRendering(header)
            const action = header.action
            compare(action.mapToItem(header, action.width, 0).x, header.width)
            const left = action.mapToItem(header, 0, 0).x
            for (const item of texts(header)) {
                if (isInside(item, action))
                    continue
                verify(item.mapToItem(header, item.width, 0).x <= left,
                       "runs under the actions: " + item.text)
            }
            // The text column, with the lead paragraph wrapped, fills the header's height.
            verify(header.implicitHeight > action.height)
        }

        function test_empty_parts_take_no_room() {
            const bare = createTemporaryObject(bareComponent, page, {})
            verify(bare)
            const shown = texts(bare)
            compare(shown.length, 1)
            compare(bare.implicitHeight, shown[0].implicitHeight)
        }
    }
}

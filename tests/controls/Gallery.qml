pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// Every shared control on one page, in the states that matter, to look at and to try.
Rectangle {
    id: page
    width: 1440
    height: Math.max(sidebar.implicitHeight, content.implicitHeight + 96)
    color: Theme.page

    // Working values, so that the controls can be tried.
    property real keyerWpm: 20
    property real charGap: 3
    property real volume: 60
    property bool swapPaddles: true
    property bool shareUsage: false
    property string mode: "B"
    property real ring: 0.68

    component Panel: Rectangle {
        id: panel
        property string title: ""
        default property alias body: bodyColumn.data
        width: parent ? (parent.width - 24) / 2 : 520
        implicitHeight: bodyColumn.implicitHeight + 56
        radius: Theme.radiusLarge
        color: Theme.surface
        border.color: Theme.border

        Column {
            id: bodyColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 28
            spacing: 22

            AppText {
                text: panel.title
                kind: TextKind.Heading
            }
        }
    }

    component SettingRow: Item {
        id: settingRow
        property string title: ""
        property string hint: ""
        default property alias control: slot.data
        width: parent ? parent.width : 0
        implicitHeight: Math.max(texts.implicitHeight, slot.childrenRect.height)

        Column {
            id: texts
            anchors.left: parent.left
            anchors.right: slot.left
            anchors.rightMargin: 24
            spacing: 4
            AppText {
                width: parent.width
                text: settingRow.title
                kind: TextKind.Label
            }
            AppText {
                width: parent.width
                visible: settingRow.hint.length > 0
                text: settingRow.hint
                kind: TextKind.Caption
                color: Theme.textFaint
            }
        }
        Item {
            id: slot
            anchors.right: parent.right
            anchors.verticalCenter: texts.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    // The sidebar's pieces, as the frame will stack them.
    Rectangle {
        id: sidebar
        width: 296
        height: page.height
        implicitHeight: sidebarColumn.implicitHeight + footerBox.height + 64
        color: Theme.sidebar

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.border
        }

        Column {
            id: sidebarColumn
            x: 16
            y: 28
            width: parent.width - 32
            spacing: 4

            Row {
                spacing: 12
                bottomPadding: 22
                leftPadding: 6
                Rectangle {
                    width: 40
                    height: 40
                    radius: 11
                    color: Theme.amber
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        Rectangle { width: 7; height: 7; radius: 3.5; color: Theme.inkOnAmber }
                        Rectangle { width: 17; height: 7; radius: 3.5; color: Theme.inkOnAmber }
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    AppText { text: "Ritmora"; kind: TextKind.Heading; font.family: Theme.serif; font.pixelSize: 21 }
                    AppText { text: "PY2XYZ"; kind: TextKind.Mono; font.pixelSize: 12; color: Theme.textMuted }
                }
            }

            SidebarEntry {
                width: parent.width
                edgeInset: 16
                label: "Ranking"
                hint: "3º de 128"
                iconName: "trophy"
                featured: true
            }

            AppText {
                text: "Trilha"
                kind: TextKind.Eyebrow
                font.pixelSize: 11
                color: Theme.textFaint
                topPadding: 18
                bottomPadding: 6
                leftPadding: 10
            }

            SidebarEntry {
                width: parent.width
                edgeInset: 16
                label: "Mapa da trilha"
                iconName: "map"
            }
            SidebarEntry {
                width: parent.width
                edgeInset: 16
                label: "Alfabeto I"
                iconName: "check"
            }
            SidebarEntry {
                width: parent.width
                edgeInset: 16
                label: "Alfabeto II"
                iconText: "2"
                active: true
                trailing: MiniRing { value: 0.45 }
            }
            SidebarEntry {
                width: parent.width
                edgeInset: 16
                label: "Números"
                iconText: "3"
                trailing: MiniRing { value: 0.1 }
            }
            SidebarEntry {
                width: parent.width
                edgeInset: 16
                label: "Seu indicativo"
                iconName: "lock"
                locked: true
            }
            SidebarEntry {
                width: parent.width
                edgeInset: 16
                label: "Prova final"
                iconName: "medal"
                locked: true
            }

            AppText {
                text: "Prática"
                kind: TextKind.Eyebrow
                font.pixelSize: 11
                color: Theme.textFaint
                topPadding: 18
                bottomPadding: 6
                leftPadding: 10
            }
            SidebarEntry { width: parent.width; edgeInset: 16; label: "Prática livre"; iconName: "pulse" }
            SidebarEntry { width: parent.width; edgeInset: 16; label: "Cópia (Koch)"; iconName: "ear" }
            SidebarEntry { width: parent.width; edgeInset: 16; label: "Transmissão"; iconName: "telegraphKey" }
            SidebarEntry { width: parent.width; edgeInset: 16; label: "Ajustes"; iconName: "gear" }
        }

        Item {
            id: footerBox
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: parent.width
            height: footer.implicitHeight
            CreditsFooter {
                id: footer
                anchors.horizontalCenter: parent.horizontalCenter
                versionLabel: "v0.7.1"
                updateVersion: "0.8.0"
            }
        }
    }

    Column {
        id: content
        x: sidebar.width + 56
        y: 48
        width: page.width - x - 56
        spacing: 36

        ScreenHeader {
            width: parent.width
            eyebrow: "Ajustes"
            title: "Seu shack, <font color=\"#ffb547\">do seu jeito</font>"
            lead: "Tudo é salvo automaticamente. Ajuste a velocidade, o tom e as teclas do paddle como preferir."

            AppButton {
                look: ButtonLook.Secondary
                text: "Testar som"
                iconName: "sound"
            }
            AppButton {
                text: "Continuar"
                iconName: "arrowRight"
                iconAfter: true
                keyHint: "Enter"
                enterPriority: 1
            }
        }

        Flow {
            width: parent.width
            spacing: 24

            Panel {
                title: "Velocidade"

                Slider {
                    width: parent.width
                    label: "Keyer (sua transmissão)"
                    from: 5
                    to: 40
                    value: page.keyerWpm
                    unit: "PPM"
                    onMoved: (value) => page.keyerWpm = value
                }
                Slider {
                    width: parent.width
                    label: "Espaço que fecha uma letra"
                    from: 1.5
                    to: 3.5
                    stepSize: 0.25
                    value: page.charGap
                    unit: "pontos"
                    format: (value) => value.toLocaleString(Qt.locale("pt_BR"), "f", 2)
                    hint: "Ao decodificar seu manipulado. Padrão 3; 2 perdoa espaçamento curto de iniciante."
                    onMoved: (value) => page.charGap = value
                }
                Slider {
                    width: parent.width
                    label: "Volume"
                    from: 0
                    to: 100
                    value: page.volume
                    unit: "%"
                    onMoved: (value) => page.volume = value
                }
            }

            Panel {
                title: "Paddle"

                SettingRow {
                    title: "Inverter paddle (canhoto)"
                    Switch {
                        label: "Inverter paddle"
                        on: page.swapPaddles
                        onActivated: (on) => page.swapPaddles = on
                    }
                }
                SettingRow {
                    title: "Enviar estatísticas de uso"
                    hint: "Envia só o indicativo, a versão e o sistema, para contar quem usa o app."
                    Switch {
                        label: "Enviar estatísticas de uso"
                        on: page.shareUsage
                        onActivated: (on) => page.shareUsage = on
                    }
                }
                Column {
                    width: parent.width
                    spacing: 10
                    AppText { text: "Modo iambic"; kind: TextKind.Label }
                    SegmentedChoice {
                        width: 260
                        label: "Modo iambic"
                        value: page.mode
                        options: [SegmentOptions.of("A", "Modo A"), SegmentOptions.of("B", "Modo B")]
                        onActivated: (value) => page.mode = value
                    }
                    AppText {
                        width: parent.width
                        text: "Apertando os dois lados, o keyer alterna ponto e traço. No modo B, ao soltar, ele ainda envia mais um elemento alternado (padrão Curtis B, o mais comum)."
                        kind: TextKind.Caption
                        color: Theme.textFaint
                    }
                }
                Switch {
                    label: "Ainda não tenho indicativo"
                    showLabel: true
                    on: false
                }
            }

            Panel {
                title: "Progresso"

                Row {
                    spacing: 28
                    ProgressRing {
                        value: page.ring
                        AppText {
                            anchors.centerIn: parent
                            text: Math.round(page.ring * 100) + "%"
                            kind: TextKind.Mono
                            font.pixelSize: 26
                            font.weight: Font.Bold
                        }
                    }
                    ProgressRing {
                        value: 0.25
                        size: 84
                        stroke: 8
                        hue: 170
                        AppText {
                            anchors.centerIn: parent
                            text: "25%"
                            kind: TextKind.Mono
                            font.pixelSize: 16
                            color: Theme.dit
                        }
                    }
                    ProgressRing {
                        anchors.verticalCenter: parent.verticalCenter
                        value: 1.4
                        size: 56
                        stroke: 6
                        Icon {
                            anchors.centerIn: parent
                            name: "check"
                            color: Theme.amber
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 14
                        Row {
                            spacing: 10
                            ListeningBars { on: true }
                            AppText { text: "Ouvindo"; kind: TextKind.Caption }
                        }
                        Row {
                            spacing: 10
                            ListeningBars { on: false; color: Theme.textFaint }
                            AppText { text: "Em silêncio"; kind: TextKind.Caption }
                        }
                    }
                }
                Row {
                    id: tiles
                    readonly property real tileWidth: (width - 2 * spacing) / 3
                    width: parent.width
                    spacing: 14
                    StatTile { width: tiles.tileWidth; label: "Precisão"; value: "92"; unit: "%"; accent: true }
                    StatTile { width: tiles.tileWidth; label: "Sessões"; value: "14" }
                    StatTile { width: tiles.tileWidth; label: "Prática"; value: "3,5"; unit: "h" }
                }
            }

            Panel {
                title: "Botões"

                Flow {
                    width: parent.width
                    spacing: 12
                    AppButton { text: "Começar pelas letras"; iconName: "arrowRight"; iconAfter: true }
                    AppButton { look: ButtonLook.Secondary; text: "Ouvir"; iconName: "play" }
                    AppButton { look: ButtonLook.Ghost; text: "Pular teste" }
                    AppButton { look: ButtonLook.Danger; text: "Sim, apagar tudo"; iconName: "trash" }
                    AppButton { text: "Continuar"; enabled: false }
                    AppButton {
                        id: focused
                        look: ButtonLook.Secondary
                        text: "Com foco do teclado"
                        // Shows the focus ring as the Tab key would leave it.
                        Timer {
                            interval: 200
                            running: true
                            onTriggered: focused.forceActiveFocus(Qt.TabFocusReason)
                        }
                    }
                    AppButton { look: ButtonLook.Secondary; compact: true; text: "Copiar"; iconName: "copy" }
                    AppButton { look: ButtonLook.Ghost; compact: true; iconName: "close"; text: "Fechar"; iconOnly: true }
                    AppButton { look: ButtonLook.Secondary; iconName: "refresh"; text: "Recomeçar do zero" }
                }
            }

            Panel {
                width: parent.width
                title: "Ícones"

                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: ["trophy", "map", "check", "lock", "medal", "sparkle", "pulse", "ear",
                                "telegraphKey", "book", "barChart", "gear", "gauge", "info", "chevron",
                                "play", "swap", "stop", "refresh", "close", "arrowRight", "arrowLeft",
                                "trash", "heart", "download", "copy", "sound"]
                        delegate: Rectangle {
                            id: cell
                            required property string modelData
                            width: 112
                            height: 84
                            radius: Theme.radius
                            color: Theme.surfaceRaised
                            border.color: Theme.border
                            Icon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 16
                                name: cell.modelData
                                size: 28
                                color: Theme.text
                            }
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 10
                                text: cell.modelData
                                kind: TextKind.Mono
                                font.pixelSize: 10
                                color: Theme.textFaint
                            }
                        }
                    }
                }
            }

            Panel {
                width: parent.width
                title: "Texto"

                AppText { text: "Bem-vindo ao shack"; kind: TextKind.Eyebrow }
                AppText {
                    width: parent.width
                    text: "Vamos aprender CW<br><font color=\"#ffb547\">do zero, no seu ritmo.</font>"
                    textFormat: Text.StyledText
                    kind: TextKind.Title
                }
                AppText {
                    width: Math.min(parent.width, 660)
                    text: "Você começa pelas letras mais simples, uma de cada vez. Digite o seu indicativo para ver como ele soa."
                    kind: TextKind.Lead
                }
                AppText {
                    width: parent.width
                    text: "O texto corrido usa Inter: claro, calmo e legível à noite, no shack."
                    kind: TextKind.Body
                }
                Row {
                    spacing: 24
                    AppText { text: "CQ CQ DE PY2XYZ K"; kind: TextKind.Mono }
                    AppText { text: "Legenda discreta"; kind: TextKind.Caption }
                }
            }
        }
    }
}

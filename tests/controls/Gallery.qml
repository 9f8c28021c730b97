pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// Every shared control on one page, in the states that matter, to look at and to try.
Rectangle {
    id: page
    width: 1440
    height: content.implicitHeight + 96
    color: Theme.page

    // Working values, so that the controls can be tried.
    property real keyerWpm: 20
    property real charGap: 3
    property real volume: 60
    property bool swapPaddles: true
    property bool shareUsage: false
    property string mode: "B"
    property real ring: 0.68
    property string callsign: "PY2XYZ"

    // The keyboard focus goes round a few controls, each shown as the Tab key would leave it;
    // the first is what a grab of the page shows.
    QtObject {
        id: focusTargets
        property int next: 0
        function step() {
            const items = [fieldsOnPanel.typed, focusedButton, fieldsOnPanel.copy]
            const item = items[next % items.length]
            if (item)
                item.forceActiveFocus(Qt.TabFocusReason)
            ++next
        }
    }
    Timer {
        interval: 200
        running: true
        onTriggered: {
            focusTargets.step()
            interval = 2000
            repeat = true
            restart()
        }
    }

    // Every state of the text fields, on one backdrop.
    component FieldSet: Rectangle {
        id: backdrop
        property alias typed: typedField
        property alias copy: copyArea
        width: parent ? parent.width : 0
        implicitHeight: fields.implicitHeight + 40
        radius: Theme.radius
        border.color: Theme.border

        Flow {
            id: fields
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 16

            AppTextField {
                width: 300
                label: "Nome"
                placeholderText: "Como os colegas te chamam no ar"
            }
            AppTextField {
                id: typedField
                width: 300
                monospace: true
                label: "Seu indicativo"
                text: page.callsign
                onTextEdited: page.callsign = text.toUpperCase()
            }
            AppTextField {
                width: 300
                label: "Nome no certificado"
                text: "Campo desligado"
                enabled: false
            }
            AppTextField {
                width: 300
                monospace: true
                label: "Sua resposta"
                text: "PARIS"
                readOnly: true
                verdict: AppTextField.Correct
            }
            AppTextField {
                width: 300
                monospace: true
                label: "Sua resposta"
                text: "PARTS"
                readOnly: true
                verdict: AppTextField.Incorrect
            }
            AppTextField {
                width: 300
                label: "Senha de administrador"
                echoMode: TextInput.Password
                text: "segredo"
            }
            AppTextArea {
                id: copyArea
                width: 460
                minimumHeight: 96
                monospace: true
                label: "Sua cópia"
                placeholderText: "Digite aqui o que ouvir…"
            }
            AppTextArea {
                width: 460
                minimumHeight: 96
                label: "Comentário"
                text: "Gostei muito das lições de números. Faltou só um modo noturno mais escuro."
            }
        }
    }

    Column {
        id: content
        x: 56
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
                width: (parent.width - 24) / 2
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
                    hint: "Ao decodificar seu manipulado. Padrão 2,00, que perdoa o espaçamento curto de iniciante; 3,00 é o espaço exato do código."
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
                width: (parent.width - 24) / 2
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
                width: (parent.width - 24) / 2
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
                        spacing: 10
                        MiniRing { value: 0.1 }
                        MiniRing { value: 0.45 }
                        MiniRing { value: 1 }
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
                width: (parent.width - 24) / 2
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
                        id: focusedButton
                        look: ButtonLook.Secondary
                        text: "Com foco do teclado"
                    }
                    AppButton { look: ButtonLook.Secondary; compact: true; text: "Copiar"; iconName: "copy" }
                    AppButton { look: ButtonLook.Ghost; compact: true; iconName: "close"; text: "Fechar"; iconOnly: true }
                    AppButton { look: ButtonLook.Secondary; iconName: "refresh"; text: "Recomeçar do zero" }
                }
            }

            Panel {
                width: parent.width
                title: "Campos de texto"

                // The same fields on the page's colour and on a panel's.
                FieldSet { color: Theme.page }
                FieldSet { id: fieldsOnPanel; color: Theme.surface }
            }

            Panel {
                width: (parent.width - 24) / 2
                title: "Dicas e teclas"

                // Room above for the tooltips, which stand over their items.
                Row {
                    topPadding: 100
                    leftPadding: 90
                    spacing: 150
                    AppButton {
                        id: tipped
                        look: ButtonLook.Secondary
                        text: "Repetir"
                        iconName: "refresh"
                        HoverTip {
                            shown: true
                            instant: true
                            text: "Toca o texto da fita sem parar"
                        }
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 28
                        radius: Theme.radiusSmall
                        color: Theme.surfaceRaised
                        HoverTip {
                            shown: true
                            text: "Uma dica longa, que passa da largura máxima e por isso quebra em mais de uma linha."
                        }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 10
                    KeyCap { text: "." ; keyName: "ponto" }
                    KeyCap { text: "-" ; keyName: "traço" }
                    KeyCap { text: "Espaço" }
                    KeyCap { text: "Enter"; fontSize: 13 }
                    KeyCap { text: "Z"; fontSize: 18 }
                    KeyCap { text: "Esc"; hint: true }
                }
            }

            Panel {
                width: (parent.width - 24) / 2
                title: "Rolagem que segue o foco"

                AppText {
                    width: parent.width
                    text: "Tab leva o foco aos botões abaixo da borda, e a área rola até eles."
                    kind: TextKind.Caption
                    color: Theme.textFaint
                }
                FocusFollowingFlickable {
                    width: parent.width
                    height: 150
                    contentHeight: choices.implicitHeight
                    revealMargin: 8

                    Column {
                        id: choices
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: 8
                            delegate: AppButton {
                                required property int index
                                look: ButtonLook.Secondary
                                compact: true
                                text: "Item " + (index + 1)
                            }
                        }
                    }
                }
            }

            Panel {
                width: parent.width
                title: "Ícones"

                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: ["trophy", "map", "check", "lock", "medal", "sparkle", "antenna", "pulse", "ear",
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

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Setup

// The settings' operator panel: the callsign (saved by its button, never when invalid) and
// the name (saved when its field is left), the sizes of the Koch groups, the switches that
// open the course early or share data, and the two ways back to the start.
Panel {
    id: panel

    required property LearnerStateBridge learner
    required property SettingsViewModel viewModel
    required property AppActions actions

    readonly property LearnerSettings settings: learner.settings

    title: "Operador e exercícios"
    spacing: 24

    // Accepts the filtered callsign into the field, keeping the cursor after what it had typed.
    function takeCallsign(field: AppTextField) {
        const cursor = viewModel.filteredCursor(field.text, field.cursorPosition)
        viewModel.typedCallsign = field.text
        if (field.text !== viewModel.typedCallsign) {
            field.text = viewModel.typedCallsign
            field.cursorPosition = cursor
        }
    }

    Column {
        width: parent.width
        spacing: 10

        // The label, with the save button beside it while there is something to save.
        Item {
            width: parent.width
            height: 34

            AppText {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: "Indicativo"
                kind: TextKind.Label
                Accessible.ignored: true
            }
            AppButton {
                id: saveCallsign
                objectName: "saveCallsignButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                compact: true
                text: panel.viewModel.callsignSaveLabel
                iconName: "check"
                enterPriority: 1
                onClicked: {
                    // The button goes once saved; from the keyboard the focus goes back to
                    // the field rather than nowhere.
                    const fromKeyboard = activeFocus
                    panel.viewModel.saveCallsign()
                    if (fromKeyboard)
                        callsignField.forceActiveFocus(Qt.TabFocusReason)
                }
            }
        }
        AppTextField {
            id: callsignField
            objectName: "callsignField"
            width: parent.width
            monospace: true
            label: "Indicativo"
            placeholderText: "Ainda não tenho"
            text: panel.viewModel.typedCallsign
            onTextEdited: panel.takeCallsign(callsignField)
            onAccepted: panel.viewModel.saveCallsign()
        }
        AppText {
            width: parent.width
            text: panel.viewModel.callsignHint
            kind: TextKind.Caption
            color: Theme.textFaint
        }
    }

    Column {
        width: parent.width
        spacing: 10

        AppText {
            text: "Nome"
            kind: TextKind.Label
            Accessible.ignored: true
        }
        AppTextField {
            id: nameField
            objectName: "nameField"
            width: parent.width
            label: "Nome"
            text: panel.viewModel.typedName
            onTextEdited: panel.viewModel.typedName = text
            onActiveFocusChanged: if (!activeFocus) panel.viewModel.commitName()
            onAccepted: panel.viewModel.commitName()
        }
        AppText {
            width: parent.width
            text: panel.viewModel.nameHint
            kind: TextKind.Caption
            color: Theme.textFaint
        }
    }

    Divider {}

    Slider {
        objectName: "groupSizeSlider"
        width: parent.width
        label: "Tamanho dos grupos"
        from: panel.viewModel.rangeOf("groupSize").from
        to: panel.viewModel.rangeOf("groupSize").to
        stepSize: panel.viewModel.rangeOf("groupSize").step
        unit: "caracteres"
        value: panel.settings.groupSize
        onMoved: (value) => panel.settings.groupSize = value
    }

    Slider {
        objectName: "groupCountSlider"
        width: parent.width
        label: "Grupos por cópia"
        from: panel.viewModel.rangeOf("groupCount").from
        to: panel.viewModel.rangeOf("groupCount").to
        stepSize: panel.viewModel.rangeOf("groupCount").step
        value: panel.settings.groupCount
        onMoved: (value) => panel.settings.groupCount = value
    }

    Divider {}

    // A switch over the setting `field`.
    component SwitchSetting: SettingRow {
        id: switchRow
        required property string field
        required property string label

        Switch {
            objectName: switchRow.field + "Switch"
            label: switchRow.label
            on: panel.settings[switchRow.field]
            Accessible.description: switchRow.hint
            onActivated: (on) => panel.settings[switchRow.field] = on
        }
    }

    SwitchSetting {
        field: "unlockAll"
        title: "Liberar todas as etapas"
        label: "Liberar etapas"
        hint: "Para quem já sabe parte do código e quer pular etapas da trilha."
    }
    SwitchSetting {
        field: "examOpen"
        title: "Liberar a prova final"
        label: "Liberar a prova final"
        hint: "Para quem já sabe CW: faça a prova a qualquer momento, sem concluir a trilha."
    }
    SwitchSetting {
        field: "shareUsage"
        title: "Enviar estatísticas de uso"
        label: "Enviar estatísticas de uso"
        hint: "Envia só o indicativo, a versão e o sistema, para contar quem usa o app."
    }
    SwitchSetting {
        field: "shareRanking"
        title: "Participar do ranking"
        label: "Participar do ranking"
        hint: "Envia a sua pontuação, as etapas concluídas, a precisão e o tempo de prática, com o indicativo (ou o primeiro nome). Desligado, você sai da classificação."
    }

    Divider {}

    AppButton {
        objectName: "reviewWelcomeButton"
        look: ButtonLook.Secondary
        text: "Rever boas-vindas"
        iconName: "sparkle"
        onClicked: panel.viewModel.reviewWelcome()
    }

    // Starting over, behind a question asked in place.
    Rectangle {
        id: resetBox
        width: parent.width
        height: resetColumn.implicitHeight + 36
        radius: Theme.radius + 2
        color: panel.viewModel.confirmingReset ? Theme.alpha(Theme.danger, 0.08) : "transparent"
        border.color: Theme.alpha(Theme.danger, panel.viewModel.confirmingReset ? 0.45 : 0.22)

        Behavior on color {
            ColorAnimation { duration: 160 }
        }

        Column {
            id: resetColumn
            x: 18
            y: 18
            width: parent.width - 36
            spacing: 14

            AppText {
                width: parent.width
                text: "Apaga o indicativo, o nome, os ajustes, o progresso, as provas e o certificado, e volta para as boas-vindas como um novo usuário."
                kind: TextKind.Caption
            }

            AppButton {
                id: resetButton
                objectName: "resetButton"
                visible: !panel.viewModel.confirmingReset
                look: ButtonLook.Danger
                text: "Recomeçar do zero"
                iconName: "refresh"
                onClicked: {
                    // From the keyboard the focus follows to the safe answer.
                    const fromKeyboard = activeFocus
                    panel.viewModel.askReset()
                    if (fromKeyboard)
                        cancelButton.forceActiveFocus(Qt.TabFocusReason)
                }
            }

            Flow {
                width: parent.width
                visible: panel.viewModel.confirmingReset
                spacing: 12

                AppText {
                    id: question
                    objectName: "resetQuestion"
                    height: confirmButton.implicitHeight
                    verticalAlignment: Text.AlignVCenter
                    text: "Apagar tudo? Não dá para desfazer."
                    kind: TextKind.Label
                    font.weight: Font.DemiBold
                    color: Theme.dangerInk
                    rightPadding: 4
                }
                AppButton {
                    id: confirmButton
                    objectName: "confirmResetButton"
                    look: ButtonLook.Danger
                    text: "Sim, apagar tudo"
                    iconName: "trash"
                    Accessible.description: question.text
                    onClicked: panel.actions.resetAllData()
                }
                AppButton {
                    id: cancelButton
                    objectName: "cancelResetButton"
                    look: ButtonLook.Ghost
                    text: "Cancelar"
                    Accessible.description: question.text
                    onClicked: {
                        const fromKeyboard = activeFocus
                        panel.viewModel.cancelReset()
                        if (fromKeyboard)
                            resetButton.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
            }
        }
    }
}

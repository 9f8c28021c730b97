import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Online

// The way into the dashboard: the administrator's key, typed into a masked field and checked
// against the service. The field is emptied once the key is accepted.
Column {
    id: form

    required property AdminViewModel vm

    function submit() {
        if (field.text.length > 0 && !form.vm.checking)
            form.vm.submitKey(field.text)
    }

    spacing: 28

    onVisibleChanged: if (visible) field.forceActiveFocus()
    Component.onCompleted: if (visible) field.forceActiveFocus()

    Announcer { id: announcer }
    Connections {
        target: form.vm
        function onFormChanged() {
            if (form.vm.formError.length > 0)
                announcer.say(form.vm.formError)
        }
        function onKeyChanged() {
            if (form.vm.hasKey)
                field.clear()
        }
    }

    ScreenHeader {
        width: parent.width
        eyebrow: "Administração"
        title: "Área restrita"
        lead: "Estatísticas de uso do Ritmora e as respostas do NPS."
    }

    Panel {
        width: Math.min(parent.width, 460)
        spacing: 14

        Row {
            spacing: 10
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "lock"; color: Theme.amber }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                kind: TextKind.Label
                text: "Senha de administrador"
            }
        }

        AppTextField {
            id: field
            width: parent.width
            echoMode: TextInput.Password
            monospace: true
            font.pixelSize: 16
            font.weight: Font.Normal
            font.letterSpacing: 0
            enabled: !form.vm.checking
            // A secret: no completion, no prediction, nothing remembered by the input method.
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhHiddenText | Qt.ImhNoPredictiveText
                              | Qt.ImhNoAutoUppercase
            label: "Senha de administrador"
            Accessible.description: "Digite a senha e aperte Enter"
            onAccepted: form.submit()
        }

        AppText {
            visible: form.vm.formError.length > 0
            width: parent.width
            color: Theme.danger
            text: form.vm.formError
        }

        AppButton {
            text: form.vm.checking ? "Entrando…" : "Entrar"
            iconName: "arrowRight"
            iconAfter: true
            enterPriority: 1
            enabled: field.text.length > 0 && !form.vm.checking
            onClicked: form.submit()
        }
    }
}

import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Morse
import Ritmora.Practice

// Ready: the lesson's newest character large with its pattern, a button to hear it, and the
// button that starts a copy (the screen's default).
Column {
    id: body

    required property KochViewModel viewModel

    function focusFirst() {
        startButton.forceActiveFocus()
    }

    spacing: 20

    AppText {
        text: "Caractere novo"
        kind: TextKind.Eyebrow
    }
    Row {
        spacing: 28
        Accessible.role: Accessible.StaticText
        Accessible.name: body.viewModel.newest + ", "
                         + MorseText.spokenPattern(body.viewModel.newestPattern)
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: body.viewModel.newest
            kind: TextKind.Mono
            font.pixelSize: 72
            font.weight: Font.Bold
            color: Theme.amber
            Accessible.ignored: true
        }
        PatternGlyph {
            anchors.verticalCenter: parent.verticalCenter
            code: body.viewModel.newestPattern
            size: GlyphSize.Large
            Accessible.ignored: true
        }
    }
    Row {
        spacing: 12
        AppButton {
            objectName: "listenNewestButton"
            look: ButtonLook.Secondary
            iconName: "ear"
            text: "Ouvir " + body.viewModel.newest
            onClicked: body.viewModel.listenNewest()
        }
        AppButton {
            id: startButton
            objectName: "startButton"
            iconName: "play"
            text: "Iniciar cópia"
            keyHint: "Enter"
            enterPriority: 1
            onClicked: body.viewModel.start()
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme

// The program's one-line text field: a dark well with the placeholder in a faint tone, an amber
// ring while it has the keyboard focus, and no spelling help. Its accessible name is `label`,
// its description the placeholder. Tab leaves it, Enter reports accepted().
//
// monospace: codes (callsigns, answers, copies) in the monospaced face, large and spaced.
// verdict: after a check, the border says whether what was typed was right.
// keyByKey: the field stays empty and hands every key on as it is pressed (a character, a word
// space, an erase) and pasted text on whole; Escape gives the keyboard back. Keys with Ctrl, Alt
// or Meta are left alone.
T.TextField {
    id: field

    enum Verdict { Unjudged, Correct, Incorrect }

    property string label: ""
    property bool monospace: false
    property int verdict: AppTextField.Unjudged
    property bool keyByKey: false

    signal typed(string character)
    signal wordEnded()
    signal erased()
    signal pasted(string text)

    implicitWidth: 320
    implicitHeight: 48
    leftPadding: 16
    rightPadding: 16
    verticalAlignment: TextInput.AlignVCenter

    color: enabled ? Theme.text : Theme.textMuted
    selectionColor: Theme.alpha(Theme.amber, 0.35)
    selectedTextColor: Theme.text
    placeholderTextColor: Theme.textFaint
    font.family: monospace ? Theme.mono : Theme.sans
    font.pixelSize: monospace ? 20 : 16
    font.weight: monospace ? Font.DemiBold : Font.Normal
    font.letterSpacing: monospace ? 2 : 0
    selectByMouse: true
    hoverEnabled: true
    // No spelling check, no word completion, no automatic capitals.
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase

    Accessible.name: label
    Accessible.description: placeholderText

    Keys.onPressed: (event) => {
        if (!field.keyByKey || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
            return
        switch (event.key) {
        case Qt.Key_Escape:
            field.focus = false
            break
        case Qt.Key_Backspace:
            field.erased()
            break
        case Qt.Key_Space:
        case Qt.Key_Return:
        case Qt.Key_Enter:
            field.wordEnded()
            break
        default:
            if (event.text.length !== 1 || event.text.charCodeAt(0) < 32)
                return
            field.typed(event.text)
        }
        event.accepted = true
    }

    onTextChanged: {
        if (!keyByKey || text.length === 0)
            return
        const pastedText = text
        text = ""
        pasted(pastedText)
    }

    background: FieldWell {
        implicitHeight: field.implicitHeight
        focused: field.activeFocus
        hovered: field.hovered
        judged: field.verdict !== AppTextField.Unjudged
        correct: field.verdict === AppTextField.Correct
        opacity: field.enabled ? 1 : 0.6
    }

    FieldPlaceholder {
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height
        verticalAlignment: Text.AlignVCenter
        empty: field.length === 0 && field.preeditText.length === 0
        text: field.placeholderText
    }
}

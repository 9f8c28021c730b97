import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme

// The many-line form of AppTextField, in the same well: text wraps, the field grows with it
// from `minimumHeight`, and Tab and Shift+Tab move on as in every other field (no text here has
// a use for a tab). `maximumLength` cuts what is typed or pasted beyond it.
T.TextArea {
    id: field

    property string label: ""
    property bool monospace: false
    property real minimumHeight: 120
    // 0 for no limit.
    property int maximumLength: 0

    implicitWidth: 480
    implicitHeight: Math.max(minimumHeight, contentHeight + topPadding + bottomPadding)
    padding: 16
    wrapMode: TextEdit.Wrap
    color: enabled ? Theme.text : Theme.textMuted
    selectionColor: Theme.alpha(Theme.amber, 0.35)
    selectedTextColor: Theme.text
    placeholderTextColor: Theme.textFaint
    font.family: monospace ? Theme.mono : Theme.sans
    font.pixelSize: monospace ? 20 : 15
    font.letterSpacing: monospace ? 2 : 0
    selectByMouse: true
    hoverEnabled: true
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase

    Keys.onTabPressed: (event) => {
        nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        event.accepted = true
    }
    Keys.onBacktabPressed: (event) => {
        nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        event.accepted = true
    }

    onTextChanged: {
        if (maximumLength > 0 && text.length > maximumLength)
            text = text.slice(0, maximumLength)
    }

    Accessible.role: Accessible.EditableText
    Accessible.name: label
    Accessible.description: placeholderText

    background: FieldWell {
        focused: field.activeFocus
        hovered: field.hovered
        opacity: field.enabled ? 1 : 0.6
    }

    FieldPlaceholder {
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        empty: field.length === 0 && field.preeditText.length === 0
        text: field.placeholderText
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
    }
}

import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// The program's text. Unlike a plain Text it is seen by screen readers: it is static text
// whose accessible name is what it shows (markup removed for styled text).
//
// kind: one of TextKind, the steps of the type scale; Body by default.
Text {
    id: label

    property int kind: TextKind.Body

    // The text a screen reader reads; set it when the shown text alone would mislead.
    property string spokenText: textFormat === Text.PlainText ? text : plainTextOf(text)

    function plainTextOf(markup: string): string {
        return markup.replace(/<br\s*\/?>/gi, " ")
            .replace(/<[^>]*>/g, "")
            .replace(/&nbsp;/g, "\u00a0")
            .replace(/&lt;/g, "<")
            .replace(/&gt;/g, ">")
            .replace(/&quot;/g, "\"")
            .replace(/&#39;/g, "'")
            .replace(/&amp;/g, "&")
    }

    readonly property bool serif: kind === TextKind.Display || kind === TextKind.Title
    readonly property bool flowing: kind === TextKind.Lead || kind === TextKind.Body || kind === TextKind.Caption

    textFormat: Text.PlainText
    color: {
        switch (kind) {
        case TextKind.Eyebrow: return Theme.amber
        case TextKind.Lead: return Theme.textMuted
        case TextKind.Caption: return Theme.textMuted
        default: return Theme.text
        }
    }
    font.family: serif ? Theme.serif : (kind === TextKind.Mono ? Theme.mono : Theme.sans)
    font.pixelSize: {
        switch (kind) {
        case TextKind.Display: return 56
        case TextKind.Title: return 40
        case TextKind.Heading: return 18
        case TextKind.Eyebrow: return 12
        case TextKind.Lead: return 17
        case TextKind.Label: return 14
        case TextKind.Caption: return 13
        default: return 15
        }
    }
    font.weight: {
        switch (kind) {
        case TextKind.Display: return Font.Bold
        case TextKind.Title: return Font.Bold
        case TextKind.Heading: return Font.DemiBold
        case TextKind.Eyebrow: return Font.DemiBold
        case TextKind.Label: return Font.Medium
        case TextKind.Mono: return Font.Medium
        default: return Font.Normal
        }
    }
    font.letterSpacing: kind === TextKind.Eyebrow ? 1.8 : (serif ? -0.4 : 0)
    font.capitalization: kind === TextKind.Eyebrow ? Font.AllUppercase : Font.MixedCase
    lineHeight: flowing ? 1.45 : (serif ? 1.08 : 1.0)
    wrapMode: flowing || serif ? Text.Wrap : Text.NoWrap

    Accessible.role: Accessible.StaticText
    Accessible.name: spokenText
}

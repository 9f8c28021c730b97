import QtQuick
import Ritmora.Theme

// The program's text. Unlike a plain Text it is seen by screen readers: it is static text
// whose accessible name is what it shows (markup removed for styled text).
//
// kind: "display" (the largest title), "title" (a screen's title), "heading" (a panel's
// title), "eyebrow" (the small capitals above a title), "lead" (the paragraph under a title),
// "body" (the default), "label" (a control's label), "caption" (small muted notes), "mono"
// (codes, callsigns and key names).
Text {
    id: label

    property string kind: "body"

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

    readonly property bool serif: kind === "display" || kind === "title"
    readonly property bool flowing: kind === "lead" || kind === "body" || kind === "caption"

    textFormat: Text.PlainText
    color: {
        switch (kind) {
        case "eyebrow": return Theme.amber
        case "lead": return Theme.textMuted
        case "caption": return Theme.textMuted
        default: return Theme.text
        }
    }
    font.family: serif ? Theme.serif : (kind === "mono" ? Theme.mono : Theme.sans)
    font.pixelSize: Theme.textSize(kind)
    font.weight: {
        switch (kind) {
        case "display": return Font.Bold
        case "title": return Font.Bold
        case "heading": return Font.DemiBold
        case "eyebrow": return Font.DemiBold
        case "label": return Font.Medium
        case "mono": return Font.Medium
        default: return Font.Normal
        }
    }
    font.letterSpacing: kind === "eyebrow" ? 1.8 : (serif ? -0.4 : 0)
    font.capitalization: kind === "eyebrow" ? Font.AllUppercase : Font.MixedCase
    lineHeight: flowing ? 1.45 : (serif ? 1.08 : 1.0)
    wrapMode: flowing || serif ? Text.Wrap : Text.NoWrap

    Accessible.role: Accessible.StaticText
    Accessible.name: spokenText
}

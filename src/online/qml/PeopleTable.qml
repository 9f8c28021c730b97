pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Online

// Every callsign the service has seen, in the service's order (the latest access first): a dot
// lit while online, the version, the system, the first day and the last access.
Panel {
    id: table

    required property AdminViewModel vm
    readonly property var columns: [0.26, 0.16, 0.18, 0.16, 0.24]

    padding: 22
    spacing: 4

    Item {
        width: parent.width
        height: heading.implicitHeight + 10
        Accessible.ignored: true
        AppText { id: heading; kind: TextKind.Heading; font.pixelSize: 16; text: "Indicativos"; Accessible.ignored: true }
        AppText {
            anchors.left: heading.right
            anchors.leftMargin: 10
            anchors.baseline: heading.baseline
            kind: TextKind.Caption
            text: "por último acesso"
            Accessible.ignored: true
        }
    }

    AppText {
        visible: table.vm.people.length === 0
        kind: TextKind.Caption
        text: "Nenhum indicativo ainda."
    }

    Row {
        visible: table.vm.people.length > 0
        width: parent.width
        height: 28
        Repeater {
            model: ["Indicativo", "Versão", "Sistema", "Desde", "Último acesso"]
            delegate: AppText {
                required property string modelData
                required property int index
                width: table.width > 0 ? parent.width * table.columns[index] : 0
                kind: TextKind.Caption
                font.pixelSize: 12
                color: Theme.textFaint
                text: modelData
                Accessible.ignored: true
            }
        }
    }

    Repeater {
        model: table.vm.people
        delegate: Rectangle {
            id: line
            required property personRow modelData
            required property int index
            readonly property string last: modelData.online ? "online agora"
                                                            : table.vm.relativeTime(modelData.lastSeen, table.vm.now)
            width: parent.width
            height: 38
            radius: 8
            color: index % 2 === 0 ? Theme.alpha(Theme.white, 0.02) : "transparent"
            Accessible.role: Accessible.Row
            Accessible.name: (modelData.online ? "online, " : "") + modelData.callsign + modelData.installs
                             + ", versão " + modelData.version + ", " + modelData.system
                             + ", desde " + modelData.since + ", último acesso " + last

            Row {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                Item {
                    width: parent.width * table.columns[0]
                    height: 22
                    Rectangle {
                        id: dot
                        anchors.verticalCenter: parent.verticalCenter
                        x: 4
                        width: 8
                        height: 8
                        radius: 4
                        color: line.modelData.online ? Theme.success : Theme.glyphDim
                        Accessible.role: Accessible.StaticText
                        Accessible.name: line.modelData.online ? "online" : ""
                        Accessible.ignored: !line.modelData.online
                    }
                    // Plain text: the callsign comes from the service and is never read as markup.
                    Row {
                        anchors.left: dot.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            id: callsign
                            width: Math.min(implicitWidth, parent.width - installs.width)
                            kind: TextKind.Mono
                            font.pixelSize: 14
                            text: line.modelData.callsign
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }
                        AppText {
                            id: installs
                            visible: line.modelData.installs.length > 0
                            kind: TextKind.Mono
                            font.pixelSize: 14
                            color: Theme.textFaint
                            text: line.modelData.installs
                            Accessible.ignored: true
                        }
                    }
                }
                Repeater {
                    model: [line.modelData.version, line.modelData.system, line.modelData.since, line.last]
                    delegate: AppText {
                        required property string modelData
                        required property int index
                        width: line.width * table.columns[index + 1]
                        anchors.verticalCenter: parent?.verticalCenter
                        font.pixelSize: 13
                        kind: index === 0 ? TextKind.Mono : TextKind.Body
                        color: index === 3 && line.modelData.online ? Theme.success
                             : index === 3 ? Theme.textMuted : Theme.text
                        text: modelData
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}

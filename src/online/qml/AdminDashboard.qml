pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Online

// The maker's dashboard: after the key form, the service's live counters, the last 30 days,
// versions and systems in use, every callsign and the satisfaction answers. It refreshes every
// 30 s while shown; nothing of it is stored.
Item {
    id: screen

    required property OnlineServices online
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true

    implicitHeight: content.implicitHeight + 2 * Theme.pageMargin

    AdminViewModel {
        id: vm
        online: screen.online
        active: screen.shown
    }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(screen.width - 2 * Theme.pageMargin, Theme.contentMaxWidth))
        spacing: 28

        AdminKeyForm {
            width: parent.width
            visible: !vm.hasKey
            vm: vm
        }

        Column {
            width: parent.width
            spacing: 14
            visible: vm.hasKey

            ScreenHeader {
                width: parent.width
                eyebrow: "Administração"
                title: "Painel do Ritmora"
                AppButton {
                    text: "Atualizar"
                    look: ButtonLook.Secondary
                    iconName: "refresh"
                    onClicked: vm.refresh()
                }
                AppButton {
                    text: "Sair"
                    look: ButtonLook.Ghost
                    onClicked: vm.signOut()
                }
            }

            // The lead: live and when the figures were made, or why there are none yet.
            Row {
                width: parent.width
                spacing: 8
                Rectangle {
                    visible: vm.hasStats
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    color: vm.error.length > 0 ? Theme.textFaint : Theme.success
                    Accessible.ignored: true
                }
                AppText {
                    width: parent.width - 16
                    kind: TextKind.Lead
                    text: !vm.hasStats ? (vm.error.length > 0 ? vm.error : "Carregando estatísticas…")
                          : "Ao vivo · atualizado " + vm.relativeTime(vm.generatedAt, vm.now)
                            + (vm.error.length > 0 ? " · " + vm.error : "")
                }
            }
        }

        Row {
            id: counters
            visible: vm.hasKey && vm.hasStats
            width: parent.width
            spacing: 14
            Repeater {
                model: vm.kpis
                delegate: KpiCard {
                    required property kpiCard modelData
                    width: (counters.width - 4 * counters.spacing) / 5
                    height: counters.height
                    label: modelData.label
                    value: modelData.value
                    note: modelData.note
                    live: modelData.live
                }
            }
            height: {
                let tallest = 0
                for (let i = 0; i < children.length; ++i)
                    if (children[i] instanceof KpiCard)
                        tallest = Math.max(tallest, children[i].implicitHeight)
                return tallest
            }
        }

        Row {
            id: columns
            visible: vm.hasKey && vm.hasStats
            width: parent.width
            spacing: 20
            readonly property real sideWidth: Math.max(300, Math.round(width * 0.32))

            Column {
                id: main
                width: columns.width - columns.sideWidth - columns.spacing
                spacing: 20

                DailyChart {
                    width: parent.width
                    title: "Ativos por dia"
                    unit: "ativos"
                    ink: Theme.amber
                    figures: vm.activeChart
                }
                Row {
                    width: parent.width
                    spacing: 20
                    DailyChart {
                        width: (main.width - 20) / 2
                        title: "Novas instalações"
                        unit: "novas"
                        ink: Theme.dit
                        figures: vm.newChart
                    }
                    DailyChart {
                        width: (main.width - 20) / 2
                        title: "Downloads no site"
                        unit: "downloads"
                        ink: Theme.violet
                        figures: vm.downloadsChart
                    }
                }
                Row {
                    id: lists
                    width: parent.width
                    spacing: 20
                    readonly property real listWidth: (width - 2 * spacing) / 3
                    BarList {
                        width: lists.listWidth
                        title: "Versões em uso"
                        items: vm.versions
                        emptyText: "Sem dados ainda."
                    }
                    BarList {
                        width: lists.listWidth
                        title: "Sistemas"
                        items: vm.systems
                        emptyText: "Sem dados ainda."
                        ink: Theme.dit
                    }
                    BarList {
                        width: lists.listWidth
                        title: "Downloads"
                        items: vm.downloads
                        emptyText: "Nenhum download contado ainda."
                        ink: Theme.violet
                    }
                }
                PeopleTable {
                    width: parent.width
                    vm: vm
                }
            }

            NpsPanel {
                width: columns.sideWidth
                vm: vm
            }
        }
    }
}

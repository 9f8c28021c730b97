import QtQuick
import Ritmora.Controls
import Ritmora.Audio
import Ritmora.State
import Ritmora.Setup

// The settings' sound panel: the tone, the volume as a whole percentage, and a test.
Panel {
    id: panel

    required property LearnerStateBridge learner
    required property SettingsViewModel viewModel
    required property TextPlayer player

    title: "Som"
    spacing: 26

    Slider {
        objectName: "toneSlider"
        width: parent.width
        label: "Tom"
        from: panel.viewModel.rangeOf("toneHz").from
        to: panel.viewModel.rangeOf("toneHz").to
        stepSize: panel.viewModel.rangeOf("toneHz").step
        unit: "Hz"
        value: panel.learner.settings.toneHz
        onMoved: (value) => panel.learner.settings.toneHz = value
    }

    Slider {
        objectName: "volumeSlider"
        width: parent.width
        label: "Volume"
        from: panel.viewModel.volumeRange.from
        to: panel.viewModel.volumeRange.to
        stepSize: panel.viewModel.volumeRange.step
        unit: "%"
        value: panel.viewModel.volumePercent
        onMoved: (value) => panel.viewModel.volumePercent = value
    }

    Row {
        spacing: 14

        AppButton {
            objectName: "testSoundButton"
            look: ButtonLook.Secondary
            text: "Testar som"
            iconName: "sound"
            onClicked: panel.player.play("PARIS")
        }
        ListeningBars {
            anchors.verticalCenter: parent.verticalCenter
            visible: panel.player.playing
            on: panel.player.playing
        }
    }
}

import QtQuick
import Ritmora.Controls
import Ritmora.State
import Ritmora.Setup

// The settings' speed panel: the keyer, the two listening speeds (the effective one never
// above the character speed) and the gaps that close a keyed letter and word.
Panel {
    id: panel

    required property LearnerStateBridge learner
    required property SettingsViewModel viewModel

    readonly property LearnerSettings settings: learner.settings

    title: "Velocidade"
    spacing: 26

    Slider {
        objectName: "keyerSlider"
        width: parent.width
        label: "Keyer (sua transmissão)"
        from: panel.viewModel.rangeOf("keyerWpm").from
        to: panel.viewModel.rangeOf("keyerWpm").to
        stepSize: panel.viewModel.rangeOf("keyerWpm").step
        unit: "PPM"
        value: panel.settings.keyerWpm
        onMoved: (value) => panel.settings.keyerWpm = value
    }

    // A lower character speed brings the effective speed down with it, in the same change.
    Slider {
        objectName: "listenSlider"
        width: parent.width
        label: "Caracteres ao ouvir"
        from: panel.viewModel.rangeOf("listenWpm").from
        to: panel.viewModel.rangeOf("listenWpm").to
        stepSize: panel.viewModel.rangeOf("listenWpm").step
        unit: "PPM"
        hint: "Aprenda cada letra já em velocidade real (15–20 PPM) para ouvir o som inteiro, não pontos contados."
        value: panel.settings.listenWpm
        onMoved: (value) => panel.settings.listenWpm = value
    }

    Slider {
        objectName: "effectiveSlider"
        width: parent.width
        label: "Velocidade efetiva (Farnsworth)"
        from: panel.viewModel.effectiveRange.from
        to: panel.viewModel.effectiveRange.to
        stepSize: panel.viewModel.effectiveRange.step
        unit: "PPM"
        hint: "Espaços maiores entre letras e palavras dão tempo de pensar. Igual à de caracteres desliga o Farnsworth."
        value: panel.settings.effectiveWpm
        onMoved: (value) => panel.settings.effectiveWpm = value
    }

    Slider {
        objectName: "charGapSlider"
        width: parent.width
        label: "Espaço que fecha uma letra"
        from: panel.viewModel.rangeOf("charGapUnits").from
        to: panel.viewModel.rangeOf("charGapUnits").to
        stepSize: panel.viewModel.rangeOf("charGapUnits").step
        unit: "pontos"
        format: (value) => panel.viewModel.charGapText(value)
        hint: "Ao decodificar seu manipulado. Padrão 2,00, que perdoa o espaçamento curto de iniciante; 3,00 é o espaço exato do código."
        value: panel.settings.charGapUnits
        onMoved: (value) => panel.settings.charGapUnits = value
    }

    Slider {
        objectName: "wordGapSlider"
        width: parent.width
        label: "Espaço que fecha uma palavra"
        from: panel.viewModel.rangeOf("wordGapUnits").from
        to: panel.viewModel.rangeOf("wordGapUnits").to
        stepSize: panel.viewModel.rangeOf("wordGapUnits").step
        unit: "pontos"
        format: (value) => panel.viewModel.wordGapText(value)
        value: panel.settings.wordGapUnits
        onMoved: (value) => panel.settings.wordGapUnits = value
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Ritmora.Audio
import Ritmora.AudioTest

Item {
    NullAudio {
        id: audio
    }

    Component {
        id: playerComponent
        TextPlayer {
            engine: audio.engine
        }
    }

    SignalSpy {
        id: lampSpy
        target: audio.engine
        signalName: "toneLampChanged"
    }

    TestCase {
        name: "TextPlayer"

        function test_play_shows_playing_and_marks() {
            const player = createTemporaryObject(playerComponent, parent)
            verify(player)
            compare(player.playing, false)
            compare(player.mark, -1)
            const marks = []
            player.markChanged.connect(() => marks.push(player.mark))
            lampSpy.clear()
            player.play("E T", 60)
            compare(player.playing, true)
            compare(audio.engine.running, true)
            tryCompare(player, "playing", false)
            compare(player.mark, -1)
            compare(marks, [0, 2, -1])
            verify(lampSpy.count >= 4)
            compare(audio.engine.toneLamp, false)
        }

        // The text lasts over 10 s, twice the longest wait here: only the stop can end it.
        function test_stop_ends_the_play() {
            const player = createTemporaryObject(playerComponent, parent)
            player.play("PARIS PARIS PARIS")
            tryCompare(player, "mark", 0)
            player.stop()
            tryCompare(player, "playing", false)
            compare(player.mark, -1)
        }
    }
}

#pragma once
// The program writes no log, but the sound libraries under PortAudio print their own
// complaints (on Linux: ALSA about missing cards, JACK about a server that is not running).
// This turns those messages off. Platform-specific; a no-op where there is nothing to hush.

namespace ritmora::audio {

// Interface thread, before PortAudio initialises.
void silenceSoundLibraryMessages();

} // namespace ritmora::audio

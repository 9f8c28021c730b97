/*
 * Swaps the process-wide message handlers of ALSA and JACK for functions that do nothing, each
 * only when its build macro is defined.
 */
#include "audio/device/sound_library_messages.h"

#if defined(RITMORA_HAVE_ALSA)
#include <alsa/asoundlib.h>
#endif
#if defined(RITMORA_HAVE_JACK)
#include <jack/jack.h>
#endif

namespace ritmora::audio {

namespace {
#if defined(RITMORA_HAVE_ALSA)
void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif
#if defined(RITMORA_HAVE_JACK)
void ignoreJack(const char*) {}
#endif
} // namespace

void silenceSoundLibraryMessages() {
#if defined(RITMORA_HAVE_ALSA)
    snd_lib_error_set_handler(&ignoreAlsa);
#endif
#if defined(RITMORA_HAVE_JACK)
    // JACK reports errors and information through separate callbacks, so both are replaced.
    jack_set_error_function(&ignoreJack);
    jack_set_info_function(&ignoreJack);
#endif
}

} // namespace ritmora::audio

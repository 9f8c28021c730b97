/*
 * Copies the learner's band settings into a setup for the renderer and adds the second station's
 * segments only when both the band and the interference are on.
 */
#include "practice/copying_band.h"

namespace ritmora::practice {

audio::BandSetup copyingBand(const state::Settings& settings) {
    audio::BandSetup band;
    band.conditions.on = settings.bandOn;
    band.conditions.noise = true;
    band.conditions.snrDb = settings.bandSnrDb;
    band.conditions.noiseBandHz = 500; // as through a receiver's CW filter
    band.conditions.qsbDepth = settings.bandQsbDepth;
    band.conditions.qsbPeriodSeconds = settings.bandQsbPeriod;
    band.conditions.chirpHz = settings.bandChirp ? audio::slightChirpHz : 0;
    if (settings.bandOn && settings.bandQrm) {
        // Listening at 20 wpm gives a second station at 17 wpm.
        const double wpm = settings.listenWpm * 0.85;
        band.interference = morse::buildSegments(qrmText, wpm, wpm);
    }
    return band;
}

} // namespace ritmora::practice

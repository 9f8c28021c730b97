// MP3 through LAME: mono, VBR at quality 5, at the render's own rate, with LAME's faster
// algorithms (quality 7: no full noise-shaping search) and a low-pass at 5 kHz (or three times
// the tone, when higher): a keyed tone has nothing above a few times its pitch, and the
// encoder then quantizes only the bands below. At 48000 Hz nearly every frame takes the
// format's least bitrate, 32 kbit/s, as at the defaults; the encoding is about a tenth faster.
//
// On a file that can be written over, the stream starts with LAME's info frame, filled in at
// the end: it gives players the exact length and lets decoders drop the encoder's delay and
// padding, so the decoded sound starts on the rendered first sample. A FIFO or a device gets
// the frames alone.

#include "audio/cw_export/codec_encoders.h"
#include "audio/cw_export/output_file.h"

#include <algorithm>
#include <lame/lame.h>
#include <vector>

namespace ritmora::audio {

namespace {

class Mp3Encoder final : public AudioEncoder {
public:
    Mp3Encoder(lame_t lame, OutputFile& out, bool infoFrame)
        : lame_(lame)
        , out_(out)
        , infoFrame_(infoFrame) {}
    ~Mp3Encoder() override { lame_close(lame_); }
    Mp3Encoder(const Mp3Encoder&) = delete;
    Mp3Encoder& operator=(const Mp3Encoder&) = delete;

    bool add(std::span<const float> samples) override {
        if (error_)
            return false;
        // LAME's own bound on what one call can give.
        bytes_.resize(samples.size() * 5 / 4 + 7200);
        const int n =
            lame_encode_buffer_ieee_float(lame_, samples.data(), samples.data(),
                                          int(samples.size()), bytes_.data(), int(bytes_.size()));
        return written(n);
    }

    bool finish() override {
        if (error_)
            return false;
        bytes_.resize(7200);
        if (!written(lame_encode_flush(lame_, bytes_.data(), int(bytes_.size()))))
            return false;
        if (!infoFrame_)
            return true;
        const std::size_t size = lame_get_lametag_frame(lame_, bytes_.data(), bytes_.size());
        if (size == 0 || size > bytes_.size())
            return failed("the MP3 encoder gave no info frame");
        // No ID3 tag is written, so the info frame is the file's first frame.
        return out_.writeAt(0, {bytes_.data(), size});
    }

private:
    bool written(int n) {
        if (n < 0)
            return failed("the MP3 encoder failed (" + std::to_string(n) + ")");
        return out_.write({bytes_.data(), std::size_t(n)});
    }
    bool failed(std::string line) {
        error_ = std::move(line);
        return false;
    }

    lame_t lame_;
    OutputFile& out_;
    bool infoFrame_;
    std::vector<unsigned char> bytes_;
};

} // namespace

std::variant<std::unique_ptr<AudioEncoder>, std::string>
createMp3Encoder(int sampleRate, double toneHz, OutputFile& out) {
    lame_t lame = lame_init();
    if (!lame)
        return std::string("the MP3 encoder could not start");
    const bool infoFrame = out.rewritable();
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_quality(lame, 5);
    lame_set_quality(lame, 7);
    if (const double lowpass = std::max(5000.0, 3 * toneHz); lowpass < sampleRate / 2.0)
        lame_set_lowpassfreq(lame, int(lowpass));
    lame_set_write_id3tag_automatic(lame, 0);
    lame_set_bWriteVbrTag(lame, infoFrame ? 1 : 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return "the MP3 encoder refused " + std::to_string(sampleRate) + " Hz";
    }
    return std::make_unique<Mp3Encoder>(lame, out, infoFrame);
}

} // namespace ritmora::audio

// Opus in Ogg through libopusenc: mono, 32 kbit/s VBR tuned for music (the tone is a pure
// sine, which the transform coder keeps cleaner than the speech coder). The header's pre-skip
// and the last page's position let decoders give back exactly the rendered length. Rates Opus
// does not run at are resampled to 48000 Hz by libopusenc, and the header keeps the original.

#include "audio/cw_export/codec_encoders.h"
#include "audio/cw_export/output_file.h"

#include <opus/opusenc.h>

namespace ritmora::audio {

namespace {

class OpusEncoder final : public AudioEncoder {
public:
    OpusEncoder() = default;
    ~OpusEncoder() override {
        if (encoder_)
            ope_encoder_destroy(encoder_);
    }
    OpusEncoder(const OpusEncoder&) = delete;
    OpusEncoder& operator=(const OpusEncoder&) = delete;

    // libopusenc hands over each page as it completes; a failed write stops it.
    static int writePage(void* self, const unsigned char* data, opus_int32 size) {
        auto& out = *static_cast<OpusEncoder*>(self)->out_;
        return out.write({data, std::size_t(size)}) ? 0 : 1;
    }
    static int close(void*) { return 0; }

    bool add(std::span<const float> samples) override {
        return !error_ &&
               check(ope_encoder_write_float(encoder_, samples.data(), int(samples.size())));
    }
    bool finish() override { return !error_ && check(ope_encoder_drain(encoder_)); }

    bool check(int status) {
        if (status == OPE_OK)
            return true;
        if (!out_->error())
            error_ = std::string("the Opus encoder failed: ") + ope_strerror(status);
        return false;
    }

    OggOpusEnc* encoder_ = nullptr;
    OutputFile* out_ = nullptr;
};

} // namespace

std::variant<std::unique_ptr<AudioEncoder>, std::string> createOpusEncoder(int sampleRate,
                                                                           OutputFile& out) {
    auto encoder = std::make_unique<OpusEncoder>();
    encoder->out_ = &out;
    OggOpusComments* comments = ope_comments_create();
    if (!comments)
        return std::string("the Opus encoder could not start");
    ope_comments_add(comments, "ENCODER", "ritmora-cw");
    const OpusEncCallbacks callbacks{&OpusEncoder::writePage, &OpusEncoder::close};
    int error = OPE_OK;
    encoder->encoder_ =
        ope_encoder_create_callbacks(&callbacks, encoder.get(), comments, sampleRate, 1, 0, &error);
    ope_comments_destroy(comments);
    if (!encoder->encoder_)
        return std::string("the Opus encoder could not start: ") + ope_strerror(error);
    if (ope_encoder_ctl(encoder->encoder_, OPUS_SET_BITRATE(32000)) != OPE_OK ||
        ope_encoder_ctl(encoder->encoder_, OPUS_SET_VBR(1)) != OPE_OK ||
        ope_encoder_ctl(encoder->encoder_, OPUS_SET_SIGNAL(OPUS_SIGNAL_MUSIC)) != OPE_OK)
        return std::string("the Opus encoder refused its settings");
    return encoder;
}

} // namespace ritmora::audio

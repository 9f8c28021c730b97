// Ogg Vorbis through libvorbis: mono, VBR at quality 0.4, at the render's own rate. From 0.4
// up libvorbis's setups take a cheaper analysis: on keyed prose at 48000 Hz it encodes about a
// sixth faster than at 0.3, and the file comes out a little smaller. The last page's position gives
// decoders exactly the rendered length.

#include "audio/cw_export/codec_encoders.h"
#include "audio/cw_export/output_file.h"

#include <algorithm>
#include <random>
#include <vorbis/vorbisenc.h>

namespace ritmora::audio {

namespace {

constexpr float quality = 0.4f;

// Samples pass from the analysis state to blocks, packets, pages and then the file. start() must
// have succeeded before add() or finish() is called, because both work on states that it
// initialises.
class VorbisEncoder final : public AudioEncoder {
public:
    explicit VorbisEncoder(OutputFile& out)
        : out_(out) {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~VorbisEncoder() override {
        // A rate refused in start() leaves the analysis, block and stream states uninitialised, so
        // they are cleared only once it got past that point. The info goes last because the
        // analysis state refers to it.
        if (started_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // The three header packets, on pages of their own as the format asks.
    bool start(int sampleRate) {
        if (vorbis_encode_init_vbr(&info_, 1, sampleRate, quality) != 0)
            return false;
        vorbis_comment_add_tag(&comment_, "ENCODER", "ritmora-cw");
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // The serial number identifies this stream within an Ogg file. The mask keeps 31 bits, so
        // the int is never negative.
        ogg_stream_init(&stream_, int(std::random_device{}() & 0x7FFFFFFF));
        started_ = true;
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        // Flushing forces out pages that are not yet full, so the first audio packet starts on a
        // fresh page.
        while (ogg_stream_flush(&stream_, &page) != 0)
            if (!writePage(page))
                return false;
        return true;
    }

    bool add(std::span<const float> samples) override {
        // An empty block must not reach vorbis_analysis_wrote, where a count of 0 ends the stream.
        if (samples.empty())
            return !out_.error();
        // The buffer belongs to libvorbis, and with one channel only buffer[0] exists.
        float** buffer = vorbis_analysis_buffer(&dsp_, int(samples.size()));
        std::copy(samples.begin(), samples.end(), buffer[0]);
        vorbis_analysis_wrote(&dsp_, int(samples.size()));
        return drain();
    }
    bool finish() override {
        vorbis_analysis_wrote(&dsp_, 0); // the end of the stream
        if (!drain())
            return false;
        ogg_page page;
        // Writes any packets that drain() left waiting in an unfilled page.
        while (ogg_stream_flush(&stream_, &page) != 0)
            if (!writePage(page))
                return false;
        return true;
    }

private:
    bool writePage(const ogg_page& page) {
        // The header must come before its body; if writing it fails, the body is not attempted.
        return out_.write({page.header, std::size_t(page.header_len)}) &&
               out_.write({page.body, std::size_t(page.body_len)});
    }

    // Encodes every block the analysis has ready and writes each page as it fills.
    bool drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is asked for here: the block goes through the bitrate manager, which hands
            // out the finished packets below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0)
                    if (!writePage(page))
                        return false;
            }
        }
        // Often no page fills during a call, so the file's own error state is reported rather than
        // the result of a write.
        return !out_.error();
    }

    OutputFile& out_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    bool started_ = false;
};

} // namespace

// Tries the setup on a throwaway info with the channel count and quality that start() uses, so
// both give the same answer for a rate.
bool vorbisTakesRate(int sampleRate) {
    vorbis_info info;
    vorbis_info_init(&info);
    const bool takes = vorbis_encode_init_vbr(&info, 1, sampleRate, quality) == 0;
    vorbis_info_clear(&info);
    return takes;
}

std::variant<std::unique_ptr<AudioEncoder>, std::string> createVorbisEncoder(int sampleRate,
                                                                             OutputFile& out) {
    auto encoder = std::make_unique<VorbisEncoder>(out);
    // A failed start is either a write error or a refused rate. The file's error takes precedence,
    // and the rate is blamed only when there is none.
    if (!encoder->start(sampleRate))
        return out.error() ? *out.error()
                           : "the Vorbis encoder refused " + std::to_string(sampleRate) + " Hz";
    return encoder;
}

} // namespace ritmora::audio

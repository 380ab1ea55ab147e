/*
 * Reads a whole video with FFmpeg and plays it from memory. The constructor opens the container,
 * sorts its packets into a video and a sound track, decodes all the sound and the first picture,
 * and then lets the container go. Afterwards advanceTo decodes pictures as time moves on, and
 * copyPicture scales the latest one into a bitmap. One picture is decoded ahead, because its time
 * tells whether it is due.
 */
#include "engine/services/film.hpp"

#include <deque>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/services/web_link.hpp"

namespace rw {
namespace {

constexpr std::size_t kLargestFilm = 256u << 20;    // Bytes; also what ends a stream that has no end.
constexpr const char* kNetworkTimeout = "10000000"; // µs

template <class T, void (*release)(T**)>
struct Releaser {
    // FFmpeg's release functions want the address of a pointer, so they get that of the parameter.
    void operator()(T* value) const { release(&value); }
};
template <class T, void (*release)(T**)>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

using Container = Owned<AVFormatContext, avformat_close_input>;
using Decoder = Owned<AVCodecContext, avcodec_free_context>;
using Packet = Owned<AVPacket, av_packet_free>;
using Frame = Owned<AVFrame, av_frame_free>;
using Resampler = Owned<SwrContext, swr_free>;

int check(int result) {
    if (result >= 0)
        return result;
    char text[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, text, sizeof text);
    throw FilmError(text);
}

// FFmpeg calls this during blocking operations; a non-zero answer makes them give up.
int isAbandoned(void* flag) {
    return static_cast<const std::atomic<bool>*>(flag)->load();
}

Container openContainer(const std::string& location, const std::atomic<bool>& abandoned) {
    av_log_set_level(AV_LOG_QUIET);
    const bool remote = isWebLink(location);
    // What comes from the network must not be able to refer to a local file.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", remote ? "http,https,tcp,tls" : "file", 0);
    av_dict_set(&options, "rw_timeout", kNetworkTimeout, 0);
    av_dict_set(&options, "tls_verify", "1", 0);

    AVFormatContext* context = avformat_alloc_context();
    // Set before opening, so that connecting can be cut short too. The flag is only read, and must
    // outlive the container.
    context->interrupt_callback = {isAbandoned, const_cast<std::atomic<bool>*>(&abandoned)};
    // The "file:" prefix keeps a colon in a file name from being read as a protocol. On failure
    // the call frees the context itself, so `container` takes ownership only after the check.
    const int result =
        avformat_open_input(&context, (remote ? location : "file:" + location).c_str(), nullptr, &options);
    // Freed before the check, which may throw.
    av_dict_free(&options);
    check(result);
    Container container(context);
    check(avformat_find_stream_info(context, nullptr));
    return container;
}

Decoder openDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec)
        check(AVERROR_DECODER_NOT_FOUND);
    Decoder decoder(avcodec_alloc_context3(codec));
    // Copies the stream's parameters, so the decoder can outlive the container.
    check(avcodec_parameters_to_context(decoder.get(), stream.codecpar));
    check(avcodec_open2(decoder.get(), codec, nullptr));
    return decoder;
}

/// The packets of one stream and their decoder.
struct Track {
    Decoder decoder;
    std::deque<Packet> packets;

    /// False at the end. A damaged packet is skipped.
    bool decodeNext(AVFrame& frame) {
        for (;;) {
            // One frame may need several packets, and one packet may release several frames, so
            // output is taken before more goes in.
            const int result = avcodec_receive_frame(decoder.get(), &frame);
            if (result >= 0)
                return true;
            if (result == AVERROR_EOF)
                return false;
            if (!packets.empty()) {
                avcodec_send_packet(decoder.get(), packets.front().get());
                packets.pop_front();
            } else if (avcodec_send_packet(decoder.get(), nullptr) < 0) {
                // The null packet asks the decoder for the frames it still holds. If even that is
                // refused, nothing more will come.
                return false;
            }
        }
    }
};

AudioClipPtr decodeSound(Track& track) {
    const Resampler resampler(swr_alloc());
    const Frame decoded(av_frame_alloc()), mono(av_frame_alloc());
    std::vector<float> samples;
    while (track.decodeNext(*decoded)) {
        // Unreferencing also clears the format, so the wanted layout, sample format and rate are
        // set again for each frame. The resampler configures itself from the first pair.
        av_frame_unref(mono.get());
        av_channel_layout_default(&mono->ch_layout, 1);
        mono->format = AV_SAMPLE_FMT_FLT;
        mono->sample_rate = AudioClip::kDefaultSampleRate;
        if (swr_convert_frame(resampler.get(), mono.get(), decoded.get()) < 0)
            break;
        const auto* first = reinterpret_cast<const float*>(mono->data[0]);
        samples.insert(samples.end(), first, first + mono->nb_samples);
    }
    return samples.empty() ? nullptr : std::make_shared<AudioClip>(std::move(samples), AudioClip::kDefaultSampleRate);
}

} // namespace

struct Film::State {
    Track video;
    AudioClipPtr sound;
    Int2 size{0, 0};
    double secondsPerTick = 0;
    std::int64_t firstTick = 0, lastTick = 0;
    // `shown` is the latest picture reached, `coming` the next one, valid while hasComing is true.
    Frame shown{av_frame_alloc()}, coming{av_frame_alloc()};
    bool hasComing = false;
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler{nullptr, sws_freeContext};

    float secondsAt(std::int64_t tick) const { return float(double(tick - firstTick) * secondsPerTick); }
};

Film::Film(const std::string& location, const std::atomic<bool>& abandoned) : state_(std::make_unique<State>()) {
    State& s = *state_;
    const Container container = openContainer(location, abandoned);
    const int videoIndex = check(av_find_best_stream(container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0));
    // Unchecked, because sound is optional: a negative index matches no packet.
    const int soundIndex = av_find_best_stream(container.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    s.video.decoder = openDecoder(*container->streams[videoIndex]);
    s.secondsPerTick = av_q2d(container->streams[videoIndex]->time_base);

    Track sound;
    for (std::size_t bytes = 0;;) {
        Packet packet(av_packet_alloc());
        const int result = av_read_frame(container.get(), packet.get());
        if (result == AVERROR_EOF)
            break;
        check(result);
        // Counts the packets of every stream, also those that are dropped below.
        if ((bytes += std::size_t(packet->size)) > kLargestFilm)
            throw FilmError("too large");
        if (packet->stream_index == videoIndex) {
            // Packets come in decoding order, so the last one read need not be the last one shown.
            s.lastTick = std::max(s.lastTick, packet->pts + packet->duration);
            s.video.packets.push_back(std::move(packet));
        } else if (packet->stream_index == soundIndex) {
            sound.packets.push_back(std::move(packet));
        }
    }
    // A transfer that broke off also ends like a file does.
    if (container->pb)
        check(container->pb->error);

    s.hasComing = s.video.decodeNext(*s.coming);
    if (!s.hasComing)
        throw FilmError("no picture in it");
    s.size = {s.coming->width, s.coming->height};
    // A missing timestamp is a large negative number, which becomes 0 here.
    s.firstTick = std::max<std::int64_t>(s.coming->best_effort_timestamp, 0);
    if (soundIndex >= 0) {
        sound.decoder = openDecoder(*container->streams[soundIndex]);
        s.sound = decodeSound(sound);
    }
}

Film::~Film() = default;

Int2 Film::size() const {
    return state_->size;
}

float Film::length() const {
    return state_->secondsAt(state_->lastTick);
}

AudioClipPtr Film::soundtrack() const {
    return state_->sound;
}

bool Film::advanceTo(float seconds) {
    State& s = *state_;
    bool advanced = false;
    // With ticks of 1 ms and a first tick of 40, a picture at tick 120 is due at 0.08 s. An
    // earlier time than before changes nothing.
    while (s.hasComing && s.secondsAt(std::max(s.coming->best_effort_timestamp, s.firstTick)) <= seconds) {
        // The old picture's frame becomes the buffer for the next decoding. After the last
        // picture, `shown` stays.
        std::swap(s.shown, s.coming);
        s.hasComing = s.video.decodeNext(*s.coming);
        advanced = true;
    }
    return advanced;
}

void Film::copyPicture(Bitmap& target) {
    State& s = *state_;
    const AVFrame& frame = *s.shown;
    // Gives back the same context if sizes and formats are unchanged, and otherwise frees it and
    // makes another, so ownership is released first.
    s.scaler.reset(sws_getCachedContext(s.scaler.release(), frame.width, frame.height, AVPixelFormat(frame.format),
                                        target.size.x, target.size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                        nullptr));
    if (!s.scaler)
        return;
    // The scaler writes whole vector registers, past the end of a row whose width does not fill the last one.
    constexpr std::size_t kOverrun = 16;
    const std::size_t pixels = target.pixels.size();
    target.pixels.resize(pixels + kOverrun);
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(target.pixels.data())};
    const int strides[4] = {target.size.x * int(sizeof(Bitmap::Pixel))};
    sws_scale(s.scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    target.pixels.resize(pixels);
}

} // namespace rw

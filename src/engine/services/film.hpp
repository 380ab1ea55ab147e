#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/bitmap.hpp"

namespace rw {

class FilmError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A short video, held in memory still compressed, so that playing it never waits for a disk or a network.
class Film {
public:
    /// Reads all of a file or an http(s) link, which may take long; `abandoned` cuts that short. Throws a FilmError.
    Film(const std::string& location, const std::atomic<bool>& abandoned);
    ~Film();

    Int2 size() const;               ///< px
    float length() const;            ///< s
    AudioClipPtr soundtrack() const; ///< Null for a silent film.

    /// Decodes on to that moment. True if that reached a new picture.
    bool advanceTo(float seconds);
    /// Writes the latest picture.
    void copyPicture(Bitmap& target);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace rw

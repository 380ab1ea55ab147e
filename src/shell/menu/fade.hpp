#pragma once

#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

/// Takes an image's opacity through timed keys, in real time, from the start whenever it is enabled.
class Fade final : public Script {
public:
    struct Key {
        float time; ///< s
        float alpha;
    };

    Ref<ui::Image> image;
    std::vector<Key> keys; ///< By rising time; the last holds.

    void onEnable() override;
    void onFrame() override;

private:
    void apply();

    float elapsed_ = 0; ///< s
};

} // namespace rw

#pragma once

namespace rw {

/// Where the gear lever stands. The numbers are the values of its slider.
enum class Lever : int { P = 0, R = 1, N = 2, D = 3 };

constexpr char letterOf(Lever lever) {
    return "PRND"[static_cast<int>(lever)];
}

} // namespace rw

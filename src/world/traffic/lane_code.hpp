#pragma once

namespace rw {

/// What a lane is for. Stop walls open by it, and a traffic car signals by it.
enum class LaneCode {
    None = 0,
    SideLeft = 31, ///< The side street of a four-way junction, whose lanes all go together.
    SideStraight = 32,
    SideRight = 33,
    Left = 41,
    Straight = 42,
    OuterStraight = 43,
    Right = 44,
};

constexpr bool turnsLeft(LaneCode code) {
    return code == LaneCode::SideLeft || code == LaneCode::Left;
}
constexpr bool turnsRight(LaneCode code) {
    return code == LaneCode::SideRight || code == LaneCode::Right;
}

} // namespace rw

#pragma once

#include "common/pref_keys.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// A button of the window in which the player chooses where free driving starts.
class FreePosition final : public Script {
public:
    int FreePosNum = 0; ///< Index into the city's start points.
    Ref<Object> FreePosWin;

    void FreePo() { prefs().setInt(pref::FreePosition, FreePosNum); }
    void FreeWinClose() { FreePosWin->hide(); }
};

} // namespace rw

#pragma once

#include "cockpit/indicator.hpp"
#include "engine/scene/script.hpp"
#include "vehicle/parts/boost.hpp"

namespace rw {

/// One class of the family of nitro buttons.
struct NitroKind {
    enum class Action {
        Hold,        ///< On between NitroChkUp and NitroChkDown.
        Toggle,      ///< NitroChk flips it.
        WhileEnabled ///< On for as long as the script runs.
    };

    std::string_view className;
    Action action = Action::Hold;
    Boost boost{}; ///< The showroom's classes have none.
};

/// Throws for an unknown name.
const NitroKind& nitroKind(std::string_view className);

class NitroButton final : public Script {
public:
    explicit NitroButton(const NitroKind& kind) : kind_(kind) {}

    BoostTarget boosted;
    Indicator picture; ///< Optional.

    void NitroChkUp() { set(true); }
    void NitroChkDown() { set(false); }
    void NitroChk() { set(!Nchk); }

    std::string className() const override { return std::string(kind_.className); }
    void onEnable() override;
    void onDisable() override;

private:
    void set(bool on);

    const NitroKind& kind_;
    bool Nchk = false; ///< Nitro is on.
};

} // namespace rw

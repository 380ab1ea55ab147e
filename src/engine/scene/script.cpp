/*
 * Forwards a script's requests for delayed calls and routines to its scene's scheduler, with the
 * script itself as owner, so equal names in two scripts do not meet. A one-off call passes no
 * interval, a repeated one does.
 */
#include "engine/scene/script.hpp"

#include "engine/scene/scheduler.hpp"
#include "engine/services/localisation.hpp"

namespace rw {

void Script::after(float delay, std::string_view name, std::function<void()> call) {
    scene().scheduler().addCall(*this, name, delay, {}, std::move(call));
}

void Script::every(float firstDelay, float interval, std::string_view name, std::function<void()> call) {
    scene().scheduler().addCall(*this, name, firstDelay, interval, std::move(call));
}

void Script::cancelCalls(std::string_view name) {
    scene().scheduler().cancelCalls(*this, name);
}

void Script::cancelAllCalls() {
    // An unset filter matches every name; an empty string would match only tasks whose name is
    // empty.
    scene().scheduler().cancelCalls(*this, {});
}

bool Script::isCallPending(std::string_view name) const {
    return scene().scheduler().isCallPending(*this, name);
}

void Script::startRoutine(Routine routine, std::string_view name) {
    scene().scheduler().startRoutine(*this, name, std::move(routine));
}

void Script::stopRoutines(std::string_view name) {
    scene().scheduler().stopRoutines(*this, name);
}

void Script::stopAllRoutines() {
    scene().scheduler().stopRoutines(*this, {});
}

const std::string& Script::translate(std::string_view term) const {
    return game().localisation().translate(term);
}

} // namespace rw

// The scenes of the front end.
#pragma once

#include "engine/scene/game.hpp"

namespace rw::content {

SceneBuild buildIntro(Scene& scene);
SceneBuild buildMenu(Scene& scene);
SceneBuild buildSettings(Scene& scene);
SceneBuild buildRewardVideo(Scene& scene);

// These four lead on at once.
SceneBuild buildLoadingFunctionTest(Scene& scene);
SceneBuild buildLoadingCity(Scene& scene);
SceneBuild buildLoadingParking(Scene& scene);
SceneBuild buildLoadingPlayground(Scene& scene);
// These two offer a choice.
SceneBuild buildLoadingRaceTrack(Scene& scene);
SceneBuild buildLoadingNewCity(Scene& scene);

} // namespace rw::content

#pragma once
// The build's features, in start order: the one list that the app's scene,
// start-up, the event flows, the lose-progress row, the win popup and the
// ways out of a level walk.
// The features live as long as the program.

#include <vector>

#include "game/features/feature.hpp"

namespace Velmora::App {

const std::vector<Features::Feature*>& FeatureList();

// The feature that answers for the entries of that type in the flow of that
// moment; none when no feature of the build does, or when the one that does
// is off (its start failed, or it is not active for the player now), so its
// entry completes at once.
Features::Feature* FlowEntryOwner(Features::FlowMoment moment, EventFlow::EventFlowType type);

// Every feature's cost of leaving a level the player has not won, in order.
void PayForLevelExit();
// The first feature that refuses a level start now; none when all allow it.
Features::Feature* LevelStartRefuser();

// Connects what one feature tells another (an opened piggy bank counts in
// the profile's statistics); once per program.
void ConnectFeatures();

// Creates every feature's managers for a new build of "GamePlay"; every
// feature is on again.
void CreateFeatureManagers(Features::FeatureSetup& setup);

// Awaits the start of every feature whose start-up step is `step`, in order.
// A start that throws is logged with the feature's name and the feature is
// left off for the run: the walks above pass it over, and start-up goes on.
engine::Task<void> StartFeatures(Features::BootStep step);

// Whether the feature started (or has not been started yet) in this build.
bool IsFeatureOn(const Features::Feature& feature);

}  // namespace Velmora::App

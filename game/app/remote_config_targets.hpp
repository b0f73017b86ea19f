#pragma once
// Where the remote values land: every configuration the start-up's remote
// loader overwrites, registered under its remote key as the one shared
// instance its readers load too: the app's own here, the features' by each
// feature of the list. The authored configs are held by the loader
// for the run; the configs held by key are loaded by the loader's start and
// held until the start-up releases its handles.

class QDRemoteConfig;

namespace Velmora::App {

void SetRemoteConfigTargets(QDRemoteConfig& loader);

}  // namespace Velmora::App

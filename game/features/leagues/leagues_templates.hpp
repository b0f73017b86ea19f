#pragma once
// The leagues' screen and popup templates.

namespace Velmora::Features::Leagues {

void RegisterLeaguesTemplates();

}  // namespace Velmora::Features::Leagues

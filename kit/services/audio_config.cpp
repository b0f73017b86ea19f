/*
 * Turns JSON text into an audio library, rescales its volumes and looks up entries by type. Load
 * passes the resource text to FromJson, which fills the three lists and then records their volumes
 * as the baseline. SetVolume works from that baseline, so the record and the lists have to keep
 * the same order.
 */
#include "kit/services/audio_config.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/io/resources.hpp"
#include "engine/json/value.hpp"

namespace ZIDeroRor {

namespace {

// A list missing from the JSON gives an empty vector. An exception from a bad entry ends in
// FromJson's catch, so one bad entry rejects the whole library.
template <class Entry, class TypeOf>
std::vector<Entry> ReadEntries(const engine::json::Json& json, const char* list, TypeOf typeOf) {
  std::vector<Entry> entries;
  if (!json.contains(list)) return entries;
  for (const engine::json::Json& item : json.at(list)) {
    Entry entry;
    entry.Type = typeOf(item.at("Type").get<int>());
    entry.Clip = std::make_shared<engine::AudioClip>(
        engine::AudioClip{item.at("Clip").get<std::string>(), item.at("Length").get<double>()});
    entry.DefaultVolume = item.value("DefaultVolume", 1.0f);
    entry.Volume = item.value("Volume", 1.0f);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// With duplicate types the first entry wins. The pointer leads into the vector itself, so growing
// that list can invalidate it.
template <class Entries, class Type>
auto* FirstOf(const Entries& entries, Type type) {
  for (const auto& entry : entries)
    if (entry.Type == type) return &entry;
  return static_cast<const typename Entries::value_type*>(nullptr);
}

}  // namespace

std::optional<AudioConfig> AudioConfig::FromJson(std::string_view text) {
  try {
    const engine::json::Json json = engine::json::Parse(text);
    AudioConfig config;
    // A number without a named enumerator is kept as it is; lookups by the named types just do not
    // match it.
    config.Sounds = ReadEntries<Sound>(json, "Sounds", [](int v) { return static_cast<SoundType>(v); });
    config.MusicsGameplay = ReadEntries<Music>(json, "MusicsGameplay", [](int v) { return static_cast<MusicType>(v); });
    config.MusicHome = ReadEntries<Music>(json, "MusicHome", [](int v) { return static_cast<MusicType>(v); });
    config.RememberAuthored();
    return config;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[AudioConfig] The audio library does not read: ") + error.what());
    return std::nullopt;
  }
}

std::optional<AudioConfig> AudioConfig::Load(std::string_view resourcePath) {
  const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
  if (!text) return std::nullopt;
  return FromJson(*text);
}

void AudioConfig::RememberAuthored() {
  authored_.clear();
  for (const Sound& sound : Sounds) authored_.push_back(sound.Volume);
  for (const Music& music : MusicsGameplay) authored_.push_back(music.Volume);
  for (const Music& music : MusicHome) authored_.push_back(music.Volume);
}

// Scaling starts from the authored value, so repeated calls do not compound: authored 0.5 at level
// 0.4 gives 0.2, and level 1 then restores 0.5.
void AudioConfig::SetVolume(AudioType type, float level) {
  // A library built in code has no record yet: what it holds now is authored.
  if (authored_.size() != Sounds.size() + MusicsGameplay.size() + MusicHome.size()) RememberAuthored();
  std::size_t index = 0;
  auto apply = [&](auto& entries, bool chosen) {
    for (auto& entry : entries) {
      if (chosen) entry.Volume = authored_[index] * level;
      // Advances for skipped lists too: with three sounds, the first gameplay track must read
      // authored_[3].
      ++index;
    }
  };
  apply(Sounds, type == AudioType::Sound);
  apply(MusicsGameplay, type == AudioType::Music);
  apply(MusicHome, type == AudioType::Music);
}

const Sound* AudioConfig::GetSound(SoundType type) const { return FirstOf(Sounds, type); }

const Music* AudioConfig::GetMusic(MusicType type) const {
  if (const Music* home = FirstOf(MusicHome, type)) return home;
  return FirstOf(MusicsGameplay, type);
}

}  // namespace ZIDeroRor

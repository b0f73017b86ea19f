#pragma once
// The shipped configuration of a manager, through the engine's one config
// loader (engine/io/config_resource.hpp): the shared instance that the remote
// values overwrite and every reader of the config sees.
// ShippedConfig<T>() reads the authored config at T::kResourcePath
// ("Config/<Name>"); ShippedConfigByKey<T>(key) a config held by asset key,
// which ships as "Config/<key>". The pointer is the caller's handle.

#include <memory>
#include <string>
#include <string_view>

#include "engine/io/config_resource.hpp"
#include "kit/core/type_name.hpp"

template <class T>
std::shared_ptr<T> ShippedConfig() {
  return engine::LoadSharedConfig<T>(T::kResourcePath, TypeName<T>::Get());
}

template <class T>
std::shared_ptr<T> ShippedConfigByKey(std::string_view key) {
  return engine::LoadSharedConfig<T>("Config/" + std::string(key), key);
}

#pragma once

// Reads settings assets for `FromSettingsAsset` bindings. Apart from the binding builder so that
// only installers that bind settings pay for parsing the JSON library.

#include "Engine/Core/Resources.h"
#include "Engine/Di/DiError.h"
#include "Engine/Di/TypeName.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine::Di::Detail
{

template <class T> struct SettingsAssetReader
{
    static void Read(const std::string& assetName, T& object)
    {
        try
        {
            Resources::LoadSettings(assetName).get_to(object);
        }
        catch (const std::exception& error)
        {
            throw DiError("Settings asset \"" + assetName + "\" could not be read into " + TypeName<T>() +
                          ": " + error.what());
        }
    }
};

} // namespace Engine::Di::Detail

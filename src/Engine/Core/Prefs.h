#pragma once

#include <string>

namespace Engine
{

// Stored preferences: a small key/value store in "prefs.json" under the persistent data
// folder. Every change is written at once, atomically.
class Prefs
{
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Forgets the loaded values so the next access reads the file of the current data folder.
    static void Reload();
};

} // namespace Engine

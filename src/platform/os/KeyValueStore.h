#pragma once

#include <string>

namespace vuror::platform {

/// The player's stored settings: one JSON file in the persistent folder, read on first use and written by `Save`.
/// A key holds one kind of value; reading it as another gives the fallback. Process-wide, main thread only.
class KeyValueStore {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetText(const std::string& key, const std::string& fallback = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetText(const std::string& key, const std::string& value);

    static bool Has(const std::string& key);
    static void Remove(const std::string& key);
    static void Clear();

    /// Writes the file when something has changed. A failure is logged and leaves the old file. The program calls this
    /// once more when it ends.
    static void Save();
};

}  // namespace vuror::platform

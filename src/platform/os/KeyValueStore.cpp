/*
 * Keeps the settings as a map in one process-wide object and mirrors them in a JSON file. Every
 * access goes through `Settings`, which loads the file when the persistent folder becomes known or
 * changes. Changes stay in memory and set a flag; `Save` writes the whole map and clears it.
 */
#include "platform/os/KeyValueStore.h"

#include <cmath>

#include "platform/base/Global.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/ValueConversion.h"
#include "platform/os/Application.h"
#include "platform/os/Files.h"

namespace vuror::platform {
namespace {

constexpr std::string_view kFileName = "settings.json";

struct StoredSettings {
    /// Empty while the application has no persistent folder; the settings then live in memory only.
    std::string folder;
    ValueMap values;
    bool changed = false;

    std::filesystem::path file() const { return std::filesystem::path(folder) / kFileName; }
};

ValueMap ReadSettings(const std::filesystem::path& file) {
    const std::optional<std::string> text = TryReadWholeFile(file);
    // A missing or unreadable file gives an empty map without a warning; only text that is not a
    // JSON object is reported as damaged.
    if (!text) return {};
    const std::optional<Value> json = TryParseJson(*text);
    if (json && json->isMap()) return json->map();
    Log::Warning("{} is damaged; starting with the default settings", file.string());
    return {};
}

StoredSettings& Settings() {
    StoredSettings& settings = Global<StoredSettings>();
    const std::string& folder = Application::facts().persistentPath;
    // Both are empty at first, so nothing is read until a folder is known. A new folder replaces
    // the whole object, and values not yet saved do not carry over.
    if (settings.folder != folder) {
        settings = {.folder = folder};
        if (!folder.empty()) settings.values = ReadSettings(settings.file());
    }
    return settings;
}

template <class T>
T Get(const std::string& key, Value::Kind kind, const T& fallback) {
    const Value* value = Settings().values.Find(key);
    // The kind must match exactly: a key stored as text and read with `GetInt` gives the fallback.
    return value && value->kind() == kind ? value->As<T>() : fallback;
}

void Set(const std::string& key, Value value) {
    Settings().values[key] = std::move(value);
    Settings().changed = true;
}

}  // namespace

int KeyValueStore::GetInt(const std::string& key, int fallback) {
    return Get(key, Value::Kind::Integer, fallback);
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) {
    return Get(key, Value::Kind::Number, fallback);
}

std::string KeyValueStore::GetText(const std::string& key, const std::string& fallback) {
    return Get(key, Value::Kind::Text, fallback);
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    // JSON has no infinity, and one such value would keep every other setting from being saved.
    Set(key, std::isfinite(value) ? double{value} : 0.0);
}

void KeyValueStore::SetText(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool KeyValueStore::Has(const std::string& key) {
    return Settings().values.Find(key) != nullptr;
}

void KeyValueStore::Remove(const std::string& key) {
    // The `|=` keeps an earlier unsaved change marked when this key was not there to erase.
    Settings().changed |= Settings().values.Erase(key);
}

void KeyValueStore::Clear() {
    Settings().values = {};
    Settings().changed = true;
}

void KeyValueStore::Save() {
    StoredSettings& settings = Settings();
    // Without a folder the flag stays set and the values remain in memory.
    if (!settings.changed || settings.folder.empty()) return;
    try {
        std::filesystem::create_directories(settings.folder);
        WriteWholeFile(settings.file(), WriteJson(settings.values));
        // Cleared only after the write has succeeded, so a later call tries again after a failure.
        settings.changed = false;
    } catch (const std::runtime_error& error) {
        // FileError and the errors of `create_directories` both derive from `std::runtime_error`,
        // so either ends up here.
        Log::Error("The settings were not saved: {}", error.what());
    }
}

}  // namespace vuror::platform

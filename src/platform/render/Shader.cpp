/*
 * Finds shader assets by name in two places: the built-in files, whose sources are parsed together
 * on first use, and the shaders parsed from text at run time. Built-in assets are made when first
 * asked for and then held by owning references, while parsed ones are remembered only by handle,
 * so their users decide how long they live. A lookup tries the built-ins first, so it does not
 * reach a parsed shader that bears a built-in's name.
 */
#include "platform/render/Shader.h"

#include <map>

#include "platform/render/BuiltinShaderFiles.h"

namespace vuror::platform {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct KnownShaders {
    ByName<AssetRef<Shader>> builtin;
    ByName<Handle<Shader>> parsed;
};

const ByName<ShaderSource>& BuiltinSources() {
    // If one file fails to parse, the exception leaves this static unset, and the next call reads
    // all the files again.
    static const ByName<ShaderSource> sources = [] {
        ByName<ShaderSource> parsed;
        for (const BuiltinShaderFile& file : BuiltinShaderFiles()) {
            if (!file.name.ends_with(".shader")) continue;
            const ShaderSource source = ShaderSource::Parse(file.text);
            parsed[source.name] = source;
        }
        return parsed;
    }();
    return sources;
}

}  // namespace

AssetRef<Shader> Shader::Parse(std::string_view text) {
    const ShaderSource source = ShaderSource::Parse(text);
    AssetRef<Shader> shader = MakeAsset<Shader>(source.name, source);
    // A second shader of the same name is still returned to its caller, but does not take the
    // entry from a first one that is alive.
    Handle<Shader>& known = Global<KnownShaders>().parsed[source.name];
    if (!known) known = shader.handle();
    return shader;
}

AssetRef<Shader> Shader::Find(std::string_view name) {
    KnownShaders& known = Global<KnownShaders>();
    if (const auto source = BuiltinSources().find(name); source != BuiltinSources().end()) {
        AssetRef<Shader>& shader = known.builtin[source->first];
        if (!shader) shader = MakeAsset<Shader>(source->first, source->second);
        return shader;
    }
    const auto parsed = known.parsed.find(name);
    return parsed == known.parsed.end() ? nullptr : parsed->second;
}

std::vector<std::string> Shader::BuiltinNames() {
    std::vector<std::string> names;
    for (const auto& [name, source] : BuiltinSources()) names.push_back(name);
    return names;
}

const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (const ShaderProperty& property : source_.properties) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

}  // namespace vuror::platform

/*
 * Reads a shader's text into a plain value by cutting it at two marks into a JSON header, optional
 * vertex code and fragment code. The header supplies the settings, properties and passes, and what
 * it leaves out keeps the defaults of the structs. An error at any step leaves by exception, so a
 * half-filled source is never returned.
 */
#include "platform/render/ShaderSource.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/Json.h"
#include "platform/base/ValueConversion.h"
#include "platform/render/Material.h"

namespace vuror::platform {
namespace {

// The leading newline ties a mark to the start of a line, so a mark on the very first line of the
// text is not recognised.
constexpr std::string_view kVertexMark = "\n--- vertex";
constexpr std::string_view kFragmentMark = "\n--- fragment";
constexpr std::string_view kUnlitVertexCode = "void main() { Place(WorldPoint()); }";
constexpr std::string_view kLitVertexCode = "void main() { Point p = WorldPoint(); Place(p); Illuminate(p); }";
constexpr Vec4 kNoTiling{1, 1, 0, 0};

// An absent mode takes the first entry of its table, so the order matters here: the first must be
// the default.
constexpr std::pair<std::string_view, BlendMode> kBlendModes[] = {
    {"none", BlendMode::None}, {"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive}};
constexpr std::pair<std::string_view, CullMode> kCullModes[] = {
    {"back", CullMode::Back}, {"front", CullMode::Front}, {"none", CullMode::None}};

template <class T>
void ReadIfPresent(const Value& value, T& target) {
    if (!value.isNull()) target = value.As<T>();
}

template <class Mode, size_t N>
Mode ReadMode(const Value& value, const std::pair<std::string_view, Mode> (&modes)[N]) {
    if (value.isNull()) return modes[0].second;
    for (const auto& [name, mode] : modes) {
        if (name == value.text()) return mode;
    }
    throw std::runtime_error(fmt::format("\"{}\" is no mode of a pass", value.text()));
}

// The JSON type picks the kind: 0.5 becomes a number stored as (0.5, 0, 0, 0), "noise" a texture
// with neutral tiling, and anything else must convert to a vector.
ShaderProperty ReadProperty(const std::string& name, const Value& value) {
    if (value.isNumber()) return {name, ShaderProperty::Kind::Number, {value.As<float>(), 0, 0, 0}};
    if (!value.isText()) return {name, ShaderProperty::Kind::Vector, value.As<Vec4>()};
    // Looking the name up here makes an unknown texture fail while the shader is parsed. The
    // lookup also creates the stock texture if it did not exist yet.
    if (!Texture::Stock(value.text())) throw std::runtime_error(fmt::format("no texture is \"{}\"", value.text()));
    return {name, ShaderProperty::Kind::Texture, kNoTiling, value.text()};
}

std::vector<ShaderProperty> ReadProperties(const Value& members) {
    // The main texture goes in before the header is read, so it is present and first even without
    // a properties member. An entry of that name in the header is skipped below, and the default
    // stays "white".
    std::vector<ShaderProperty> properties{ReadProperty(std::string(Material::kMainTexture), "white")};
    if (members.isNull()) return properties;
    for (const auto& [name, value] : members.map()) {
        if (name != Material::kMainTexture) properties.push_back(ReadProperty(name, value));
    }
    return properties;
}

ShaderPass ReadPass(const Value& description) {
    ShaderPass pass;
    pass.blend = ReadMode(description["blend"], kBlendModes);
    pass.cull = ReadMode(description["cull"], kCullModes);
    ReadIfPresent(description["depthTest"], pass.depthTest);
    ReadIfPresent(description["depthWrite"], pass.depthWrite);
    ReadIfPresent(description["define"], pass.define);
    ReadIfPresent(description["onlyIf"], pass.onlyIf);
    return pass;
}

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    const size_t fragmentAt = text.find(kFragmentMark);
    if (fragmentAt == std::string_view::npos) throw std::runtime_error("the shader has no \"--- fragment\" line");
    // The vertex mark is sought only ahead of the fragment mark; one that comes later is plain
    // fragment code.
    const std::string_view head = text.substr(0, fragmentAt);
    const size_t vertexAt = head.find(kVertexMark);
    // Without a vertex mark the position is npos, and substr then takes the whole head as JSON.
    const Value header = ParseJson(head.substr(0, vertexAt));

    ShaderSource source;
    if (!header["name"].isText()) throw std::runtime_error("the shader has no name");
    source.name = header["name"].text();
    ReadIfPresent(header["queue"], source.queue);
    ReadIfPresent(header["lit"], source.lit);
    ReadIfPresent(header["fog"], source.fog);
    ReadIfPresent(header["fadesWithColor"], source.fadesWithColor);
    source.properties = ReadProperties(header["properties"]);
    if (const Value passes = header["passes"]; !passes.isNull()) {
        for (const Value& pass : passes.list()) source.passes.push_back(ReadPass(pass));
    }
    // An absent list and an empty one both end as a single default pass, so a parsed source has at
    // least one.
    if (source.passes.empty()) source.passes.emplace_back();

    source.vertexCode = source.lit ? kLitVertexCode : kUnlitVertexCode;
    if (vertexAt != std::string_view::npos) source.vertexCode = head.substr(vertexAt + kVertexMark.size());
    // For {"name":"A"} followed by a fragment line, the mark is found at 12 and is 13 long, so the
    // code starts at 25, with the rest of the mark's own line.
    source.fragmentCode = text.substr(fragmentAt + kFragmentMark.size());
    return source;
}

}  // namespace vuror::platform

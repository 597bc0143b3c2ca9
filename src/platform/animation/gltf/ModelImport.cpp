/*
 * Builds a tree of scene objects, with its meshes, materials, textures and clips, from a parsed
 * glTF file. Importer places the nodes first, then gives renderers to those with a mesh, then
 * reads the animations, because the later passes look nodes up in nodes_ by file index. Meshes,
 * materials and textures are made on first use and kept in ordered maps, which spare repeated work
 * and at the end supply the list of parts. A failed check throws, which abandons the whole import.
 */
#include "platform/animation/gltf/ModelImport.h"

#include <cfloat>
#include <unordered_set>

#include "platform/animation/Animator.h"
#include "platform/animation/gltf/GltfFile.h"
#include "platform/animation/gltf/GltfGeometry.h"
#include "platform/animation/gltf/GltfSpace.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace vuror::platform {
namespace {

using namespace gltf_space;

/// Trees are walked by recursion.
constexpr int kDeepestNode = 128;
// Counts the textures of a model together: eight of 4096 by 4096 just fit.
constexpr int64_t kMostPixels = int64_t{1} << 27;

std::string NameOr(const std::string& name, std::string_view kind, int index) {
    return name.empty() ? fmt::format("{}{}", kind, index) : name;
}

// Numbers missing altogether mean the fallback; a short or long list is an error. Components from
// `size` on keep the fallback's value, as w does for a vector of three.
Vec4 ToVector(std::span<const double> numbers, size_t size, Vec4 fallback) {
    if (numbers.empty()) return fallback;
    if (numbers.size() != size) throw std::runtime_error("a vector has the wrong number of components");
    for (size_t i = 0; i < size; ++i) {
        // The negated test also catches NaN, for which the comparison is false.
        if (!(std::abs(numbers[i]) <= FLT_MAX)) throw std::runtime_error("a number is out of range");
        fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    }
    return fallback;
}

void PlaceByMatrix(Transform& transform, std::span<const double> numbers) {
    if (numbers.size() != 16) throw std::runtime_error("a matrix does not have 16 numbers");
    Mat4 matrix;
    for (int column = 0; column < 4; ++column)
        matrix[column] = ToVector(numbers.subspan(static_cast<size_t>(column) * 4, 4), 4, {});
    // Mirrored as a whole first, so that the axes and the position in column 3 are already in our
    // space.
    matrix = Mirrored(matrix);
    const glm::mat3 axes(matrix);
    // A rotation cannot hold a reflection, so a negative determinant goes into the x scale:
    // mirrored axes of lengths 2, 1 and 1 give the scale (-2, 1, 1).
    const float handedness = glm::determinant(axes) < 0 ? -1 : 1;
    transform.SetLocalPose(matrix[3], LookRotation(Normalized(axes[2]), Normalized(axes[1])),
                           {handedness * Length(axes[0]), Length(axes[1]), Length(axes[2])});
}

void Place(Transform& transform, const tinygltf::Node& node) {
    if (!node.matrix.empty()) return PlaceByMatrix(transform, node.matrix);
    // Only position and rotation are mirrored; mirroring x on both sides of a scale leaves it as
    // it was.
    const Pose pose{{ToVector(node.translation, 3, {}) * kMirrorPoint,
                     ToVector(node.rotation, 4, {0, 0, 0, 1}) * kMirrorRotation, ToVector(node.scale, 3, Vec4(1))}};
    transform.SetLocalPose(pose.position(), pose.rotation(), pose.scale());
}

// The shader named in the extras wins, then the unlit extension, then the alpha mode. Under the
// unlit extension MASK counts as transparent, since only OPAQUE gets the opaque shader.
AssetRef<Shader> ShaderFor(const tinygltf::Material& material) {
    if (material.extras.Has("shader")) {
        const std::string& name = material.extras.Get("shader").Get<std::string>();
        if (AssetRef<Shader> shader = Shader::Find(name)) return shader;
        throw std::runtime_error(fmt::format("there is no shader \"{}\"", name));
    }
    if (material.extensions.contains("KHR_materials_unlit")) {
        return Shader::Find(material.alphaMode == "OPAQUE" ? ShaderNames::kUnlit : ShaderNames::kUnlitTransparent);
    }
    if (material.alphaMode == "MASK") return Shader::Find(ShaderNames::kLitCutout);
    return Shader::Find(material.alphaMode == "BLEND" ? ShaderNames::kLitTransparent : ShaderNames::kLit);
}

class Importer {
public:
    Importer(const std::string& name, const GltfFile& file)
        : file_(file), model_(file.model()), tree_(Template::Create(name)), nodes_(model_.nodes.size()) {}

    ImportedModel Import() {
        AddNodes(RootNodes(), tree_->root()->transform(), "", 0);
        // Needs the finished tree: a skin may name joints that come after its mesh in the file.
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (nodes_[i].object && model_.nodes[i].mesh >= 0) AddRenderer(*nodes_[i].object, model_.nodes[i]);
        }
        Animator::Clips clips;
        for (size_t i = 0; i < model_.animations.size(); ++i) clips.push_back(ReadClip(static_cast<int>(i)));
        if (!clips.empty()) tree_->root()->AddComponent<Animator>()->SetModelClips(clips);

        ImportedModel imported{tree_, {clips.begin(), clips.end()}};
        for (const auto& [key, mesh] : meshes_) imported.parts.emplace_back(mesh.mesh);
        for (const auto& [key, material] : materials_) imported.parts.emplace_back(material);
        for (const auto& [key, texture] : textures_) imported.parts.emplace_back(texture);
        return imported;
    }

private:
    struct PlacedNode {
        /// Null for a node outside the scene.
        Handle<SceneObject> object;
        // The names from below the root down to the node, such as "Hips/Spine", as clip channels
        // use them.
        std::string path;
    };
    struct DressedMesh {
        AssetRef<Mesh> mesh;
        std::vector<AssetRef<Material>> materials;
    };

    std::vector<int> RootNodes() const {
        if (!model_.scenes.empty() || model_.defaultScene >= 0) {
            // A file that names no default scene gets its first one.
            return GltfFile::At(model_.scenes, std::max(0, model_.defaultScene), "scene").nodes;
        }
        // Without scenes, the roots are the nodes that are nobody's child. Nodes that form a
        // closed ring have no root and are left out.
        std::unordered_set<int> children;
        for (const tinygltf::Node& node : model_.nodes) children.insert(node.children.begin(), node.children.end());
        std::vector<int> roots;
        for (int i = 0; i < static_cast<int>(nodes_.size()); ++i) {
            if (!children.contains(i)) roots.push_back(i);
        }
        return roots;
    }

    void AddNodes(const std::vector<int>& siblings, Transform& parent, const std::string& prefix, int depth) {
        // This also runs for a leaf's empty list of children, so nodes fit at depths 0 to 127.
        if (depth > kDeepestNode) throw std::runtime_error("the nodes are nested too deeply");
        // Names need to differ among siblings only. A second "Arm" at index 5 becomes "Arm_5", and
        // "Arm_5_5" if that is taken too.
        std::unordered_set<std::string> names;
        for (int index : siblings) {
            const tinygltf::Node& node = GltfFile::At(model_.nodes, index, "node");
            // A node is entered before its children are visited, so a node that is its own
            // descendant is caught here as well.
            if (nodes_[index].object) throw std::runtime_error(fmt::format("node {} has two parents", index));
            // Clips find a node by its path, so that must be its own.
            std::string name = ReplaceAll(NameOr(node.name, "Node", index), "/", "_");
            while (!names.insert(name).second) name += fmt::format("_{}", index);
            nodes_[index] = {SceneObject::Create(name, parent), prefix + name};
            Transform& transform = nodes_[index].object->transform();
            Place(transform, node);
            AddNodes(node.children, transform, nodes_[index].path + "/", depth + 1);
        }
    }

    void AddRenderer(SceneObject& object, const tinygltf::Node& node) {
        const DressedMesh dressed = MeshOf(node);
        // No materials means no primitive had triangles, so there is nothing to draw.
        if (dressed.materials.empty()) return;
        if (node.skin < 0) {
            object.AddComponent<MeshFilter>()->SetMesh(dressed.mesh);
            object.AddComponent<MeshRenderer>()->SetSharedMaterials(dressed.materials);
            return;
        }
        std::vector<Handle<Transform>> bones;
        // The skin index was checked by BindPoses when MeshOf made this mesh.
        for (int joint : model_.skins[node.skin].joints) {
            const Handle<SceneObject> bone = GltfFile::At(nodes_, joint, "node").object;
            // A joint outside the scene keeps its place as a null bone, as vertices refer to
            // joints by position in this list.
            bones.emplace_back(bone ? &bone->transform() : nullptr);
        }
        Handle<SkinnedMeshRenderer> renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer->SetMesh(dressed.mesh);
        renderer->SetBones(std::move(bones));
        renderer->SetSharedMaterials(dressed.materials);
    }

    DressedMesh MeshOf(const tinygltf::Node& node) {
        // A mesh holds its bind poses, so there is one for each skin that it is used with.
        const std::string key = fmt::format("{} {}", node.mesh, node.skin);
        if (const DressedMesh* known = meshes_.Find(key)) return *known;
        // Reading comes first because it checks the mesh index, which the name lookup below uses
        // unchecked.
        GltfGeometry read = GltfGeometry::Read(file_, node.mesh, node.skin >= 0);
        DressedMesh dressed{MakeAsset<Mesh>(NameOr(model_.meshes[node.mesh].name, "Mesh", node.mesh),
                                            std::move(read.geometry), BindPoses(node.skin))};
        for (int material : read.materials) dressed.materials.push_back(MaterialOf(material));
        return meshes_.Set(key, dressed);
    }

    std::vector<Mat4> BindPoses(int index) const {
        if (index < 0) return {};
        const tinygltf::Skin& skin = GltfFile::At(model_.skins, index, "skin");
        if (skin.inverseBindMatrices < 0) return std::vector<Mat4>(skin.joints.size());
        std::vector<Mat4> matrices = file_.Matrices(skin.inverseBindMatrices);
        if (matrices.size() < skin.joints.size()) throw std::runtime_error("a skin has more joints than matrices");
        matrices.resize(skin.joints.size());
        // The vertices and nodes are mirrored, so the matrices between them must be too.
        for (Mat4& matrix : matrices) matrix = Mirrored(matrix);
        return matrices;
    }

    AssetRef<Material> MaterialOf(int index) {
        if (const AssetRef<Material>* known = materials_.Find(index)) return *known;
        // Index -1 stands for the default material, made from the parser's defaults and kept under
        // that key like the others.
        const tinygltf::Material source =
            index < 0 ? tinygltf::Material() : GltfFile::At(model_.materials, index, "material");
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        AssetRef<Material> material = MakeAsset<Material>(NameOr(source.name, "Material", index), ShaderFor(source));
        Vec4 color = ToVector(surface.baseColorFactor, 4, Vec4(1));
        // An opaque material ignores alpha, whatever its factor says.
        if (source.alphaMode == "OPAQUE") color.w = 1;
        material->SetVector(Material::kColor, color);
        if (source.alphaMode == "MASK") material->SetFloat("_Cutoff", ToVector({&source.alphaCutoff, 1}, 1, {}).x);
        if (surface.baseColorTexture.index >= 0) material->SetMainTexture(TextureOf(surface.baseColorTexture.index));
        return materials_.Set(index, material);
    }

    AssetRef<Texture> TextureOf(int index) {
        if (const AssetRef<Texture>* known = textures_.Find(index)) return *known;
        const tinygltf::Texture& source = GltfFile::At(model_.textures, index, "texture");
        if (source.source < 0) return nullptr;
        const std::string_view bytes = file_.ImageBytes(source.source);
        AssetRef<Texture> texture = Texture::Decode(NameOr(source.name, "Texture", index), bytes);
        // Widened before multiplying, so that large sides cannot overflow an int.
        pixels_ += int64_t{texture->width()} * texture->height();
        if (pixels_ > kMostPixels) throw std::runtime_error("the textures are too large");
        if (source.sampler >= 0) {
            const tinygltf::Sampler& sampler = GltfFile::At(model_.samplers, source.sampler, "sampler");
            // Starts from the texture's own sampling, which stays in force for the settings that
            // the sampler does not override.
            TextureSampling sampling = texture->sampling();
            if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) sampling.wrap = TextureWrap::Clamp;
            if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) sampling.filter = TextureFilter::Point;
            texture->SetSampling(sampling);
        }
        return textures_.Set(index, texture);
    }

    AssetRef<AnimationClip> ReadClip(int index) const {
        const tinygltf::Animation& animation = model_.animations[index];
        AssetRef<AnimationClip> clip = MakeAsset<AnimationClip>(NameOr(animation.name, "Clip", index));
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            if (source.target_node < 0) continue;
            const PlacedNode& node = GltfFile::At(nodes_, source.target_node, "node");
            const tinygltf::AnimationSampler& sampler = GltfFile::At(animation.samplers, source.sampler, "sampler");
            std::optional<ClipChannel> channel = ReadChannel(source.target_path, sampler);
            // A node outside the scene has no path to animate. Its channel is still read first, so
            // bad data in it fails the import.
            if (!channel || !node.object) continue;
            channel->path = node.path;
            clip->AddChannel(std::move(*channel));
        }
        return clip;
    }

    /// Nothing for a channel that moves no transform.
    std::optional<ClipChannel> ReadChannel(const std::string& target, const tinygltf::AnimationSampler& sampler) const {
        struct Target {
            PoseProperty property;
            int components;
            Vec4 mirror;
        };
        static const OrderedMap<std::string, Target> kTargets{
            {"translation", {PoseProperty::Position, 3, kMirrorPoint}},
            {"rotation", {PoseProperty::Rotation, 4, kMirrorRotation}},
            {"scale", {PoseProperty::Scale, 3, Vec4(1)}},
        };
        const Target* known = kTargets.Find(target);
        // Morph target weights, for example, end here before their accessors are read.
        if (!known) return std::nullopt;
        ClipChannel channel{.property = known->property,
                            .times = file_.Scalars(sampler.input),
                            .values = file_.Vectors(sampler.output, known->components)};
        if (sampler.interpolation == "STEP") channel.interpolation = ClipChannel::Interpolation::Step;
        if (sampler.interpolation == "CUBICSPLINE") channel.interpolation = ClipChannel::Interpolation::Cubic;
        // For cubic channels the values include the tangents. The factors only change signs, so
        // the same product serves for those.
        for (Vec4& value : channel.values) value *= known->mirror;
        return channel;
    }

    const GltfFile& file_;
    const tinygltf::Model& model_;
    AssetRef<Template> tree_;
    std::vector<PlacedNode> nodes_;
    // Keyed by mesh and skin, so "2 -1" is mesh 2 without a skin.
    OrderedMap<std::string, DressedMesh> meshes_;
    OrderedMap<int, AssetRef<Material>> materials_;
    OrderedMap<int, AssetRef<Texture>> textures_;
    int64_t pixels_ = 0;
};

}  // namespace

ImportedModel ImportModel(const std::string& name, std::string_view bytes,
                          const std::function<std::string(const std::string&)>& readNeighbour) {
    // The GltfFile is a temporary that the importer holds by reference. It lives until the whole
    // expression is done, so Import must be called within it.
    return Importer(name, GltfFile(bytes, readNeighbour)).Import();
}

}  // namespace vuror::platform

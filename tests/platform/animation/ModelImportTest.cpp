/*
 * Imports glTF models, both a tiny flag kept here as text and a set of sample files, and checks
 * the objects, meshes and clips that come out. ImportFlag answers requests for a buffer with
 * kFlagData, so a test can alter the JSON alone. The import yields templates and assets, and a
 * test has to instantiate the tree before it can animate or draw it. The importer mirrors x, so
 * expected positions have x negated against the model's.
 */
#include "platform/animation/gltf/ModelImport.h"

#include <filesystem>

#include "AnimationTest.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/LooseFiles.h"
#include "platform/base/Random.h"
#include "platform/os/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace vuror::platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// From the Debian package assimp-testmodels.
const std::filesystem::path kModels = "/usr/share/assimp/models/glTF2";

ImportedModel ImportFile(const std::filesystem::path& path) {
    return ImportModel(path.stem(), ReadWholeFile(path),
                       [&](const std::string& address) { return ReadWholeFile(path.parent_path() / address); });
}

// A triangle that faces +z, whose top corner follows the joint "Tip". In one second the clip "bend" turns "Base" a
// quarter about z, anticlockwise as seen from the front.
constexpr float kFlagData[] = {
    0, 0, 0, 1, 0, 0, 0,           2,           0,           // positions
    0, 0, 0, 0, 0, 0, 0,           0,           1, 0, 0, 0,  // joints
    1, 0, 0, 0, 1, 0, 0,           0,           1, 0, 0, 0,  // weights
    0, 1,                                                    // times
    0, 0, 0, 1, 0, 0, 0.70710678f, 0.70710678f,              // rotations
};
// The accessors cut one buffer into the rows of kFlagData by byte offset: 9 floats of positions
// end at 36, 12 of joints at 84, 12 of weights at 132, 2 times at 140 and 8 of rotations at 172. A
// change to the array must be carried into these numbers. Two nodes share the name "Flag"; the
// second, node 3, is found as "Flag_3".
constexpr std::string_view kFlag = R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2, 3]}],
    "nodes": [{"name": "Base", "children": [1]}, {"name": "Tip", "translation": [3, 0, 0]},
              {"name": "Flag", "mesh": 0, "skin": 0}, {"name": "Flag", "matrix": [0,0,-2,0, 0,1,0,0, 1,0,0,0, 5,6,7,1]}],
    "skins": [{"joints": [0, 1]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 1, 0, 1]}, "extras": {"shader": "Unlit"}}],
    "animations": [{"name": "bend", "samplers": [{"input": 3, "output": 4, "interpolation": "LINEAR"}],
                    "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}],
    "buffers": [{"uri": "flag.bin", "byteLength": 172}], "bufferViews": [{"buffer": 0, "byteLength": 172}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
                  {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "count": 3, "type": "VEC4"},
                  {"bufferView": 0, "byteOffset": 132, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 140, "componentType": 5126, "count": 2, "type": "VEC4"}]})";

ImportedModel ImportFlag(std::string_view text = kFlag) {
    return ImportModel("flag", text, [](const std::string&) {
        return std::string(reinterpret_cast<const char*>(kFlagData), sizeof kFlagData);
    });
}

// The controller only names its clips, and they are found among the model's own. "absent" matches
// none but keeps its place, so "bend" is clip 1.
Handle<Animator> PlayBend(SceneObject& flag) {
    Handle<Animator> animator = flag.GetComponent<Animator>();
    animator->SetController(
        AnimatorController::Read("flag", ParseJson(R"({"clips": ["absent", "bend"], "states": [{"name": "bend"}]})")));
    return animator;
}

using ModelImportTest = AnimationTest;

TEST_F(ModelImportTest, NodesSkinsAndClipsArriveMirroredIntoOurSpace) {
    Handle<SceneObject> flag = Instantiate(ImportFlag().tree);
    // In the model, the matrix takes (1, 0, 0) to (0, 0, -2) + (5, 6, 7) = (5, 6, 5). With x
    // negated on both sides, (-1, 0, 0) must land on (-5, 6, 5).
    EXPECT_THAT(flag->transform().Find("Flag_3")->PointToWorld({-1, 0, 0}), IsAt(-5, 6, 5));
    EXPECT_THAT(flag->transform().Find("Base/Tip")->position(), IsAt(-3, 0, 0));
    EXPECT_EQ(PlayBend(*flag)->clips().at(1)->length(), 1);

    RunFrames(10);
    // A third of a second turns the base by 30 degrees: 3 * cos 30 = 2.6 across and 3 * sin 30 =
    // 1.5 up.
    EXPECT_THAT(flag->transform().Find("Base/Tip")->position(), IsAt(-1.5f * std::sqrt(3.0f), 1.5f, 0));
    RunFrames(30);
    AssetRef<Mesh> baked = MakeAsset<Mesh>("baked");
    flag->GetComponentInChildren<SkinnedMeshRenderer>()->BakePose(*baked);
    // 40 frames outlast the clip, which holds its last pose. The skin gives no bind matrices, so
    // the top corner (0, 2, 0) is shifted by the tip's (3, 0, 0) to (3, 2, 0), turned to (-2, 3,
    // 0) and mirrored to (2, 3, 0).
    EXPECT_THAT(baked->bounds().max, IsAt(2, 3, 0));
    // The model has no normals, so they follow from the winding. Mirroring reverses it, and unless
    // the importer swaps it back this would be (0, 0, -1).
    EXPECT_THAT(baked->geometry().vertices[0].normal, IsAt(0, 0, 1));
}

TEST_F(ModelImportTest, TemplatesUseModelsTheirPartsAndControllersFromContent) {
    RegisterAssetsTypes(types());
    WriteTempFile("art/flag.gltf", kFlag);
    WriteTempFile("art/flag.bin", {reinterpret_cast<const char*>(kFlagData), sizeof kFlagData});
    WriteTempFile("art/flag.controller", R"({"clips": ["bend"], "states": [{"name": "bend"}]})");
    WriteTempFile("pole.template", R"({"children": [{"name": "Model", "template": {"asset": "art/flag.gltf"},
        "components": [{"class": "Animator", "controller": {"asset": "art/flag.controller"}}]}]})");
    WriteTempFile("art/thief.gltf", ReplaceAll(kFlag, "flag.bin", "../../../../../../../../bin/sh"));
    auto files = std::make_shared<LooseFiles>();
    files->AddFolder(tempDir());
    AssetLibrary library(files);

    Handle<SceneObject> pole = Instantiate(library.Load("pole.template").As<Template>());
    RunFrames(40);
    EXPECT_THAT(pole->transform().Find("Model/Base/Tip")->position(), IsAt(0, 3, 0));
    EXPECT_TRUE(library.Load("art/flag.gltf#bend").As<AnimationClip>());
    // The buffer address in this model climbs out of the content folder. The load must fail with
    // an error that names the model.
    EXPECT_THAT([&] { library.Load("art/thief.gltf"); }, ThrowsMessage<ContentError>(HasSubstr("art/thief.gltf")));
}

TEST_F(ModelImportTest, ModelIsDrawnFromItsFrontInMidAnimation) {
    Display display({.width = 100, .height = 100, .offScreen = true});
    Handle<Camera> camera = Make<Camera>("Camera");
    camera->orthographic = true;
    // The flag faces +z, so the camera stands on that side and turns round to look at it. Seen
    // from there, negative x lies to the right.
    camera->transform().SetLocalPose({0, 0, 10}, FromEuler({0, 180, 0}), kOne);
    Handle<Animator> animator = PlayBend(*Instantiate(ImportFlag().tree));
    // At speed 0 the clip stays at the time given to Play, so running a frame to draw it does not
    // move it on.
    animator->SetSpeed(0);
    const auto isGreenAt = [](int x, int y) { return Graphics::Screenshot().Pixel(x, y) == Color{0, 1, 0, 1}; };

    RunFrames(1);
    // At the start the corners are (0, 0), (-1, 0) and (-3, 2). Halfway they are (0, 0), (-0.71,
    // 0.71) and (-0.71, 3.54), so the green leaves this pixel and covers the other.
    EXPECT_TRUE(isGreenAt(60, 53));
    animator->Play("bend", 0.5f);
    RunFrames(1);
    EXPECT_FALSE(isGreenAt(60, 53));
    EXPECT_TRUE(isGreenAt(54, 60));
}

TEST_F(ModelImportTest, EveryIndexAndBoundIsChecked) {
    // Each row holds a piece of kFlag, its replacement and words from the expected error. The
    // piece must occur in kFlag exactly as written, or nothing changes and the import succeeds.
    // Offset 144 plus 32 bytes of rotations makes 176, beyond the view's 172. Accessor 4 has two
    // entries for three vertices, and 4000000000 positions of 12 bytes overflow 32 bits.
    const std::array<std::string, 3> cases[] = {
        {R"("nodes": [0, 2, 3])", R"("nodes": [0, 9])", "no node 9"},
        {R"("children": [1])", R"("children": [0])", "two parents"},
        {R"("mesh": 0)", R"("mesh": 1)", "no mesh 1"},
        {R"("skin": 0)", R"("skin": 1)", "no skin 1"},
        {R"("joints": [0, 1])", R"("joints": [0, 7])", "no node 7"},
        {R"("joints": [0, 1])", R"("joints": [0])", "bone"},
        {R"("joints": [0, 1])", R"("joints": [0, 1], "inverseBindMatrices": 1)", "wrong type"},
        {R"("material": 0)", R"("material": 4)", "no material 4"},
        {R"("WEIGHTS_0": 2)", R"("WEIGHTS_0": 4)", "each vertex"},
        {R"("POSITION": 0)", R"("POSITION": 5)", "no accessor 5"},
        {R"("sampler": 0)", R"("sampler": 1)", "no sampler 1"},
        {"LINEAR", "CUBICSPLINE", "do not match"},
        {R"("byteOffset": 140)", R"("byteOffset": 144)", "beyond buffer view"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 4,)", "beyond its buffer"},
        {R"("count": 3, "type": "VEC3")", R"("count": 4000000000, "type": "VEC3")", "too large"},
        {"[3, 0, 0]", "[3, 0]", "components"},
        {"[3, 0, 0]", "[3e99, 0, 0]", "out of range"},
        {"Unlit", "Sparkle", "no shader"},
        {R"("Unlit")", std::string(100000, '[') + std::string(100000, ']'), ""},
    };
    for (const auto& change : cases) {
        EXPECT_THAT([&] { ImportFlag(ReplaceAll(kFlag, change[0], change[1])); },
                    ThrowsMessage<std::exception>(HasSubstr(change[2])))
            << change[1].substr(0, 80);
    }
}

TEST_F(ModelImportTest, AllThreeContainersGiveTheSameTexturedBox) {
    // The files differ in where they keep buffers and image: beside the JSON, inside it, or in a
    // binary chunk.
    for (const char* file : {"BoxTextured-glTF/BoxTextured.gltf", "BoxTextured-glTF-Embedded/BoxTextured.gltf",
                             "BoxTextured-glTF-Binary/BoxTextured.glb"}) {
        Handle<MeshRenderer> box = Instantiate(ImportFile(kModels / file).tree)->GetComponentInChildren<MeshRenderer>();
        EXPECT_EQ(box->mesh()->geometry().indices.size(), 36u) << file;
        EXPECT_THAT(box->bounds().size(), IsAt(1, 1, 1)) << file;
        EXPECT_GT(box->sharedMaterial()->mainTexture()->width(), 100) << file;
    }
}

TEST_F(ModelImportTest, ListsStripsAndFansAllFaceForward) {
    // Two triangles make the square, so six indices are expected however the file lists them. A
    // strip reverses every second triangle, which has to be undone to keep the normals on one
    // side.
    for (int number : {4, 5, 6, 11, 12, 13, 14, 15}) {
        const auto file = fmt::format("glTF-Asset-Generator/Mesh_PrimitiveMode/Mesh_PrimitiveMode_{:02}.gltf", number);
        const Geometry& square = ImportFile(kModels / file).parts.at(0).As<Mesh>()->geometry();
        EXPECT_EQ(square.indices.size(), 6u) << file;
        for (const Vertex& vertex : square.vertices) EXPECT_THAT(vertex.normal, IsAt(0, 0, 1)) << file;
    }
}

TEST_F(ModelImportTest, OnlyBrokenOrUnsupportedTestModelsAreRefused) {
    // The set must match exactly, so a newly accepted file fails the test just as a newly refused
    // one does. Instantiate is inside the try, so a tree that cannot be built counts as refused
    // too.
    std::set<std::string> refused;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kModels)) {
        if (entry.path().extension() != ".gltf" && entry.path().extension() != ".glb") continue;
        try {
            Instantiate(ImportFile(entry.path()).tree);
        } catch (const std::exception&) {
            refused.insert(entry.path().lexically_relative(kModels));
        }
    }
    const std::set<std::string> expected{
        "BoxTextured-glTF-techniqueWebGL/BoxTextured.gltf",
        "BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb",
        "IncorrectVertexArrays/Cube.gltf",
        "IndexOutOfRange/AllIndicesOutOfRange.gltf",
        "IndexOutOfRange/IndexOutOfRange.gltf",
        "MissingBin/BoxTextured.gltf",
        "RecursiveNodes/RecursiveNodes.gltf",
        "SchemaFailures/sceneWrongType.gltf",
        "TestNoRootNode/NoScene.gltf",
        "draco/2CylinderEngine.gltf",
    };
    EXPECT_EQ(refused, expected);
}

TEST_F(ModelImportTest, DamagedFilesLoadOrAreRefusedWithoutHarm) {
    const std::string whole = ReadWholeFile(kModels / "BoxTextured-glTF-Binary/BoxTextured.glb");
    const auto import = [](std::string_view bytes) {
        ImportModel("box", bytes, [](const std::string&) { return std::string(); });
    };
    // 19 bytes end one short of the 12-byte file header and the 8-byte chunk header; the last size
    // cuts into the end of the file.
    for (size_t size : {size_t{0}, size_t{4}, size_t{19}, size_t{500}, whole.size() - 8}) {
        EXPECT_THROW(import(whole.substr(0, size)), std::exception) << size;
    }
    Random random(1);
    int refused = 0;
    for (size_t at = 0; at < whole.size(); ++at) {
        // Only digits up to the first "BIN", the tag of the binary chunk, are overwritten, one per
        // import. The cast matters because isdigit is undefined for negative chars.
        if (!std::isdigit(static_cast<unsigned char>(whole[at])) || at > whole.find("BIN")) continue;
        std::string damaged = whole;
        damaged[at] = static_cast<char>('0' + random.Range(0, 10));
        try {
            import(damaged);
        } catch (const std::exception&) {
            ++refused;
        }
    }
    // Some changed digits still leave a model that loads, so only a lower bound is checked. The
    // fixed seed repeats the same damage in each run.
    EXPECT_GT(refused, 20);
}

}  // namespace
}  // namespace vuror::platform

/*
 * Asset files are mounted from memory, loaded by path, and judged by the picture they give or the
 * errors they raise. The fixture lays the test's own files beside the built-in folder, so assets
 * can refer to each other and to stock content. One test follows a template through all its
 * references to the screen, and the others check that broken content fails with a single report.
 */
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/LooseFiles.h"
#include "platform/render/DrawingTest.h"

namespace vuror::platform {
namespace {

struct ContentTest : DrawingTest {
    void Mount(std::map<std::string, Bytes> contents) {
        // The loaders and component types must be known before any file is asked for.
        RegisterAssetsTypes(types());
        const auto files = std::make_shared<LooseFiles>();
        files->AddFolder(sourceDir() / "builtin");
        for (const auto& [path, bytes] : contents) files->AddBytes(path, bytes);
        BuiltinResources::Mount(files);
    }

    /// Red below, green above.
    static Bytes FlagPng() {
        // The image is as small as can be while still telling top from bottom, with row 0 as the
        // lower one.
        Image image(1, 2);
        image.SetPixel(0, 0, kRed);
        image.SetPixel(0, 1, kGreen);
        return image.EncodePng();
    }
};

TEST_F(ContentTest, AClonedTemplateDrawsItsImagesMaterialsSpritesAndShaders) {
    // Point filtering keeps the border between the two pixels sharp, so the samples 0.05 above and
    // below it are pure colours. With ambient light black, the single light of 0.5 halves the lit
    // flag.
    Mount({{"flag.png", FlagPng()},
           {"flag.png.settings", R"({"filter": "Point"})"},
           {"flag.sprite", R"({"texture": "flag.png", "area": [0, 1, 1, 1], "pixelsPerUnit": 1})"},
           {"flag.mat", R"({"shader": "Lit", "properties": {"_MainTex": {"asset": "flag.png"}}})"},
           {"glow.shader", R"({"name": "Glow", "properties": {"_Level": 0}})"
                           "\n--- fragment\nvoid main() { Output(vec3(_Level), 1.0); }"},
           {"glow.mat", R"({"shader": {"asset": "glow.shader"}, "properties": {"_Level": 0.25}})"},
           {"stage.template", R"({"components": [
               {"class": "SceneLighting", "settings": {"ambientSky": "#000000", "ambientGround": "#000000"}},
               {"class": "Light", "intensity": 0.5, "cullingMask": ["Default"]}],
             "children": [
               {"name": "Flag", "components": [{"class": "MeshFilter", "shape": "Quad"},
                   {"class": "MeshRenderer", "sharedMaterial": {"asset": "flag.mat"}}]},
               {"name": "Glow", "position": [2, 0, 0], "components": [{"class": "MeshFilter", "shape": "Sphere"},
                   {"class": "MeshRenderer", "sharedMaterials": [{"asset": "glow.mat"}]}]},
               {"name": "Mark", "position": [-2, 0, 0],
                "components": [{"class": "SpriteRenderer", "sprite": {"asset": "flag.sprite"}}]}]})"}});
    Instantiate(BuiltinResources::Load<Template>("stage")->root());

    const Image picture = Draw();
    EXPECT_THAT(At(picture, {0, 0.05f, 0}), LooksLike(kGreen * 0.5f));
    EXPECT_THAT(At(picture, {0, -0.05f, 0}), LooksLike(kRed * 0.5f));
    // The material's 0.25 must replace the default of 0 declared in the shader.
    EXPECT_THAT(At(picture, {2, 0, 0}), LooksLike(Grey(0.25f)));
    // The sprite's area takes only the upper pixel and stretches it over one unit, so even its
    // lower part is green, and at full strength because the light does not affect it.
    EXPECT_THAT(At(picture, {-2, -0.4f, 0}), LooksLike(kGreen));
    EXPECT_TRUE(Shader::Find("Glow"));
    // This material is not among the files above, so it comes from the built-in folder.
    EXPECT_EQ(BuiltinResources::Load<Material>("Material/Death")->shader(), Shader::Find("Hero/Dissolve"));
}

TEST_F(ContentTest, AMalformedFileGivesAnErrorThatNamesIt) {
    const std::map<std::string, Bytes> files = {
        {"empty.png", ""},
        {"cut.png", FlagPng().substr(0, 45)},
        {"noise.ttf", "not a font"},
        {"list.mat", "[]"},
        {"unknown.mat", R"({"shader": "No/Such"})"},
        {"value.mat", R"({"shader": "Lit", "properties": {"_Color": true}})"},
        {"dangling.mat", R"({"shader": "Lit", "properties": {"_MainTex": {"asset": "gone.png"}}})"},
        {"bare.sprite", "{}"},
        {"headless.shader", "\n--- fragment\n"},
        {"blend.shader", "{\"name\": \"A\", \"passes\": [{\"blend\": \"odd\"}]}\n--- fragment\n"},
        {"stock.shader", "{\"name\": \"B\", \"properties\": {\"T\": \"odd\"}}\n--- fragment\n"}};
    Mount(files);
    for (const auto& [path, bytes] : files) {
        EXPECT_FALSE(BuiltinResources::Load(path)) << path;
        // The error has to name the file that was asked for, even where the fault is in a
        // reference, as with the missing texture of dangling.mat.
        EXPECT_EQ(TakeError(path), 1) << path;
    }
}

TEST_F(ContentTest, AShaderThatDoesNotCompileIsReportedOnceAndDrawsNothing) {
    Put(MakeAsset<Material>("broken", Shader::Parse("{\"name\": \"Broken\"}\n--- fragment\nvoid main() { oops }")));
    // The extra picture gives the shader a second chance to report, yet the count below must
    // remain 1.
    Draw();
    EXPECT_THAT(At(Draw()), LooksLike(kBlack));
    EXPECT_EQ(TakeError("\"Broken\" does not compile"), 1);
}

}  // namespace
}  // namespace vuror::platform

/*
 * Exercises the content and developer tools: effect templates written to text and loaded back,
 * generated script lines for a view's widgets, debug lines, the particle census, asset path
 * splitting and the bone marker. The fixture first registers the component types by name, because
 * records and scripts refer to components by those names and the view's fields are found through
 * their registration. Several results leave the scene, so the tests also read the clipboard, the
 * log and a file in the temporary directory. Time-based tools are checked by advancing the clock.
 */
#include <fstream>
#include <sstream>

#include "battle/support/BattleTest.h"
#include "platform/audio/AudioTypes.h"
#include "platform/base/Json.h"
#include "platform/base/TypeRegistry.h"
#include "platform/input/Clipboard.h"
#include "platform/os/Application.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTypes.h"
#include "presentation/PresentationTypes.h"
#include "presentation/audio/EffectSoundPlay.h"
#include "presentation/audio/SoundTypes.h"
#include "presentation/components/RenderQueueModifier.h"
#include "presentation/tools/ContentTools.h"
#include "presentation/tools/DevTools.h"
#include "presentation/tools/ParticleCounter.h"
#include "presentation/tools/SerializePrefab.h"
#include "presentation/tools/UIViewHelper.h"
#include "unit/DelayDestroy.h"

namespace vuror {
namespace {

using testing::ElementsAre;

/// A scripted view with widgets in its fields.
class ShopView : public Behaviour {
public:
    Handle<Label> title;
    std::vector<Handle<Label>> prices;
    // A plain Widget gets no line from the helper, so this field must be missing from its output.
    Handle<Widget> frame;
    Handle<SceneObject> shelf;
};

class PresentationToolsTest : public BattleTest {
protected:
    PresentationToolsTest() {
        RegisterAudioTypes(types());
        RegisterSoundTypes(types());
        RegisterUiTypes(types());
        RegisterEffectComponentTypes(types());
        RegisterPresentationToolTypes(types());
        types()
            .Class<ShopView, Behaviour>("Test.ShopView")
            .Field("title", &ShopView::title)
            .Field("prices", &ShopView::prices)
            .Field("frame", &ShopView::frame)
            .Field("shelf", &ShopView::shelf);
    }

    // Returns the component so that a caller can set further members, such as isLoop.
    static Handle<EffectSoundPlay> AddSound(SceneObject& object, std::string name, float delay) {
        const Handle<EffectSoundPlay> sound = object.AddComponent<EffectSoundPlay>();
        sound->soundName = std::move(name);
        sound->delay = delay;
        return sound;
    }
};

TEST_F(PresentationToolsTest, AnEffectTemplateComesBackFromItsText) {
    const Handle<SceneObject> source = SceneObject::Create("Blast");
    source->transform().SetLocalPose({1, 2, 3}, FromEuler({0, 90, 0}), {2, 2, 2});
    // The delay is written with two decimals, so 0.126 comes back as 0.13.
    AddSound(*source, "boom", 0.126f);
    AddSound(*source, "echo", 1)->isLoop = true;
    source->AddComponent<ControlParticle>();
    source->AddComponent<DelayDestroy>()->delayTime = 1.5f;
    const std::string text = *SerializeEffectPrefab(source).ToJson();
    const Value records = ParseJson(text);
    std::vector<std::string> keys;
    for (const Value& record : records.list()) keys.push_back(record["key"].text());
    // The transform comes first and the components follow in the order they were added. Two sounds
    // give two records with the same key, which is why the text is a list and not an object.
    EXPECT_THAT(
        keys, ElementsAre("Engine.Transform", "VurorUdidaz.Audio.EffectSoundPlay", "VurorUdidaz.Audio.EffectSoundPlay",
                          "ControlParticle", "VurorUdidaz.Character.DelayDestroy"));
    // The numbers are rounded to one decimal: a quarter turn about y is (0, 0.707, 0, 0.707) and
    // is written as 0.7. Both parts shrink equally, so the angle read back is still 90 degrees,
    // within the tolerance below.
    EXPECT_EQ(records.list()[0]["rotation"], Value("(0.0, 0.7, 0.0, 0.7)"));

    const Handle<SceneObject> copy = SceneObject::Create("Copy");
    // The renderer exists before the load, because the loaded ControlParticle collects the
    // renderers of the object it lands on. The source had none, so the count of 1 further down
    // cannot come from the text.
    MeshRenderer::Create("Glow", Shape::Quad, Material::Stock("Unlit"), copy->transform());
    SerializeEffectPrefab(copy).LoadJson(text);
    EXPECT_TRUE(Logged("LoadJson : 1.0, 2.0, 3.0 0.0, 0.7, 0.0, 0.7 2.0, 2.0, 2.0"));
    EXPECT_THAT(copy->transform().localPosition(), IsAt(1, 2, 3));
    EXPECT_THAT(copy->transform().localEulerAngles(), IsAt(0, 90, 0, 0.01f));
    const auto sounds = copy->GetComponents<EffectSoundPlay>();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0]->soundName, "boom");
    EXPECT_FLOAT_EQ(sounds[0]->delay, 0.13f);
    EXPECT_TRUE(sounds[1]->isLoop);
    EXPECT_EQ(copy->GetComponent<ControlParticle>()->renders.size(), 1u);
    EXPECT_FLOAT_EQ(copy->GetComponent<DelayDestroy>()->delayTime, 1.5f);

    // Loading adds components and does not replace those present, so two more sounds make four.
    SerializeEffectPrefab(copy).LoadJson(text);
    EXPECT_EQ(copy->GetComponents<EffectSoundPlay>().size(), 4u);
}

TEST_F(PresentationToolsTest, ThreeRotationNumbersAreEulerDegreesAndAMalformedTextChangesNothing) {
    const Handle<SceneObject> target = SceneObject::Create("Target");
    // Spaces around the brackets are accepted, and the record with an unknown key does not stop
    // the transform from being applied.
    SerializeEffectPrefab(target).LoadJson(
        R"j([{"key": "Engine.Transform", "position": " (0, 1, 0) ", "rotation": "(0, 45, 0)", "scale": "(1, 1, 1)"},
            {"key": "Unknown"}])j");
    EXPECT_THAT(target->transform().localEulerAngles(), IsAt(0, 45, 0, 0.01f));

    // The texts are a single object instead of a list, a record without a key, a coordinate that
    // is no number, a rotation of two numbers, and JSON that is cut off. In the second and third a
    // valid sound comes before the bad record, so finding no sound afterwards shows that the whole
    // text is checked before anything is added.
    for (const char* text : {
             R"j({"key": "Engine.Transform"})j",
             R"j([{"key": "VurorUdidaz.Audio.EffectSoundPlay"}, {"no key": 1}])j",
             R"j([{"key": "VurorUdidaz.Audio.EffectSoundPlay"},
                 {"key": "Engine.Transform", "position": "(0, x, 0)", "rotation": "(0, 0, 0)", "scale": "(1, 1, 1)"}])j",
             R"j([{"key": "Engine.Transform", "position": "(0, 0, 0)", "rotation": "(0, 0)", "scale": "(1, 1, 1)"}])j",
             "[1",
         }) {
        SerializeEffectPrefab(target).LoadJson(text);
        EXPECT_EQ(TakeError("LoadJson"), 1) << text;
    }
    // This is the position from the valid load above, untouched by the five failures.
    EXPECT_THAT(target->transform().localPosition(), IsAt(0, 1, 0));
    EXPECT_FALSE(target->GetComponent<EffectSoundPlay>());
    // Without an object there is no text, and callers have to test the result before they use it.
    EXPECT_FALSE(SerializeEffectPrefab(nullptr).ToJson());
}

TEST_F(PresentationToolsTest, AViewGetsALineForEachSupportedWidgetAndAListForEachList) {
    const Handle<ShopView> view = Make<ShopView>("ShopView");
    const Handle<SceneObject> panel = SceneObject::Create("Panel", view->transform());
    view->title = SceneObject::Create("Title", panel->transform())->AddComponent<Label>();
    for (int i = 0; i < 3; ++i) {
        view->prices.push_back(
            SceneObject::Create("Price" + std::to_string(i), panel->transform())->AddComponent<Label>());
    }
    view->frame = SceneObject::Create("Frame", panel->transform())->AddComponent<Widget>();
    // The shelf lies outside the view, so its path is just its own name, while the widgets inside
    // have paths relative to the view.
    view->shelf = SceneObject::Create("Shelf");
    const Handle<UIViewHelper> helper = Make<UIViewHelper>();
    // The helper starts disabled; the lines are produced by calling GetLua.
    EXPECT_FALSE(helper->enabled());
    helper->uiView = view;
    helper->GetLua();
    // A list gives one numbered variable per element, then an empty table and one insert per
    // element. The label lines name the component after a colon, whereas the scene object's line
    // has only its path.
    EXPECT_THAT(
        helper->luaLineList,
        ElementsAre("title = allGo:getItem(\"Panel/Title:Label\")", "prices0 = allGo:getItem(\"Panel/Price0:Label\")",
                    "prices1 = allGo:getItem(\"Panel/Price1:Label\")",
                    "prices2 = allGo:getItem(\"Panel/Price2:Label\")", "pricesList = {}",
                    "table.insert(pricesList, prices0)", "table.insert(pricesList, prices1)",
                    "table.insert(pricesList, prices2)", "shelf = allGo:getItem(\"Shelf\")"));
    EXPECT_EQ(Clipboard::text(), helper->output);
    // The last line also ends with a line break.
    EXPECT_TRUE(helper->output.ends_with("getItem(\"Shelf\")\n"));
}

TEST_F(PresentationToolsTest, ADebugLineLastsItsTimeAndTakesItsMaterialAlong) {
    // No camera carries the main tag yet, so the call draws nothing and creates no object.
    DebugLine::DrawLine(kZero, {1, 0, 0});
    EXPECT_FALSE(Scene::FindFirst<LineRenderer>());

    Make<Camera>("Main")->object().SetTag(std::string(Camera::kMainTag));
    DebugLine::DrawRay(kZero, {0, 0, 5}, kWhite, 1, 2);
    const Handle<LineRenderer> line = Scene::FindFirst<LineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->name(), "debug_line");
    EXPECT_THAT(line->points()[1], IsAt(0, 0, 5));
    // The handle is taken while the line exists, so that the last check can tell whether the
    // material was destroyed along with it.
    const Handle<Material> material = line->sharedMaterial().handle();
    // The line was asked to last 1 second: it is still there at 0.9 and gone at 1.1.
    Advance(0.9f);
    EXPECT_TRUE(line);
    Advance(0.2f);
    EXPECT_FALSE(line);
    EXPECT_FALSE(material);
}

TEST_F(PresentationToolsTest, TheCensusCountsCopiesOfATemplateUnderOneKeyAndAppendsItsTable) {
    // The census file goes into the data path, so this must be set before Save for the table to
    // land where the test reads it.
    Application::facts().dataPath = tempDir().string();
    const Handle<SceneObject> world = SceneObject::Create("World");
    const Handle<SceneObject> copy = SceneObject::Create("Fx(Clone)", world->transform());
    const Handle<SceneObject> glow = SceneObject::Create("Glow", copy->transform());
    const Handle<ParticleSystem> sparks =
        SceneObject::Create("Sparks", glow->transform())->AddComponent<ParticleSystem>();
    sparks->emissionRate = 100;
    // A path begins at the copy of a template, with "(Clone)" removed and the parents above it
    // left out. Copies placed anywhere in a scene thus share one key. An object outside any copy,
    // such as World, gets its full path.
    EXPECT_EQ(ParticleCounter::GetGameObjectPath(sparks->object()), "/Fx/Glow/Sparks");
    EXPECT_EQ(ParticleCounter::GetGameObjectPath(*glow), "/Fx/Glow");
    EXPECT_EQ(ParticleCounter::GetGameObjectPath(*world), "/World");

    // A second copy of the same template, which shows nothing, must not lower the first's count under their key.
    const Handle<SceneObject> idle = SceneObject::Create("Fx(Clone)", world->transform());
    SceneObject::Create("Sparks", SceneObject::Create("Glow", idle->transform())->transform())
        ->AddComponent<ParticleSystem>()
        ->emissionRate = 0;

    const Handle<ParticleCounter> counter = Make<ParticleCounter>();
    Advance(0.5f);
    const ParticleCounter::ParticleData* data = counter->cacheDic.Find("/Fx/Glow/Sparks");
    ASSERT_TRUE(data);
    // At 100 particles a second, half a second gives about 50, which leaves a wide margin over 10.
    EXPECT_GT(data->maxActiveCount, 10);
    EXPECT_EQ(counter->cacheDic.size(), 1u);
    // The configured maximum is recorded beside the observed one; this test never sets it, and it
    // is 1000.
    EXPECT_EQ(data->settedCount, 1000);
    counter->Save();
    // The second save appends a complete table, header included, and each table ends with a blank
    // line.
    counter->Save();
    std::ifstream file(tempDir() / "粒子最大数统计.txt");
    std::stringstream lines;
    lines << file.rdbuf();
    const std::string header = "文件路径,实际用到的最大粒子数,目前配置的最大粒子数\n";
    const std::string table = header + "/Fx/Glow/Sparks," + std::to_string(data->maxActiveCount) + ",1000\n\n";
    EXPECT_EQ(lines.str(), table + table);
    EXPECT_TRUE(Logged("保存成功!!!"));
}

TEST_F(PresentationToolsTest, AssetPathsSplitAtTheirLastSlash) {
    EXPECT_EQ(DirectoryTool::extractFileFromPath("a/b/c.png"), "c.png");
    EXPECT_EQ(DirectoryTool::extractFileFromPath("c.png"), "c.png");
    EXPECT_EQ(DirectoryTool::extractPath("a/b/c.png"), "a/b");
    // A leading slash and no slash at all both give an empty folder, so the result cannot tell the
    // two apart.
    EXPECT_EQ(DirectoryTool::extractPath("/c.png"), "");
    EXPECT_EQ(DirectoryTool::extractPath("c.png"), "");
    // The part up to Resources/ and the extension are both removed, and the next line shows that
    // the extension may be absent.
    EXPECT_EQ(DirectoryTool::extractResPathFromAssetPath("Assets/Resources/UI/Icon.png"), "UI/Icon");
    EXPECT_EQ(DirectoryTool::extractResPathFromAssetPath("Assets/Resources/UI/Icon"), "UI/Icon");
    // A path outside the Resources folder gives an empty string and one error; the calls before it
    // log nothing.
    EXPECT_EQ(DirectoryTool::extractResPathFromAssetPath("Assets/Art/Icon.png"), "");
    EXPECT_EQ(TakeError("asset is not in Resources folder! inappropriate call "), 1);
}

TEST_F(PresentationToolsTest, TheBoneMarkerIsAddedUnderEitherOfItsNames) {
    const Handle<SceneObject> bone = SceneObject::Create("Bone");
    for (const std::string name : {"ZelvoTools.BoneAnchor", "BoneAnchor"}) {
        const Handle<Component> marker = bone->AddComponent(name);
        ASSERT_TRUE(marker) << name;
        // The registry reports the exact name the marker was added under, so the two types stay
        // distinct although both have the anchor_bone field.
        EXPECT_EQ(types().NearestType(*marker).fullName, name);
        EXPECT_TRUE(types().NearestType(*marker).FindField("anchor_bone")) << name;
    }
    // Whatever looks for the units' marker finds the tools' one too.
    EXPECT_EQ(bone->GetComponents<BoneAnchor>().size(), 2u);
    // The relation runs one way: the tools' marker counts as a BoneAnchor, but the units' own is
    // not a tools::BoneAnchor.
    EXPECT_EQ(bone->GetComponents<tools::BoneAnchor>().size(), 1u);
}

}  // namespace
}  // namespace vuror

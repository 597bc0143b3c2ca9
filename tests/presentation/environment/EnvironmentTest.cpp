/*
 * Applies presets, JSON assets whose members are themselves JSON text, to a small scene and checks
 * the fog, light, lightmaps, effects and active children that result. The fixture builds the scene
 * and places textures and presets where ResourceManager finds them, so ChangeEnvironment runs its
 * whole path from id to scene. Other tests call the lightmap components and the preset elements
 * directly. The lightmap list in RenderSettings::current() is shared state: renderers hold indices
 * into it, so both the order of its entries and the way they are added matter.
 */
#include "battle/support/BattleTest.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Json.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/UiObjects.h"
#include "presentation/PresentationTypes.h"
#include "presentation/environment/EnvironmentManager.h"
#include "presentation/environment/LightmapSwitches.h"
#include "presentation/environment/PrefabLightmapData.h"
#include "resource/AssetLoader.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

using testing::ElementsAre;

class EnvironmentTest : public BattleTest {
protected:
    EnvironmentTest() {
        RegisterEnvironmentTypes(types());
        // One entry exists before any preset, which shows whether a change extends the list or
        // replaces it.
        RenderSettings::current().lightmaps = {{Texture("scene0"), nullptr}};
        scene = SceneObject::Create("Scene");
        // Its lightmaps apply at its creation, so it is given them first.
        scene->SetActive(false);
        SceneObject::Create("Rocks", SceneObject::Create("Props", scene->transform())->transform());
        SceneObject::Create("Spot", scene->transform());
        lit = MeshRenderer::Create("Lit", Shape::Cube, Material::Stock("Lit"), scene->transform());
        lightmaps = scene->AddComponent<PrefabLightmapData>();
        // The index 0 counts within the object's own lightmaps, not within the scene's list, and
        // is translated when those lightmaps are applied.
        lightmaps->mRendererInfos = {{lit, 0, {0.5f, 0.5f, 0.25f, 0}}};
        scene->SetActive(true);
        AddTemplate("fireflies");
        AddTemplate("fx/mist");
        for (const char* name : {"dusk0", "dusk1"}) AddAsset(name, Texture(name));
    }

    /// A texture named as given, loaded once for the whole test.
    AssetRef<Texture> Texture(const std::string& name) {
        // A new name starts as an empty reference in the map and is filled in place, so later
        // calls return the same object. This method hides the type of the same name inside the
        // class, hence the qualified platform::Texture.
        AssetRef<platform::Texture>& texture = textures_[name];
        if (!texture) texture = MakeAsset<platform::Texture>(name, Image(1, 1));
        return texture;
    }
    /// Makes the resource manager give that asset for the id.
    void AddAsset(const std::string& resId, AssetRef<Asset> asset) {
        // The id is registered once; later calls for it only swap the asset behind it.
        if (known_.insert(resId).second) AddTemplate(resId);
        // The cache keeps what it has until that is gone.
        DestroyImmediate(ResourceManager::Load(resId));
        AssetLoader::Instance().AddCacheObject({resId, "fixture.assetbundle", "", ResourcesType::Data, true}, asset);
    }
    /// A preset of those members, each element's JSON written into a string.
    void AddPreset(const std::string& resId, const ValueMap& elements) {
        ValueMap preset;
        for (const auto& [member, element] : elements) preset.Set(member, WriteJson(element));
        AddAsset(resId, MakeAsset<TextAsset>(resId, WriteJson(preset)));
    }
    // A complete fog element with some members changed; a null change removes the member instead
    // of storing null. It has no fogMode unless one is passed, and its green channel is text, so
    // each use also covers a number written as a string.
    static ValueMap Fog(std::initializer_list<std::pair<std::string, Value>> changes = {}) {
        ValueMap fog{{"fog", true},       {"fogStartDistance", 5}, {"fogEndDistance", 50}, {"fogDensity", 0.2},
                     {"fogColor.r", 0.1}, {"fogColor.g", "0.2"},   {"fogColor.b", 0.3},    {"fogColor.a", 1}};
        for (const auto& [member, value] : changes)
            value.isNull() ? (void)fog.Erase(member) : (void)fog.Set(member, value);
        return fog;
    }
    // Lists the colour maps in index order. An entry without one shows as "-", so a gap keeps its
    // place instead of shortening the list.
    static std::vector<std::string> ColourNames() {
        std::vector<std::string> names;
        for (const Lightmap& each : RenderSettings::current().lightmaps)
            names.push_back(each.color ? each.color->name() : "-");
        return names;
    }

    Handle<SceneObject> scene;
    Handle<MeshRenderer> lit;
    Handle<PrefabLightmapData> lightmaps;

private:
    std::map<std::string, AssetRef<platform::Texture>> textures_;
    std::set<std::string> known_;
};

TEST_F(EnvironmentTest, APresetAppliedTwiceDressesTheSceneOnce) {
    // The lightmap keys come as 1 then 0, yet dusk0 must end up before dusk1, because the key sets
    // the position. Nowhere names no child of the scene and must not stop the rest of the preset.
    AddPreset("dusk", {{"effectParam", ValueMap{{"Spot", "fireflies"}, {"Props", "fx/mist"}}},
                       {"fogParam", Fog()},
                       {"lightmapParam", ValueMap{{"1", "dusk1"}, {"0", "dusk0"}}},
                       {"activeChildren", ValueMap{{"Props/Rocks", false}, {"Nowhere", true}}}});
    // The second round would double the effects and the lightmaps if applying did not recognise
    // what is already there.
    for (int i = 0; i < 2; ++i) {
        EnvironmentManager::ChangeEnvironment("dusk", scene);
        RunFrames();
    }
    const RenderSettings& settings = RenderSettings::current();
    EXPECT_TRUE(settings.fog);
    // The preset gives no fogMode, so this is the mode used when the member is absent.
    EXPECT_EQ(settings.fogMode, FogMode::Exponential);
    EXPECT_EQ(settings.fogEndDistance, 50);
    EXPECT_EQ(settings.fogColor, Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_FALSE(scene->Find("Props/Rocks")->activeSelf());
    const Handle<SceneObject> spot = scene->Find("Spot");
    ASSERT_EQ(spot->transform().childCount(), 1);
    EXPECT_EQ(spot->transform().child(0)->object().name(), "fireflies");
    // An id with a slash is a name, not a path.
    const Handle<SceneObject> props = scene->Find("Props");
    // Rocks stays a child while inactive, so the effect is the second one, at index 1.
    ASSERT_EQ(props->transform().childCount(), 2);
    EXPECT_EQ(props->transform().child(1)->object().name(), "fx/mist");
    EXPECT_THAT(ColourNames(), ElementsAre("scene0", "dusk0", "dusk1"));
    // scene0 holds index 0, so the object's own index 0, which is dusk0, becomes 1. The scale and
    // offset pass through unchanged.
    EXPECT_EQ(lit->lightmapIndex(), 1);
    EXPECT_EQ(lit->lightmapScaleOffset(), Vec4(0.5f, 0.5f, 0.25f, 0));
}

TEST_F(EnvironmentTest, AMalformedPresetAppliesNothingAndIsTriedAgain) {
    // The children element is valid and only the fog lacks a member. Spot staying active shows
    // that every element is read before the first one is applied.
    AddPreset("broken", {{"activeChildren", ValueMap{{"Spot", false}}}, {"fogParam", Fog({{"fogDensity", nullptr}})}});
    EnvironmentManager::ChangeEnvironment("broken", scene);
    EXPECT_GT(TakeError("broken"), 0);
    EXPECT_TRUE(scene->Find("Spot")->activeSelf());
    EXPECT_FALSE(RenderSettings::current().fog);

    // A failed read is not remembered, so the same id works as soon as its asset is good. The loop
    // below relies on this too when it reuses one id for four texts.
    AddPreset("broken", {{"fogParam", Fog({{"fogMode", 3}})}});
    EnvironmentManager::ChangeEnvironment("broken", scene);
    EXPECT_EQ(RenderSettings::current().fogMode, FogMode::ExponentialSquared);

    // The texts are a list instead of an object, an element that is a number instead of text, a
    // child flag that is 1 instead of a boolean, and lightmaps whose only key is 2. Each must log
    // one error and change nothing.
    for (const char* text : {"[]", "{\"fogParam\": 3}", "{\"activeChildren\": \"{\\\"Spot\\\": 1}\"}",
                             "{\"lightmapParam\": \"{\\\"2\\\": \\\"dusk0\\\"}\"}"}) {
        AddAsset("bad", MakeAsset<TextAsset>("bad", text));
        EnvironmentManager::ChangeEnvironment("bad", scene);
        EXPECT_EQ(TakeError("bad"), 1) << text;
    }
    EXPECT_TRUE(scene->Find("Spot")->activeSelf());
}

TEST_F(EnvironmentTest, APresetLightsTheFirstSunOfTheDefaultLayer) {
    const ValueMap sun{{"lightIntensity", 0.8},    {"lightColor.r", 1},     {"lightColor.g", "0.5"},
                       {"lightColor.b", "dim"},    {"lightColor.a", 1},     {"lightEulerAngle.x", 50},
                       {"lightEulerAngle.y", -30}, {"lightEulerAngle.z", 0}};
    AddPreset("noon", {{"lightParam", sun}});
    EnvironmentManager::ChangeEnvironment("noon", scene);
    // No light exists yet, so the preset can only report that. It was still read successfully, and
    // the later call with the same id applies it.
    EXPECT_EQ(TakeError("场景中没有平行光，请确认"), 1);

    const auto makeLight = [](LightKind kind, LayerMask mask) {
        const Handle<Light> light = Make<Light>("Light");
        light->kind = kind;
        light->cullingMask = mask;
        return light;
    };
    const LayerMask defaultLayer = Layers::Mask(0);
    // The lamp fails by its kind and the next light by its culling mask, so although both are
    // created earlier, the first directional light on the default layer is chosen.
    const Handle<Light> lamp = makeLight(LightKind::Point, defaultLayer);
    const Handle<Light> elsewhere = makeLight(LightKind::Directional, Layers::Mask(UiObjects::kLayerName));
    const Handle<Light> first = makeLight(LightKind::Directional, defaultLayer);
    const Handle<Light> second = makeLight(LightKind::Directional, defaultLayer);
    EnvironmentManager::ChangeEnvironment("noon", scene);
    // A second suitable light only causes this message; the first is still lit.
    EXPECT_TRUE(Logged("场景中有多个平行光,请确认是否需要"));
    EXPECT_EQ(first->intensity, 0.8f);
    EXPECT_EQ(first->color, Color(1, 0.5f, 0, 1)) << "a number that does not parse is 0";
    // The preset's -30 reads back as 330, since the angles return in the range from 0 to 360.
    EXPECT_THAT(first->transform().localEulerAngles(), IsAt(50, 330, 0));
    for (const Handle<Light> other : {lamp, elsewhere, second}) EXPECT_NE(other->intensity, 0.8f);

    ValueMap partial = sun;
    // A missing member fails the preset, unlike the unreadable blue value above, which merely
    // counts as 0.
    partial.Erase("lightEulerAngle.z");
    AddPreset("partial", {{"lightParam", partial}});
    EnvironmentManager::ChangeEnvironment("partial", scene);
    EXPECT_EQ(TakeError("partial"), 1);
}

TEST_F(EnvironmentTest, APresetIsReadOnceForTheProcess) {
    AddPreset("once", {{"activeChildren", ValueMap{{"Spot", false}}}});
    EnvironmentManager::ChangeEnvironment("once", scene);
    // This replaces the asset but not the preset already read under the id, so the second change
    // hides Spot again and leaves Props alone. Tests that share a process therefore need preset
    // ids of their own.
    AddPreset("once", {{"activeChildren", ValueMap{{"Props", false}}}});
    // Spot is switched on again so that the check below sees the second application and not the
    // remains of the first.
    scene->Find("Spot")->SetActive(true);
    EnvironmentManager::ChangeEnvironment("once", scene);
    EXPECT_FALSE(scene->Find("Spot")->activeSelf());
    EXPECT_TRUE(scene->Find("Props")->activeSelf());
}

TEST_F(EnvironmentTest, OneEmptyLightmapEntryCancelsThemAll) {
    // Key 1 gives no texture. Adding dusk0 alone would leave the list partly filled, so the scene
    // keeps its old list and the renderer stays at -1, without a lightmap.
    AddPreset("gap", {{"lightmapParam", ValueMap{{"0", "dusk0"}, {"1", "null"}}}});
    EnvironmentManager::ChangeEnvironment("gap", scene);
    EXPECT_THAT(ColourNames(), ElementsAre("scene0"));
    EXPECT_EQ(lit->lightmapIndex(), -1);
}

TEST_F(EnvironmentTest, ObjectLightmapsReuseTheScenesEntriesByName) {
    RenderSettings::current().lightmaps = {{Texture("a"), nullptr}, {Texture("b"), nullptr}};
    const Handle<MeshRenderer> second = MeshRenderer::Create("Second", Shape::Cube, Material::Stock("Lit"));
    const Handle<MeshRenderer> third = MeshRenderer::Create("Third", Shape::Cube, Material::Stock("Lit"));
    const Handle<MeshRenderer> unchanged = MeshRenderer::Create("Unchanged", Shape::Cube, Material::Stock("Lit"));
    unchanged->SetLightmapIndex(7);
    // The scene has a and b, the object brings b, c and d. Its b is found at 1, while c and d are
    // appended at 2 and 3, so the own indices 0, 1 and 2 become 1, 2 and 3. Index 3 has no
    // counterpart among three maps. The one directional map pairs with b, which is already
    // present.
    PrefabLightmapData::ApplyLightmaps({{lit, 0}, {second, 1}, {third, 2}, {unchanged, 3}},
                                       {Texture("b"), Texture("c"), Texture("d")}, {Texture("near")});
    EXPECT_THAT(ColourNames(), ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(lit->lightmapIndex(), 1);
    EXPECT_EQ(second->lightmapIndex(), 2);
    EXPECT_EQ(third->lightmapIndex(), 3);
    // Fewer directional maps than colour ones, and an index beyond them: none, and left as it was.
    EXPECT_FALSE(RenderSettings::current().lightmaps[2].direction);
    EXPECT_FALSE(RenderSettings::current().lightmaps[3].direction);
    EXPECT_EQ(unchanged->lightmapIndex(), 7);

    // Without renderers the call stops before it touches the list, so e is not added and the size
    // stays 4.
    PrefabLightmapData::ApplyLightmaps({}, {Texture("e")}, {});
    EXPECT_EQ(TakeError("ApplyLightmaps renderer info is null !"), 1);
    EXPECT_EQ(RenderSettings::current().lightmaps.size(), 4u);
    // Two absent textures count as the same, but an absent one never matches this real one.
    EXPECT_TRUE(PrefabLightmapData::checkTowTextureSame(nullptr, nullptr));
    EXPECT_FALSE(PrefabLightmapData::checkTowTextureSame(nullptr, Texture("a")));
}

TEST_F(EnvironmentTest, TheMenuSwitchesItsWholeLightmapListAndItsObjects) {
    const Handle<MainmenuLightmapSwitcher> switcher = scene->AddComponent<MainmenuLightmapSwitcher>();
    switcher->nightLMs = {Texture("n0"), Texture("n1")};
    switcher->objNight = SceneObject::Create("Night");
    switcher->objDay = SceneObject::Create("Day");
    RunFrames();
    switcher->ChangeToNight();
    // scene0 is gone: the menu replaces the list, whereas a preset extends it.
    EXPECT_THAT(ColourNames(), ElementsAre("n0", "n1"));
    EXPECT_FALSE(RenderSettings::current().lightmaps[0].direction);
    EXPECT_TRUE(switcher->objNight->activeSelf());
    EXPECT_FALSE(switcher->objDay->activeSelf());

    const Handle<SetLightmapIndex> index = lit->object().AddComponent<SetLightmapIndex>();
    // The call stores the index in the component and passes it to the renderer on the same object.
    // -1 takes the renderer off the lightmaps, and a later index puts it back.
    index->ResetRenderLightMapIndex(-1);
    EXPECT_EQ(index->lightmapIndex, -1);
    EXPECT_EQ(lit->lightmapIndex(), -1);
    index->ResetRenderLightMapIndex(1);
    EXPECT_EQ(lit->lightmapIndex(), 1);
}

TEST_F(EnvironmentTest, TheMenuShowsItsChoiceBeforeItHidesTheOtherTwo) {
    const Handle<MainmenuLightmapSwitcher> switcher = scene->AddComponent<MainmenuLightmapSwitcher>();
    // One object in the dusk and day slots: whichever is shown, the other slot hides it again.
    const Handle<SceneObject> shared = SceneObject::Create("Shared");
    const Handle<SceneObject> night = SceneObject::Create("Night");
    switcher->objDusk = shared;
    switcher->objNight = night;
    switcher->objDay = shared;
    RunFrames();
    // Holds a pointer to the member function, so the three switches run through the same checks.
    struct Case {
        const char* name;
        void (MainmenuLightmapSwitcher::*change)();
        bool sharedShown, nightShown;
    };
    // The dusk switch shows the shared object through one slot and then hides it through the day
    // slot; the day switch does the same the other way round. It therefore ends hidden in every
    // row. Hiding first and showing last would leave it visible for dusk and day.
    for (const Case& c : {Case{"dusk", &MainmenuLightmapSwitcher::ChangeToDusk, false, false},
                          {"night", &MainmenuLightmapSwitcher::ChangeToNight, false, true},
                          {"day", &MainmenuLightmapSwitcher::ChangeToDay, false, false}}) {
        SCOPED_TRACE(c.name);
        // Both objects start in the opposite of the expected state, so a switch that did nothing
        // would fail.
        shared->SetActive(!c.sharedShown);
        night->SetActive(!c.nightShown);
        ((*switcher).*c.change)();
        EXPECT_EQ(shared->activeSelf(), c.sharedShown);
        EXPECT_EQ(night->activeSelf(), c.nightShown);
    }
}

TEST_F(EnvironmentTest, ElementsWriteBackWhatTheyRead) {
    FogElementParam fog;
    ASSERT_TRUE(fog.InitParam(WriteJson(Fog())));
    // The mode was absent from the input, and saving writes the default out as a number.
    EXPECT_EQ(ParseJson(fog.GetSaveString())["fogMode"], Value(2));
    FogElementParam again;
    ASSERT_TRUE(again.InitParam(fog.GetSaveString()));
    // Saving what was loaded from a save gives the same text, so repeated saving does not drift.
    EXPECT_EQ(again.GetSaveString(), fog.GetSaveString());

    // Any whole number is a mode; only what is no whole number fails.
    const std::pair<Value, std::optional<int>> modes[] = {
        {0, 0}, {4, 4}, {-1, -1}, {"3", 3}, {2.5, std::nullopt}, {"linear", std::nullopt}, {true, std::nullopt}};
    // The text "3" counts as a whole number, while 2.5, a word and a boolean make InitParam return
    // false. 4 and -1 are stored as they are, with no check against the modes that have names.
    for (const auto& [given, mode] : modes) {
        FogElementParam read;
        EXPECT_EQ(read.InitParam(WriteJson(Fog({{"fogMode", given}}))), mode.has_value()) << WriteJson(given);
        if (mode) EXPECT_EQ(read.fogMode, *mode);
    }
    FogElementParam widest;
    // The largest int, 2147483647, is still accepted; one more, given as text below, is refused
    // instead of wrapping to a negative mode.
    ASSERT_TRUE(widest.InitParam(WriteJson(Fog({{"fogMode", std::numeric_limits<int>::max()}}))));
    EXPECT_EQ(widest.fogMode, std::numeric_limits<int>::max());
    EXPECT_FALSE(widest.InitParam(WriteJson(Fog({{"fogMode", "2147483648"}})))) << "beyond the engine's integer";

    LightmapElementParam lightmap;
    // The keys come back in numeric order, and the null entry is written as null instead of being
    // dropped, so positions survive a save.
    ASSERT_TRUE(lightmap.InitParam(R"({"1": "x", "0": null})"));
    EXPECT_EQ(lightmap.GetSaveString(), R"({"0":null,"1":"x"})");
}

}  // namespace
}  // namespace vuror

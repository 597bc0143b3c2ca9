#include "app/AllTypes.h"
#include "platform/base/TypeRegistry.h"
#include "platform/scene/Template.h"
#include "scripting/api/LuaBehaviour.h"
#include "scripting/panel/LuaPanel.h"
#include "scripting/support/ScriptingTest.h"
#include "ui/widget/ObjectsHelper.h"

namespace vuror {
namespace {

using testing::ElementsAre;

class ScriptBehavioursTest : public ScriptingTest {
protected:
    static void SetUpTestSuite() { RegisterAllTypes(TypeRegistry::Instance()); }
};

TEST_F(ScriptBehavioursTest, ANameThatIsAllCommentKeepsItsSeparatorInTheIndex) {
    const Handle<SceneObject> panel = Instantiate(TemplateFrom(R"({"name": "Shop",
        "components": [{"class": "LuaPanel"}],
        "children": [{"name": "Box", "children": [{"name": ":note", "children": [{"name": "Icon"}]}]}]})"));
    const Handle<LuaPanel> index = panel->GetComponent<LuaPanel>();
    const Handle<SceneObject> box = panel->Find("Box");
    const Handle<SceneObject> note = box->transform().child(0)->object();

    EXPECT_THAT(index->sceneObjects()->keys(), ElementsAre("Box//Icon", "Box/", "Box"));
    EXPECT_EQ(index->sceneObjects()->getItem("Box"), box) << "the commented child must not take its parent's place";
    EXPECT_EQ(index->sceneObjects()->getItem("Box/"), note);
    EXPECT_EQ(index->GetSceneObjectPath(*note), "Box");
    EXPECT_EQ(index->GetSceneObjectPath(*note, "Icon"), "Box//Icon");
    EXPECT_EQ(index->GetSceneObjectPath(*box, "Icon"), "Box/Icon");
}

TEST_F(ScriptBehavioursTest, ABehaviourKeepsEachRegistrationAndLeavesItsPageRegistered) {
    StartLua("Shop = {}");
    const Handle<SceneObject> shop = Instantiate(TemplateFrom(R"({"name": "Shop",
        "components": [{"class": "LuaBehaviour", "luaModelName": "Shop"}]})"));
    Do("released = setmetatable({}, {__mode = 'k'}); function clicked() end; released[clicked] = true");
    Do("SF.LuaHelper.AddFunc(Shop.gameObject, clicked); SF.LuaHelper.AddFunc(Shop.gameObject, clicked)");
    Do("clicked = nil");

    DestroyImmediate(shop->GetComponent<LuaBehaviour>());
    EXPECT_EQ(ObjectsHelper::GetPageByID(Eval("Shop.parentID").text()), shop)
        << "the page lives as long as its root, not as long as the behaviour";
    Do("collectgarbage('collect')");
    EXPECT_EQ(Eval("next(released) ~= nil"), Value(true)) << "released at the end of the frame, not at once";
    RunFrames(2);
    Do("collectgarbage('collect')");
    EXPECT_EQ(Eval("next(released) == nil"), Value(true));
}

}  // namespace
}  // namespace vuror

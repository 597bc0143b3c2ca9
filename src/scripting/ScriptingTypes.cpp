/*
 * Describes the scripting classes to the type registry, under the names by which scripts find
 * them. Each Register function handles one group, and RegisterScriptingTypes runs them all and
 * then links core code to the script variables. A builder chain ties each script name to a member
 * or a lambda; the lambdas adapt signatures, fill in arguments or guard against null. The text
 * names are what scripts depend on, so renaming a C++ member is harmless as long as its string
 * stays the same.
 */
#include "scripting/ScriptingTypes.h"

#include "core/CoreLinks.h"
#include "core/util/ListView.h"
#include "platform/base/TypeRegistry.h"
#include "platform/ui/BitmapFont.h"
#include "scripting/LuaBindingManager.h"
#include "scripting/LuaHelper.h"
#include "scripting/LuaManager.h"
#include "scripting/LuaPanelManager.h"
#include "scripting/LuaTimerManager.h"
#include "scripting/ScriptListeners.h"
#include "scripting/TimerManager.h"

namespace vuror {
namespace {

using Text = std::string_view;

// A script that makes one of these calls gets the results as one list, or nil when there are none.
void RegisterHost(TypeRegistry& types) {
    // Registered by name alone: it gets no methods and, unlike LuaManager below, is not made
    // visible to scripts.
    types.Class<LuaBindingManager>("ScriptFramework.LuaBindingManager");
    // The lambdas take the script's trailing arguments as one span and pass them on whole.
    // CallViewFunc and CallControlFunc return nothing to the script, whereas CallFunction and
    // CallFunctionT hand their results back.
    types.Class<LuaManager, Manager>("ScriptFramework.LuaManager")
        .Method("InitStart", &LuaManager::InitStart)
        .Method("StartLua", &LuaManager::StartLua)
        .Method("Close", &LuaManager::Close)
        .Method("DoFile", &LuaManager::DoFile)
        .Method("DoString", &LuaManager::DoString)
        .Method("CallFunction",
                [](LuaManager& self, Text name, ValueSpan args) { return self.CallFunction(name, args); })
        .Method("CallFunctionT", [](LuaManager& self, Text module, Text func,
                                    ValueSpan args) { return self.CallFunctionT(module, func, args); })
        .Method("CallViewFunc",
                [](LuaManager& self, Text module, Text func, ValueSpan args) { self.CallViewFunc(module, func, args); })
        .Method("CallControlFunc", [](LuaManager& self, Text module, Text func,
                                      ValueSpan args) { self.CallControlFunc(module, func, args); })
        .Method("GetVariable", &LuaManager::GetVariable)
        .Method("GetTable", &LuaManager::GetTable)
        .Method("CreateNewTable", &LuaManager::CreateNewTable)
        .Method("LuaGC", &LuaManager::LuaGC)
        .VisibleToScripts();
}

/// One of the two arrays of a dictionary that the view keeps alive.
template <bool kKeys>
class DictionaryArray final : public ListView::Source {
public:
    explicit DictionaryArray(Value owner) : owner_(std::move(owner)) {}

    // The size is asked of the dictionary each time, so an array that a script has kept follows
    // later additions and removals. A value that holds no dictionary counts as empty.
    size_t size() const override {
        const SceneObjectDictionary* owner = dictionary();
        if (!owner) return 0;
        return kKeys ? owner->keys().size() : owner->values().size();
    }
    // The index must be below size(). As size() is 0 without a dictionary, a caller that keeps to
    // this rule never gets here with a null one.
    Value at(size_t index) const override {
        const SceneObjectDictionary& owner = *dictionary();
        // Both arms go through ToValue because a conditional expression needs one common type, and
        // keys and values are stored as different ones.
        return kKeys ? ToValue(owner.keys()[index]) : ToValue(owner.values()[index]);
    }
    // Writes through to the dictionary itself, so assigning to an element of the keys array
    // renames that entry. The same index rule holds as for at().
    void set(size_t index, const Value& value) override {
        SceneObjectDictionary& owner = *dictionary();
        if constexpr (kKeys) {
            owner.SetKeyAt(index, value.As<std::string>());
        } else {
            owner.SetValueAt(index, value.As<Handle<Object>>());
        }
    }

private:
    // The record is asked for by its exact type, and that request is what justifies the cast from
    // the untyped pointer.
    SceneObjectDictionary* dictionary() const {
        return static_cast<SceneObjectDictionary*>(owner_.record(TypeOf<SceneObjectDictionary>()));
    }

    Value owner_;
};

// Makes a new view on each read of the property but copies no elements. A script may keep the
// view, since the view holds the dictionary's value and not a bare pointer.
template <bool kKeys>
ListView ArrayOf(const Value& dictionary) {
    return ListView(std::make_shared<DictionaryArray<kKeys>>(dictionary));
}

/// From a script table or from another view.
template <class T>
std::vector<T> ElementsOf(const Value& array) {
    // A view is first turned into a table, which the conversion to a vector can read. The result
    // is a separate copy, so assigning a dictionary's own keys array back to it does not read from
    // a list that is being replaced.
    if (const auto* view = static_cast<const ListView*>(array.record(TypeOf<ListView>()))) {
        return ToValue(view->ToTable()).As<std::vector<T>>();
    }
    return array.As<std::vector<T>>();
}

void RegisterPanels(TypeRegistry& types) {
    using Dictionary = SceneObjectDictionary;
    // Reading keys or values gives a live view, while assigning one replaces that whole list with
    // a copy of what was given. The indexer reads through operator[] and writes through Replace,
    // so writing by index is a different operation from Add.
    types.Class<Dictionary>("SceneObjectDictionary")
        .Constructor<>()
        .Constructor<std::string, Handle<Object>>()
        .Property("keys", &ArrayOf<true>,
                  [](Dictionary& self, const Value& keys) { self.SetKeys(ElementsOf<std::string>(keys)); })
        .Property("values", &ArrayOf<false>,
                  [](Dictionary& self, const Value& values) { self.SetValues(ElementsOf<Handle<Object>>(values)); })
        .Method("Add", &Dictionary::Add)
        .Method("AddWhithoutException", &Dictionary::AddWhithoutException)
        .Method("getItem", &Dictionary::getItem)
        .Method("GetNeedItems", &Dictionary::GetNeedItems)
        .Method("Remove", &Dictionary::Remove)
        .Method("IndexOf", &Dictionary::IndexOf)
        .Method("ContainsKey", &Dictionary::ContainsKey)
        .Indexer(&Dictionary::operator[], &Dictionary::Replace)
        .VisibleToScripts();
    // LoadScript and SetSceneObject have defaults for their trailing parameters, so scripts may
    // leave those out. In SetSceneObject an omitted dictionary becomes a null pointer, the last
    // flag is accepted but has no effect, and the panel it is called on is not used, as the C++
    // function is static. The split character is published as a string of length one because Lua
    // has no character type.
    types.Class<LuaPanel, Behaviour>("ScriptFramework.LuaPanel")
        .Field("luaModelName", &LuaPanel::luaModelName)
        .Property("sceneObjects", &LuaPanel::sceneObjects)
        .Method("LoadScript",
                [](LuaPanel& panel, const Value& /*state*/) {
                    // The scripts hold their state only as an opaque value: the running one is meant.
                    if (const Handle<LuaManager> scripts = LuaManager::Running(); scripts && scripts->state()) {
                        // With no running manager, or one without a state, the call does nothing
                        // and raises no error.
                        panel.LoadScript(*scripts->state());
                    }
                },
                {Value()})
        .Method("InitScript", &LuaPanel::InitScript)
        .Method("OnUnload", &LuaPanel::OnUnload)
        .Method("Show", &LuaPanel::Show)
        .Method("LoadAllObjects", &LuaPanel::LoadAllObjects)
        .Method("SetSceneObject",
                [](LuaPanel&, const SceneObject& go, const std::string& path, Dictionary& god,
                   const std::shared_ptr<Dictionary>& notCached,
                   bool /*allObject*/) { LuaPanel::SetSceneObject(go, path, god, notCached.get()); },
                {Value(), false})
        .Method("GetSceneObjectPath", &LuaPanel::GetSceneObjectPath, {""})
        .Constant("splitChar", std::string(1, LuaPanel::splitChar))
        .VisibleToScripts();
    // Fields only, and no VisibleToScripts: unlike the panel class above, this one is not opened
    // to scripts.
    types.Class<LuaPanelManager, Manager>("ScriptFramework.LuaPanelManager")
        .Field("luaPanel", &LuaPanelManager::luaPanel)
        .Field("disableDynamicLoadAtlas", &LuaPanelManager::disableDynamicLoadAtlas)
        .Field("cachedFont", &LuaPanelManager::cachedFont);
}

void RegisterHelpers(TypeRegistry& types) {
    // The calls with a variable number of arguments are wrapped in lambdas that take them as a
    // span. The others have fixed signatures and are bound directly.
    types.Class<Util>("ScriptFramework.Util")
        .StaticMethod("CallMethod",
                      [](Text module, Text func, ValueSpan args) { return Util::CallMethod(module, func, args); })
        .StaticMethod("CallMethodT",
                      [](Text module, Text func, ValueSpan args) { return Util::CallMethodT(module, func, args); })
        .StaticMethod("CallViewFunc",
                      [](Text module, Text func, ValueSpan args) { Util::CallViewFunc(module, func, args); })
        .StaticMethod("CallControlFunc",
                      [](Text module, Text func, ValueSpan args) { Util::CallControlFunc(module, func, args); })
        .StaticMethod("GetVariable", &Util::GetVariable)
        .StaticMethod("SetVariable", &Util::SetVariable)
        .StaticMethod("LuaInt", &Util::LuaInt)
        .StaticMethod("LuaFloat", &Util::LuaFloat)
        .StaticMethod("LuaBool", &Util::LuaBool)
        .StaticMethod("LuaString", &Util::LuaString)
        .StaticMethod("LuaIntArray", &Util::LuaIntArray)
        .StaticMethod("LuaFloatArray", &Util::LuaFloatArray)
        .StaticMethod("LuaStringArray", &Util::LuaStringArray)
        .StaticMethod("Int", &Util::Int)
        .StaticMethod("Long", &Util::Long)
        .StaticMethod("Float", &Util::Float)
        .VisibleToScripts();
    types.Class<LuaHelper>("ScriptFramework.LuaHelper")
        .StaticMethod("RemoveAllCachedListenMessage", &LuaHelper::RemoveAllCachedListenMessage)
        .VisibleToScripts();
}

void RegisterTimers(TypeRegistry& types) {
    // The script name "delete" maps to the member deleted, since delete is a reserved word in C++.
    // Scripts can write all of these properties, even clear luaFunc during a wait, which is why
    // the timer routine tests the function before each call. A record that a script constructs
    // itself has id 0 and is not on the manager's list.
    types.Class<LuaTimerInfo>("ScriptFramework.LuaTimerInfo")
        .Constructor<ScriptFunctionRef, float>()
        .Property("uuid", &LuaTimerInfo::uuid)
        .Property("interval", &LuaTimerInfo::interval)
        .Property("stop", &LuaTimerInfo::stop)
        .Property("delete", &LuaTimerInfo::deleted)
        .Property("luaFunc", &LuaTimerInfo::luaFunc)
        .Property("loop", &LuaTimerInfo::loop)
        .Property("routine", &LuaTimerInfo::routine)
        .VisibleToScripts();
    // Assigning allTimers swaps the list of handles but stops no routine, and timerNum keeps its
    // old count until a timer is next added or forgotten. EndAll is not offered to scripts, who
    // have StopAll and the methods that take an id.
    types.Class<LuaTimerManager, Manager>("ScriptFramework.LuaTimerManager")
        .StaticProperty("Instance", &LuaTimerManager::Instance)
        .StaticProperty("allTimers", &LuaTimerManager::allTimers,
                        [](std::vector<RoutineHandle> routines) { LuaTimerManager::allTimers() = std::move(routines); })
        .Property("timerNum", &LuaTimerManager::timerNum)
        .StaticMethod("CreateTimerEvent", &LuaTimerManager::CreateTimerEvent)
        .StaticMethod("CreateTimerEventByLuaFunction", &LuaTimerManager::CreateTimerEventByLuaFunction)
        .StaticMethod("StartTimerBefore",
                      [](std::shared_ptr<LuaTimerInfo> info) {
                          // The coroutine reads the record in its first step, so a nil from the
                          // script must be caught here; it gives an empty routine instead.
                          return info ? LuaTimerManager::StartTimerBefore(std::move(info)) : Routine();
                      })
        .StaticMethod("StartTimerEnd",
                      [](std::shared_ptr<LuaTimerInfo> info) {
                          // The same guard as above: this coroutine reads the interval before its
                          // first wait.
                          return info ? LuaTimerManager::StartTimerEnd(std::move(info)) : Routine();
                      })
        .StaticMethod("RemoveTimerEvent", &LuaTimerManager::RemoveTimerEvent)
        .StaticMethod("StopTimerEvent", &LuaTimerManager::StopTimerEvent)
        .StaticMethod("ResumeTimerEvent", &LuaTimerManager::ResumeTimerEvent)
        .StaticMethod("StopAll", &LuaTimerManager::StopAll)
        .VisibleToScripts();
    // Gets a name but no properties here, in contrast to LuaTimerInfo.
    types.Class<TimerInfo>("ScriptFramework.TimerInfo");
    types.Class<TimerManager, Manager>("ScriptFramework.TimerManager")
        .Property("Interval", &TimerManager::Interval)
        .Method("StartTimer", &TimerManager::StartTimer)
        .Method("StopTimer", &TimerManager::StopTimer)
        .Method("AddTimerEvent", &TimerManager::AddTimerEvent)
        .Method("RemoveTimerEvent", &TimerManager::RemoveTimerEvent)
        .Method("StopTimerEvent", &TimerManager::StopTimerEvent)
        .Method("ResumeTimerEvent", &TimerManager::ResumeTimerEvent)
        .VisibleToScripts();
}

// Publishes the entries of a listener cache as a static property. What is captured is the function
// that finds the cache, not the cache, so the global is looked up on each access and not during
// registration.
template <class T>
void ShowCache(ClassBuilder<T>& builder, Text name, ListenerCache& (*cache)()) {
    // The getter's return type is deduced as a value, so a script receives a copy, and changing
    // that copy leaves the cache as it was. Assigning the property replaces the recorded entries
    // alone: it neither adds listeners to the bus nor removes them.
    builder.StaticProperty(
        name, [cache] { return cache().entries; },
        [cache](std::vector<CachedListen> entries) { cache().entries = std::move(entries); });
}

// Binds the same set of names for any ScriptMessageFamily. The defaults in sendDefaults stand for
// the last parameters of SendMsg when a script leaves them out; an empty list makes every argument
// required.
template <class Family>
void RegisterFamily(TypeRegistry& types, Text fullName, ValueList sendDefaults = {}) {
    // The builder is kept in a variable because ShowCache takes it by reference after the chain of
    // methods.
    ClassBuilder<Family> family = types.Class<Family>(fullName);
    family.StaticMethod("AddListener", &Family::AddListener)
        .StaticMethod("AddListenerForClassFunction", &Family::AddListenerForClassFunction)
        .StaticMethod("RemoveListener", &Family::RemoveListener)
        .StaticMethod("RemoveListenerForClassFunction", &Family::RemoveListenerForClassFunction)
        .StaticMethod("RemoveAllCachedListenMessage", &Family::RemoveAllCachedListenMessage)
        .StaticMethod("SendMsg", Family::SendMsg, std::move(sendDefaults))
        .VisibleToScripts();
    ShowCache(family, "cachedListen", &Family::cachedListen);
}

void RegisterListeners(TypeRegistry& types) {
    // Describes the elements of the lists that ShowCache hands out.
    types.Class<CachedListen>("ScriptFramework.CachedListen")
        .Property("code", &CachedListen::code)
        .Property("callbackLuaFunction", &CachedListen::callbackLuaFunction)
        .Property("caller", &CachedListen::caller);
    // Each alias is a separate instantiation with its own cache type, so clearing the listeners of
    // one family leaves the other families alone.
    RegisterFamily<CBattleMessageManager>(types, "ScriptFramework.CBattleMessageManager");
    RegisterFamily<CEntityMessageManager>(types, "ScriptFramework.CEntityMessageManager");
    RegisterFamily<CGameMessageManager>(types, "ScriptFramework.CGameMessageManager");
    // Here alone a default is given, so scripts may call SendMsg of this family without its last
    // argument, which is then 0.0.
    RegisterFamily<CUIMessageManager>(types, "ScriptFramework.CUIMessageManager", {0.0f});

    using Web = CWebMessageManager;
    // Written out in full because this class does not fit RegisterFamily: it has model and view
    // variants of its methods, no SendMsg, and three caches to show instead of one.
    ClassBuilder<Web> web = types.Class<Web>("ScriptFramework.CWebMessageManager");
    web.StaticMethod("RegistMessage", &Web::RegistMessage)
        .StaticMethod("AddListener_model", &Web::AddListener_model)
        .StaticMethod("AddListener_view", &Web::AddListener_view)
        .StaticMethod("AddListener_viewForClassFunction", &Web::AddListener_viewForClassFunction)
        .StaticMethod("RemoveListener_model", &Web::RemoveListener_model)
        .StaticMethod("RemoveListener_view", &Web::RemoveListener_view)
        .StaticMethod("RemoveListener_viewForClassFunction", &Web::RemoveListener_viewForClassFunction)
        .StaticMethod("RemoveAllCachedListenMessage", &Web::RemoveAllCachedListenMessage)
        .VisibleToScripts();
    ShowCache(web, "cachedListen", &Web::cachedListen);
    ShowCache(web, "cachedViewListen", &Web::cachedViewListen);
    ShowCache(web, "cachedModelListen", &Web::cachedModelListen);
}

}  // namespace

void RegisterScriptingTypes(TypeRegistry& types) {
    RegisterHost(types);
    RegisterPanels(types);
    RegisterHelpers(types);
    RegisterTimers(types);
    RegisterListeners(types);
    // Lets core code look up script variables through a function pointer, without depending on the
    // scripting headers. The link is set just here, so core code can rely on it only after this
    // function has run.
    CoreLinks::Instance().getVariable = &Util::GetVariable;
}

}  // namespace vuror

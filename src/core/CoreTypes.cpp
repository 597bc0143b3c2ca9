/*
 * Describes the core's classes, enums and message ids to the type registry, so that they can be
 * found and used by name. RegisterCoreTypes is the entry point and runs one helper per subject,
 * each of which only adds entries to the registry it is given. Most entries bind a member
 * directly; small lambdas stand between where a signature has to be adapted, such as a script
 * value that must become text. VisibleToScripts at the end of a chain decides whether the scripts
 * see the type as well. The names are strings and do not follow a rename in C++.
 */
#include "core/CoreTypes.h"

#include "core/behaviour/MobaBehaviour.h"
#include "core/facade/Manager.h"
#include "core/log/ClientLogger.h"
#include "core/log/LoggerTags.h"
#include "core/message/MessageIds.h"
#include "core/message/MessageParams.h"
#include "core/message/MobaMessageManager.h"
#include "core/settings/CameraParams.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/GlobalVariables.h"
#include "core/settings/ZelvoQualitySetting.h"
#include "core/task/CoroutineManager.h"
#include "core/time/FPSManager.h"
#include "core/time/ServerTime.h"
#include "core/time/TimeoutController.h"
#include "core/util/ListView.h"
#include "core/util/UtilityTypes.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {
namespace {

/// Binds a getter of a component as a plain component, which needs only a declaration of its class.
template <auto kGetter, class Owner>
Handle<Component> AsComponent(Owner& owner) {
    // The getter is a template argument, so each use yields a separate function with the simple
    // signature that Property can bind. Passing through the raw value avoids a conversion from the
    // derived class to Component, which the compiler could not do with a mere declaration.
    return Handle<Component>::FromRaw((owner.*kGetter)().raw());
}

void RegisterBehaviours(TypeRegistry& types) {
    // The component getters go through AsComponent, so a caller receives them typed as plain
    // components. The two time conversions are static functions; their lambdas take an object and
    // ignore it, which lets scripts call them like methods of an instance.
    types.Class<BaseBehaviour, Behaviour>("BaseBehaviour")
        .Property("trans", &BaseBehaviour::trans)
        .Property("audioSource", &AsComponent<&BaseBehaviour::audioSource, BaseBehaviour>)
        .Property("anim", &AsComponent<&BaseBehaviour::anim, BaseBehaviour>)
        .Property("mator", &AsComponent<&BaseBehaviour::mator, BaseBehaviour>)
        .Property("rb", &AsComponent<&BaseBehaviour::rb, BaseBehaviour>)
        .Property("qmAnim", &AsComponent<&BaseBehaviour::qmAnim, BaseBehaviour>)
        .Property("rd", &AsComponent<&BaseBehaviour::rd, BaseBehaviour>)
        .Method("time2Frame",
                [](BaseBehaviour&, float time, float rate) { return BaseBehaviour::time2Frame(time, rate); })
        .Method("frame2Time",
                [](BaseBehaviour&, int frame, float rate) { return BaseBehaviour::frame2Time(frame, rate); })
        .VisibleToScripts();
    // The braces hold the value for the last argument when a caller leaves it out, here false.
    types.Class<MsgBehaviour, BaseBehaviour>("MsgBehaviour")
        .Method("broadCastMsg", &MsgBehaviour::broadCastMsg, {false})
        .VisibleToScripts();
    // The values are taken from the class constants, so scripts and C++ use the same numbers even
    // after one is changed.
    types.Class<MobaBehaviour, MsgBehaviour>("MobaBehaviour")
        .Constant("MSG_BORN", MobaBehaviour::MSG_BORN)
        .Constant("MSG_KILL", MobaBehaviour::MSG_KILL)
        .Constant("MSG_DIE", MobaBehaviour::MSG_DIE)
        .Constant("MSG_REBORN", MobaBehaviour::MSG_REBORN)
        .Constant("MSG_UPDATE_MOVE_TARGET", MobaBehaviour::MSG_UPDATE_MOVE_TARGET)
        .Constant("MSG_ENTER_GRASS", MobaBehaviour::MSG_ENTER_GRASS)
        .Constant("MSG_LEAVE_GRASS", MobaBehaviour::MSG_LEAVE_GRASS)
        .Constant("MSG_BECOME_INVISIBLE", MobaBehaviour::MSG_BECOME_INVISIBLE)
        .Constant("MSG_BECOME_VISIBLE", MobaBehaviour::MSG_BECOME_VISIBLE)
        .VisibleToScripts();
    // Adds no members of its own and stays out of the scripts' view, unlike its base.
    types.Class<QmTest, BaseBehaviour>("QmTest");
}

void RegisterFramework(TypeRegistry& types) {
    // The lambda fixes GetManager to the lookup by a string name and returns what that lookup
    // gives.
    types.Class<Facade>("VurorUdidaz.Framework.Facade")
        .Property("AppGlobalObject", &Facade::AppGlobalObject)
        .Method("HasCommand", &Facade::HasCommand)
        .Method("GetManager", [](const Facade& facade, const std::string& name) { return facade.GetManager(name); });
    types.Class<AppFacade, Facade>("VurorUdidaz.Framework.AppFacade");
    // The facade getter returns a reference, so its address is wrapped in a handle. The managers
    // are handed out as plain components, which spares this code their full class definitions.
    types.Class<Base, Behaviour>("VurorUdidaz.Framework.Base")
        .Property("facade", [](const Base& self) { return Handle<AppFacade>(&self.facade()); })
        .Property("LuaManager", &AsComponent<&Base::luaManager, Base>)
        .Property("ResManager", &AsComponent<&Base::resManager, Base>)
        .Property("TimerManager", &AsComponent<&Base::timerManager, Base>)
        .Property("ThreadManager", &AsComponent<&Base::threadManager, Base>)
        .Property("AudioManager", &AsComponent<&Base::audioManager, Base>)
        .VisibleToScripts();
    // Has no entries of its own, but the message manager and ServerTime name it as their base
    // further down.
    types.Class<Manager, Base>("VurorUdidaz.Framework.Manager").VisibleToScripts();
}

/// The scripts find each table among their globals.
template <class Table>
void RegisterIdTable(TypeRegistry& types, std::string_view name) {
    // The builder is kept in a variable because the constants are added in a loop and the table is
    // made visible only after the last of them.
    ClassBuilder<Table> table = types.Class<Table>(name);
    // Each entry becomes one constant: a name "X" with the value 5 is read as X = 5. An id added
    // to the table's list therefore appears here without a change to this function.
    for (const MessageId& id : MessageIdsOf<Table>()) table.Constant(id.name, id.value);
    table.VisibleToScripts();
}

void RegisterMessages(TypeRegistry& types) {
    // Each table is a type of its own, which selects its id list, and the string beside it is the
    // name that scripts use. The two have to be kept in step by hand.
    RegisterIdTable<ClientMsg>(types, "ClientMsg");
    RegisterIdTable<BattleMessageType>(types, "BattleMessageType");
    RegisterIdTable<EntityMessageType>(types, "EntityMessageType");
    RegisterIdTable<UIMessageType>(types, "UIMessageType");
    RegisterIdTable<ActionMessageType>(types, "ActionMessageType");
    RegisterIdTable<GameMessageType>(types, "GameMessageType");

    types.Class<MobaMessageManager, Manager>("VurorUdidaz.Message.MobaMessageManager");
    // The only enum here that is made visible to scripts. They need it for the first argument of
    // the MobaMessage constructor below.
    types
        .Enum<MobaMessageType>("VurorUdidaz.Message.MobaMessageType",
                               {{"Client", MobaMessageType::Client}, {"WebCode", MobaMessageType::WebCode}})
        .VisibleToScripts();
    // The three values in braces fill the last three constructor arguments, so a message can be
    // made from its type, id and parameter alone; the rest are then 0, 0 and false. The properties
    // have getters only, so a message cannot be changed through them once it is made.
    types.Class<MobaMessage>("VurorUdidaz.Message.MobaMessage")
        .Constructor<MobaMessageType, int, Value, float, int, bool>({0, 0, false})
        .Property("MessageType", &MobaMessage::MessageType)
        .Property("ID", &MobaMessage::ID)
        .Property("Param", &MobaMessage::Param)
        .Property("UnitID", &MobaMessage::UnitID)
        .Property("notifyView", &MobaMessage::notifyView)
        .Method("IsDelayExec", &MobaMessage::IsDelayExec)
        .VisibleToScripts();
    // Made empty and then filled in: the constructor takes nothing and the members are bound as
    // fields, which can be written, in contrast to the getters of MobaMessage.
    types.Class<ActionParam>("VurorUdidaz.Message.ActionParam")
        .Constructor<>()
        .Field("event_id", &ActionParam::event_id)
        .Field("param1", &ActionParam::param1)
        .Field("param2", &ActionParam::param2)
        .VisibleToScripts();
    // Both constructor arguments have a default, so a response made without any has code 0 and
    // empty parameters.
    types.Class<OperationResponse>("VurorUdidaz.Protocol.OperationResponse")
        .Constructor<int, Value>({0, nullptr})
        .Field("OperationCode", &OperationResponse::OperationCode)
        .Field("Parameters", &OperationResponse::Parameters)
        .VisibleToScripts();
}

void RegisterTasks(TypeRegistry& types) {
    using TaskState = TaskManager::TaskState;
    // Registered by name and base only. The state of a single task is described as a separate
    // type, whose name follows the C++ nesting.
    types.Class<TaskManager, Behaviour>("VurorUdidaz.Tasks.TaskManager");
    types.Class<TaskState>("VurorUdidaz.Tasks.TaskManager.TaskState")
        .Property("Running", &TaskState::Running)
        .Property("Paused", &TaskState::Paused)
        .Property("Routine", &TaskState::Routine)
        .Method("Start", &TaskState::Start)
        .Method("Stop", &TaskState::Stop)
        .Method("Pause", &TaskState::Pause)
        .Method("Unpause", &TaskState::Unpause)
        .Event("Finished", &TaskState::Finished)
        .VisibleToScripts();
    // Offers the same members as TaskState, so code that works by name can treat both alike, but
    // this type is not made visible to scripts. A member added to one should be added to the other
    // to keep them matched.
    types.Class<Task>("VurorUdidaz.Tasks.Task")
        .Property("Running", &Task::Running)
        .Property("Paused", &Task::Paused)
        .Property("Routine", &Task::Routine)
        .Method("Start", &Task::Start)
        .Method("Stop", &Task::Stop)
        .Method("Pause", &Task::Pause)
        .Method("Unpause", &Task::Unpause)
        .Event("Finished", &Task::Finished);
    // StartCoroutine needs a lambda because a Routine is moved and not copied. A null routine is
    // replaced by an empty one, so the manager is still called and its result returned. The
    // autoStart argument defaults to true. The other methods are bound directly, and taskList is
    // offered for reading.
    types.Class<CoroutineManager>("VurorUdidaz.Tasks.CoroutineManager")
        .Constructor<>()
        .Property("taskList", &CoroutineManager::taskList)
        .Method("StartCoroutine",
                [](CoroutineManager& self, Routine* routine, bool autoStart) {
                    // A routine runs once: the scripts' record is empty after this.
                    return self.StartCoroutine(routine ? std::move(*routine) : Routine(), autoStart);
                },
                {true})
        .Method("StopCoroutine", &CoroutineManager::StopCoroutine)
        .Method("PauseCoroutine", &CoroutineManager::PauseCoroutine)
        .Method("ResumeCoroutine", &CoroutineManager::ResumeCoroutine)
        .Method("StopAllCoroutine", &CoroutineManager::StopAllCoroutine)
        .Method("PauseAllCoroutine", &CoroutineManager::PauseAllCoroutine)
        .Method("ResumeAllCoroutine", &CoroutineManager::ResumeAllCoroutine)
        .VisibleToScripts();
}

void RegisterLog(TypeRegistry& types) {
    types.Enum<LogLevel>(
        "VurorUdidaz.Utils.LogLevel",
        {{"Debug", LogLevel::Debug}, {"Info", LogLevel::Info}, {"Warn", LogLevel::Warn}, {"Error", LogLevel::Error}});
    // Scripts may log any value: the lambdas turn it into text before the logger, which works on
    // strings, sees it. Level and IsFrameCountShown have setters too, while Tags has only a
    // getter, so tags are changed through SetTagInfo and Clear.
    types.Class<ClientLogger>("VurorUdidaz.Utils.Logger")
        .StaticProperty("Level", &ClientLogger::Level, &ClientLogger::SetLevel)
        .StaticProperty("IsFrameCountShown", &ClientLogger::IsFrameCountShown, &ClientLogger::SetFrameCountShown)
        .StaticMethod("Info", [](const Value& message) { ClientLogger::Info(message.ToText()); })
        .StaticMethod("Warn", [](const Value& message) { ClientLogger::Warn(message.ToText()); })
        .StaticMethod("Error", [](const Value& message) { ClientLogger::Error(message.ToText()); })
        .StaticMethod("MessageWithFrameCount",
                      [](const Value& msg) {
                          // With the frame count off the value comes back untouched: the number 5
                          // stays a number and null stays null. With it on the result is always
                          // text, built from "5" in the first case and from an empty text for
                          // null.
                          return ClientLogger::IsFrameCountShown()
                                     ? Value(ClientLogger::MessageWithFrameCount(msg.isNull() ? "" : msg.ToText()))
                                     : msg;
                      })
        .StaticMethod("SetTagInfo", &ClientLogger::SetTagInfo)
        .StaticMethod("GetTagInfo", &ClientLogger::GetTagInfo)
        .StaticProperty("Tags", &ClientLogger::TagsView)
        .StaticMethod("Clear", &ClientLogger::Clear)
        .VisibleToScripts();
    types.Class<TagInfo>("VurorUdidaz.Utils.TagInfo").Field("Color", &TagInfo::Color).Field("Enable", &TagInfo::Enable);
    types.Class<LoggerEntry>("LoggerEntry")
        .Field("Tag", &LoggerEntry::Tag)
        .Field("Enable", &LoggerEntry::Enable)
        .Field("Color", &LoggerEntry::Color);
    // This component and the two records above it are registered without being shown to scripts,
    // which reach tags through the Logger's static methods.
    types.Class<LoggerTags, Behaviour>("LoggerTags").Field("Tags", &LoggerTags::Tags);
    types.Class<LoggerTagsConfig, Behaviour>("LoggerTagsConfig");
}

void RegisterSettings(TypeRegistry& types) {
    types.Class<GlobalSettings, Behaviour>("VurorUdidaz.Framework.GlobalSettings")
        .Field("LogTags", &GlobalSettings::LogTags);
    // These camera values are plain fields, so a write through the registry lands in the component
    // directly, without a setter that could check it. Scripts do not see the class.
    types.Class<CameraParams, Behaviour>("CameraParams")
        .Field("alwaysFocusRole", &CameraParams::alwaysFocusRole)
        .Field("isFree", &CameraParams::isFree)
        .Field("cameraFov", &CameraParams::cameraFov)
        .Field("rangeX", &CameraParams::rangeX)
        .Field("rangeZ", &CameraParams::rangeZ);
    types.Enum<ZelvoQualityLevel>("VurorUdidaz.Utils.ZelvoQualityLevel", {{"None", ZelvoQualityLevel::None},
                                                                          {"Fast", ZelvoQualityLevel::Fast},
                                                                          {"Hd", ZelvoQualityLevel::Hd},
                                                                          {"P1080", ZelvoQualityLevel::P1080}});
    // All entries are static, so they are called on the class and need no instance. The quality
    // levels above are registered as an enum but not made visible, unlike this class.
    types.Class<ZelvoQualitySetting>("VurorUdidaz.Utils.ZelvoQualitySetting")
        .StaticMethod("Init", &ZelvoQualitySetting::Init)
        .StaticMethod("InitLevel", &ZelvoQualitySetting::InitLevel)
        .StaticMethod("InitResolution", &ZelvoQualitySetting::InitResolution)
        .StaticMethod("InitShadow", &ZelvoQualitySetting::InitShadow)
        .StaticMethod("InitFog", &ZelvoQualitySetting::InitFog)
        .VisibleToScripts();
}

void RegisterGlobalVariables(TypeRegistry& types) {
    // Each entry binds the static variable itself: scripts and C++ read and write the same
    // storage, and nothing is notified of a change. A new variable is unknown to the scripts until
    // it gets a line here, under the name they will use.
    types.Class<GlobalVariables>("VurorUdidaz.Framework.GlobalVariables")
        .StaticField("needCheckUpdate", &GlobalVariables::needCheckUpdate)
        .StaticField("prefabChapter", &GlobalVariables::prefabChapter)
        .StaticField("prefabLevel", &GlobalVariables::prefabLevel)
        .StaticField("mark", &GlobalVariables::mark)
        .StaticField("WhenLogin", &GlobalVariables::WhenLogin)
        .StaticField("Arena_WhenGetCooltime", &GlobalVariables::Arena_WhenGetCooltime)
        .StaticField("Shop_WhenGetItems_1", &GlobalVariables::Shop_WhenGetItems_1)
        .StaticField("Shop_WhenGetItems_2", &GlobalVariables::Shop_WhenGetItems_2)
        .StaticField("Shop_WhenGetItems_3", &GlobalVariables::Shop_WhenGetItems_3)
        .StaticField("Shop_WhenGetItems_4", &GlobalVariables::Shop_WhenGetItems_4)
        .StaticField("Shop_WhenGetItems_5", &GlobalVariables::Shop_WhenGetItems_5)
        .StaticField("Shop_WhenGetItems_6", &GlobalVariables::Shop_WhenGetItems_6)
        .StaticField("Shop_WhenGetItems_7", &GlobalVariables::Shop_WhenGetItems_7)
        .StaticField("PropertySkillTime", &GlobalVariables::PropertySkillTime)
        .StaticField("fabaoChipId", &GlobalVariables::fabaoChipId)
        .StaticField("bossPosition", &GlobalVariables::bossPosition)
        .StaticField("whenLogin_Time", &GlobalVariables::whenLogin_Time)
        .StaticField("isExit", &GlobalVariables::isExit)
        .StaticField("pixelHeight", &GlobalVariables::pixelHeight)
        .StaticField("pixelWidth", &GlobalVariables::pixelWidth)
        .StaticField("useGoogle", &GlobalVariables::useGoogle)
        .StaticField("useCommonSDK", &GlobalVariables::useCommonSDK)
        .VisibleToScripts();
}

void RegisterClocks(TypeRegistry& types) {
    types.Enum<BattleSpeedLevel>("VurorUdidaz.Framework.BattleSpeedLevel", {{"Level0", BattleSpeedLevel::Level0},
                                                                            {"Level1", BattleSpeedLevel::Level1},
                                                                            {"Level2", BattleSpeedLevel::Level2},
                                                                            {"Level3", BattleSpeedLevel::Level3}});
    types.Class<FPSManager>("VurorUdidaz.Framework.FPSManager")
        .StaticMethod("SetTimeScale", &FPSManager::SetTimeScale)
        .StaticMethod("SetTimeScaleByIndex", &FPSManager::SetTimeScaleByIndex)
        .StaticMethod("GetTimeScale", &FPSManager::GetTimeScale)
        .StaticMethod("SetTargetFPS", &FPSManager::SetTargetFPS)
        .VisibleToScripts();
    // The current time is bound with getters only and so cannot be set from a script, whereas the
    // combat time has a method for setting and one for reading.
    types.Class<ServerTime, Manager>("VurorUdidaz.Framework.ServerTime")
        .StaticProperty("CurrentTime", &ServerTime::CurrentTime)
        .StaticProperty("CurrentDateTime", &ServerTime::CurrentDateTime)
        .StaticMethod("SetCombatTime", &ServerTime::SetCombatTime)
        .StaticMethod("GetCombatTime", &ServerTime::GetCombatTime)
        .VisibleToScripts();
    types.Class<TimeoutController, Behaviour>("VurorUdidaz.Utils.TimeoutController")
        .Method("StartTimeOut", &TimeoutController::StartTimeOut)
        .Method("Timeout", &TimeoutController::Timeout)
        .Method("StopTimeOut", &TimeoutController::StopTimeOut)
        .VisibleToScripts();
}

}  // namespace

void RegisterCoreTypes(TypeRegistry& types) {
    // The framework types come before the messages and the clocks, since the message manager and
    // ServerTime derive from Manager. Keep that order when adding a group, so that a base is
    // described before the classes built on it.
    RegisterListView(types);
    RegisterBehaviours(types);
    RegisterFramework(types);
    RegisterMessages(types);
    RegisterTasks(types);
    RegisterLog(types);
    RegisterSettings(types);
    RegisterGlobalVariables(types);
    RegisterClocks(types);
    RegisterUtilityTypes(types);
}

}  // namespace vuror

/*
 * Describes data records to the type registry and gives the core its way into the configuration
 * tables. RegisterDataTypes is the entry point: it installs the core's links, then registers the
 * perform rows and the skill records. Each registration pairs names with member pointers, so that
 * members can be reached by name. The structs do not register themselves, so a member added to one
 * stays unknown here until it gets its own line.
 */
#include "data/DataTypes.h"

#include "core/CoreLinks.h"
#include "data/CSkill.h"
#include "data/DataInfo.h"
#include "data/Model_configData.h"
#include "data/PerformRows.h"
#include "data/SkillInfo.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {
namespace {

// The hero row's field names are a subset of the skill row's: it has no action, sound or body
// fields.
void RegisterPerformRows(TypeRegistry& types) {
    // The texts are the registered names. Renaming a member in C++ leaves them as they are, while
    // changing a text changes the name that a lookup must use.
    types.Class<SkillPerformData>("SkillPerformData")
        .Field("perform_id", &SkillPerformData::perform_id)
        .Field("perform_name", &SkillPerformData::perform_name)
        .Field("action_id", &SkillPerformData::action_id)
        .Field("action_time", &SkillPerformData::action_time)
        .Field("action_delay", &SkillPerformData::action_delay)
        .Field("effect_type", &SkillPerformData::effect_type)
        .Field("effect_speed", &SkillPerformData::effect_speed)
        .Field("use_collider", &SkillPerformData::use_collider)
        .Field("effect_id", &SkillPerformData::effect_id)
        .Field("effect_time", &SkillPerformData::effect_time)
        .Field("effect_delay", &SkillPerformData::effect_delay)
        .Field("effect_pos_type", &SkillPerformData::effect_pos_type)
        .Field("effect_anchor", &SkillPerformData::effect_anchor)
        .Field("effect_pos_offset", &SkillPerformData::effect_pos_offset)
        .Field("effect_rotation_offset", &SkillPerformData::effect_rotation_offset)
        .Field("sound_id", &SkillPerformData::sound_id)
        .Field("sound_time", &SkillPerformData::sound_time)
        .Field("sound_delay", &SkillPerformData::sound_delay)
        .Field("sound_volume", &SkillPerformData::sound_volume)
        .Field("body_dispear", &SkillPerformData::body_dispear)
        .Field("body_dissolve", &SkillPerformData::body_dissolve)
        .Field("body_destroy", &SkillPerformData::body_destroy)
        .Field("time_scale", &SkillPerformData::time_scale);
    // Unlike the row above, this type gets a constructor and is made visible to scripts.
    types.Class<HeroPerformData>("VurorUdidaz.Core.Model.HeroPerformData")
        .Constructor<>()
        .Field("perform_id", &HeroPerformData::perform_id)
        .Field("perform_name", &HeroPerformData::perform_name)
        .Field("effect_id", &HeroPerformData::effect_id)
        .Field("effect_time", &HeroPerformData::effect_time)
        .Field("effect_delay", &HeroPerformData::effect_delay)
        .Field("effect_pos_type", &HeroPerformData::effect_pos_type)
        .Field("effect_anchor", &HeroPerformData::effect_anchor)
        .Field("effect_pos_offset", &HeroPerformData::effect_pos_offset)
        .Field("effect_rotation_offset", &HeroPerformData::effect_rotation_offset)
        .VisibleToScripts();
}

void RegisterSkillRecords(TypeRegistry& types) {
    // Describes the type of the `skillKey` that CSkill holds below.
    types.Class<SkillDataKey>("SkillDataKey")
        .Property("SkillID", &SkillDataKey::SkillID)
        .Property("Level", &SkillDataKey::Level)
        .Property("JinjieLevel", &SkillDataKey::JinjieLevel);
    // This and HeroPerformData are the only types here registered with a constructor and for
    // scripts.
    types.Class<CSkill>("CSkill")
        .Constructor<>()
        .Field("skillMainId", &CSkill::skillMainId)
        .Field("level", &CSkill::level)
        .Field("skill_icon", &CSkill::skill_icon)
        .Field("skillName", &CSkill::skillName)
        .Field("skillKey", &CSkill::skillKey)
        .VisibleToScripts();
    // Registered with its fields alone, as is DataInfo below: no constructor, and no visibility to
    // scripts.
    types.Class<SkillInfo>("VurorUdidaz.Core.Model.SkillInfo")
        .Field("skill_id", &SkillInfo::skill_id)
        .Field("c_uid", &SkillInfo::c_uid)
        .Field("c_nid", &SkillInfo::c_nid)
        .Field("uniqueId", &SkillInfo::uniqueId)
        .Field("time", &SkillInfo::time);
    // The entries cover each member of the struct in the order of its declaration; keep the two in
    // step.
    types.Class<DataInfo>("VurorUdidaz.Core.Model.DataInfo")
        .Field("key", &DataInfo::key)
        .Field("value", &DataInfo::value)
        .Field("percent", &DataInfo::percent)
        .Field("reverse", &DataInfo::reverse)
        .Field("damage_id", &DataInfo::damage_id)
        .Field("skill_id", &DataInfo::skill_id)
        .Field("time", &DataInfo::time)
        .Field("t_uid", &DataInfo::t_uid)
        .Field("t_nid", &DataInfo::t_nid)
        .Field("t_attr", &DataInfo::t_attr)
        .Field("c_uid", &DataInfo::c_uid)
        .Field("c_nid", &DataInfo::c_nid)
        .Field("c_attr", &DataInfo::c_attr);
}

// Code that holds only CoreLinks can use Model_configData through these functions, without
// including its header.
void LinkToCore(CoreLinks& links) {
    // The stated return type makes the result a Value, whatever type the lookup itself returns.
    links.getConfigRow = [](const std::string& table, const std::string& id) -> Value {
        return Model_configData::Get_configData_byId(table, id);
    };
    links.getSpeedFactor = &Model_configData::GetSpeedFactor;
    // Instance() is called when the link is used, not when it is set, so linking alone does not
    // touch the instance.
    links.createConfigData = [] { Model_configData::Instance().SingletonCreate(); };
    links.destroyConfigData = [] { Model_configData::Instance().SingletonDestroy(); };
}

}  // namespace

void RegisterDataTypes(TypeRegistry& types) {
    // Fills the shared CoreLinks object, so calls through these links need this function to have
    // run first.
    LinkToCore(CoreLinks::Instance());
    RegisterPerformRows(types);
    RegisterSkillRecords(types);
}

}  // namespace vuror

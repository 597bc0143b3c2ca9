#pragma once
// The buffs that a unit holds: it admits, stacks, applies, repeats, ends and reverts them, and tells the scripts. The
// unit owns it. Others add and remove buffs through `ActionManager::AddBuff` and `RemoveBuff`.

#include <memory>
#include <string>
#include <vector>

#include "data/RuleEnums.h"
#include "platform/base/OrderedMap.h"
#include "unit/UnitComponent.h"

namespace vuror {

class StartBuffAction;
struct BuffData;
struct BuffVo;

class BuffManager : public UnitComponent {
public:
    // In place of a number of layers to remove.
    static constexpr int kAllLayers = -1;
    static constexpr int kHalfTheLayers = -2;

    /// Drops, silently, what was put on the corpse of the unit's last life.
    void OnInit() override;
    void OnUpdate(float deltaTime) override;
    void OnStop() override { Clear(); }
    void OnDeath(UnitHandle /*attacker*/) override { Clear(); }
    void OnExit() override { Clear(); }

    /// Adds one layer, if the row's conditions, the holder's invincibility and chance allow. The caster may be null.
    void AddBuff_Local(const std::string& buffId, int skillLevel, UnitHandle caster);
    void AddBuff_Action(const std::string& buffId, int skillLevel, UnitHandle caster) {
        AddBuff_Local(buffId, skillLevel, caster);
    }
    void RemoveBuff_Local(const std::string& buffId, int reduce_layers);
    void RemoveBuff_Action(const std::string& buffId, int reduce_layers) { RemoveBuff_Local(buffId, reduce_layers); }
    /// Removes the oldest `count` buffs of that kind, or all for a count of 0 or less, and tells how many.
    int ClearBuff(BuffType mode, int count);
    void OnBuffEnd(const std::string& buffId);
    void Clear();

    bool IsHaveBuff(std::string_view buffId) const { return buffList.Contains(buffId); }
    /// Null when it is not held.
    std::shared_ptr<const BuffVo> GetBuff(std::string_view buffId) const { return buffList.ValueOr(buffId); }
    static bool IsShowBuff(std::string_view buffId);
    std::vector<std::string> GetShowBuffs() const;

    /// For a buff's running action, each time it plays: gives it the buff's effects and registers it.
    void DoBuff(const std::string& buffId, const std::shared_ptr<StartBuffAction>& action);
    /// The first action of an id stays.
    void AddAction(const std::string& buffId, const std::shared_ptr<StartBuffAction>& action);
    void RemoveAction(std::string_view buffId) { buffActionList.Erase(buffId); }
    void DestroyAction(std::string_view buffId);
    void DestroyActions();

private:
    /// Taken by value where the call may drop the record.
    using Record = std::shared_ptr<BuffVo>;

    bool Holds(const BuffVo& buff) const;
    bool Admits(const std::string& buffId, const BuffData& row) const;
    void doAddBuff_All(const std::string& buffId, int skillLevel, UnitHandle caster);
    void doBuff_Master(Record buff, int skillLevel);
    void AddAttachedBuff(const BuffVo& buff);
    bool WouldLoopForEver(const std::string& attachedId) const;
    void doUpdateBuff_Master(float deltaTime);
    void doRemoveBuff_All(Record buff, int layers);
    void doRevertBuff_Master(const BuffVo& buff, int layers);
    void DestroyBuffs();
    void SendMsg(int messageId, const BuffVo& buff) const;

    OrderedMap<std::string, Record> buffList;
    /// An action that has ended with its effects stays here, and is played again.
    OrderedMap<std::string, std::shared_ptr<StartBuffAction>> buffActionList;
    /// The buffs whose attached buffs are being added by the running call, the outermost first.
    std::vector<const BuffData*> attaching_;
};

}  // namespace vuror

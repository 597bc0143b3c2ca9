#pragma once
// The spawner of guided battles. It never decides anything: the guide's scripts end the battle.

#include "app/view/CViewHelper.h"
#include "battle/spawn/GameSpawner.h"
#include "core/message/MessageFacades.h"

namespace vuror {

class GuideSpawner : public GameSpawner {
public:
    void UpdateSpawn() override {}

    /// A smaller set of views than the battle opens by itself, for a caller that wants it.
    void OpenViews() override {
        for (std::string_view view : {"HeroView", "SkillView"}) CViewHelper::OpenLuaView(view);
        BattleMessageManager::SendMsg(BattleMessageType::Battle_GameStartUI);
    }

    void CloseViews() override {
        for (std::string_view view : {"HeroView", "SkillView", "BattleEffectView"}) CViewHelper::CloseLuaView(view);
    }
};

}  // namespace vuror

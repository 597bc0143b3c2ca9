-- The configuration tables, by the names under which the client asks for them. Row keys are texts.

return {
    SysHeroMainVo = {
        ["1001"] = {npc_id = "1001", name = "Aldric", model_name = "knight", hero_dubbing = "voice_knight"},
        ["1002"] = {npc_id = "1002", name = "Wren", model_name = "archer", hero_dubbing = "voice_archer"},
        ["1003"] = {npc_id = "1003", name = "Ember", model_name = "mage", hero_dubbing = "voice_mage"},
        ["1004"] = {npc_id = "1004", name = "Isolde", model_name = "witch", hero_dubbing = "voice_witch"},
        ["1005"] = {npc_id = "1005", name = "Pip", model_name = "healer", hero_dubbing = "voice_healer"},
    },
}

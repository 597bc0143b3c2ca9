-- Every member that the client gives the scripts is reachable by them, class by class. The lists are in support/: each
-- returns an array of { "Module.Class", [[member member ...]] }, a class of the global module by its bare name.

local here = debug.getinfo(1, "S").source:sub(2):match(".*/")
local lists = { dofile(here .. "support/members_framework.lua"), dofile(here .. "support/members_game.lua") }

-- A look-up that raises counts as a missing value.
local function lookUp(table, key)
    local ok, value = pcall(function() return table[key] end)
    if ok then return value end
    return nil
end

local function classAt(path)
    local value = _G
    for part in path:gmatch("[^.]+") do
        value = lookUp(value, part)
        if value == nil then return nil end
    end
    return value
end

-- A member is reachable through the look-ups of the class table or of the class's instances, as the binding reports
-- them (a static field may well hold nil), or else when the class table holds it (a class written in Lua).
local function namesOf(list)
    local set = {}
    for _, name in ipairs(list or {}) do set[name] = true end
    return set
end

local function isReachable(class, bound, name)
    return bound[name] == true or lookUp(class, name) ~= nil
end

local unreachable, classes, members = {}, 0, 0
for _, list in ipairs(lists) do
    for _, entry in ipairs(list) do
        local path, names = entry[1], entry[2]
        local class = classAt(path)
        local checked = {}
        if class == nil then
            unreachable[#unreachable + 1] = path
        else
            local bound = namesOf(Scenario.staticMembers(path))
            for name in pairs(namesOf(Scenario.instanceMembers(path))) do bound[name] = true end
            for name in names:gmatch("%S+") do
                checked[#checked + 1] = name
                if not isReachable(class, bound, name) then
                    unreachable[#unreachable + 1] = path .. "." .. name
                end
            end
        end
        classes, members = classes + 1, members + #checked
        print(string.format("members: %s: %s", path, table.concat(checked, " ")))
    end
end
print(string.format("members: %d classes, %d members", classes, members))
assert(#unreachable == 0, "not reachable by the scripts: " .. table.concat(unreachable, ", "))

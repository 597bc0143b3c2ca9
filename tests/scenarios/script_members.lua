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

-- A member is reachable on the class table (static members, and whatever a class written in Lua holds) or through the
-- look-ups of the class's instances.
local function isReachable(class, instanceMembers, name)
    return lookUp(class, name) ~= nil or (instanceMembers ~= nil and instanceMembers[name] == true)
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
            local instanceMembers
            local bound = Scenario.instanceMembers(path)
            if bound then
                instanceMembers = {}
                for _, name in ipairs(bound) do instanceMembers[name] = true end
            end
            for name in names:gmatch("%S+") do
                checked[#checked + 1] = name
                if not isReachable(class, instanceMembers, name) then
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

-- How members are looked up on bound objects and classes. It is Lua so that the compiler can trace the look-up.

local function newEvent(owner, accessors)
    return {
        Add = function(_, handler)
            accessors.add(owner, handler)
        end,
        Remove = function(_, handler)
            accessors.remove(owner, handler)
        end,
    }
end

-- Calls a member that takes a few numbers, and gives at most a number or a boolean, by its quick way when they are
-- numbers: the compiler checks their kinds here at next to no cost. Anything else goes to the general call, with the
-- arguments as they came, so that it fills in defaults or says what is wrong. Both are tail calls, so an error names
-- the caller's line.
local function guard(count, quick, general)
    if count == 1 then
        return function(...)
            local self, a = ...
            if type(a) == "number" then return quick(self, a) end
            return general(...)
        end
    elseif count == 2 then
        return function(...)
            local self, a, b = ...
            if type(a) == "number" and type(b) == "number" then return quick(self, a, b) end
            return general(...)
        end
    end
    return function(...)
        local self, a, b, c = ...
        if type(a) == "number" and type(b) == "number" and type(c) == "number" then return quick(self, a, b, c) end
        return general(...)
    end
end

-- Gives `meta` its look-ups. `members` has the tables `values` (methods and constants), `getters`, `setters` and
-- `events`, and an indexer's `getItem` and `setItem` where there is one. A table of constants (`lenient`) answers a
-- key it lacks as a plain table does; the others say that there is no such member, which catches a misspelt name.
local function addLookUps(meta, className, members)
    local values, getters, setters, events = members.values, members.getters, members.setters, members.events
    local getItem, setItem = members.getItem, members.setItem
    local lenient = members.lenient

    local function complain(text, key)
        error(text:format(className, tostring(key)), 3)
    end

    -- The member, or nil where there is none.
    local function lookUp(self, key)
        local value = values[key]
        if value ~= nil then
            return value
        end
        local get = getters[key]
        if get then
            return (get(self))
        end
        if events[key] then
            return newEvent(self, events[key])
        end
        if getItem then
            return (getItem(self, key))
        end
        return nil
    end
    -- Look-ups by name from compiled code take this, so that a name that is not there reads as nil.
    meta.__lookUp = lookUp

    -- A class with a method `__len` is counted by `#`.
    local length = values.__len
    if length then
        function meta.__len(self)
            return (length(self))
        end
    end

    function meta.__index(self, key)
        local value = lookUp(self, key)
        if value ~= nil or lenient or getters[key] or getItem then
            return value
        end
        complain("%s has no member '%s'", key)
    end

    function meta.__newindex(self, key, value)
        local set = setters[key]
        if set then
            set(self, value)
        elseif values[key] ~= nil or getters[key] or events[key] then
            complain("%s.%s is read-only", key)
        elseif setItem then
            setItem(self, key, value)
        elseif lenient then
            rawset(self, key, value)
        else
            complain("%s has no member '%s'", key)
        end
    end
end

return addLookUps, guard

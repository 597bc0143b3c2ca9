-- What ties the scripts to the frame: the looper's events and routines.
-- luacheck: globals Engine TypeOf
local native = ...

-- As with compiled events, duplicates are kept, a removal takes the last, and a delivery walks the list it began with.
local function newLoopEvent()
    local listeners = {}
    local event = {}

    local function edit()
        listeners = table.move(listeners, 1, #listeners, 1, {})
        return listeners
    end
    function event.Add(_, listener)
        if type(listener) ~= "function" then
            error("Looper: Add needs a function", 2)
        end
        table.insert(edit(), listener)
    end
    function event.Remove(_, listener)
        for i = #listeners, 1, -1 do
            if listeners[i] == listener then
                table.remove(edit(), i)
                return
            end
        end
    end
    function event.Raise(seconds)
        for _, listener in ipairs(listeners) do
            local finished, failure = xpcall(listener, debug.traceback, seconds)
            if not finished then
                native.LogError(tostring(failure))
            end
        end
    end
    return event
end

Engine.Looper = { Frame = newLoopEvent(), LateFrame = newLoopEvent(), PhysicsStep = newLoopEvent() }

-- `Routines.launch` is set by the host; it drives a step function that returns what the routine waits for.
local Routines = {}
local yield = coroutine.yield

function Routines.Start(body, ...)
    if not Routines.launch then
        error("Routines.Start: routines have no host yet", 2)
    end
    if type(body) ~= "function" then
        return Routines.Start(Routines.Await, body)
    end
    local arguments, count = { ... }, select("#", ...)
    local thread = coroutine.create(function()
        body(unpack(arguments, 1, count))
    end)
    return Routines.launch(function()
        local resumed, kind, argument = coroutine.resume(thread)
        if not resumed then
            error(debug.traceback(thread, tostring(kind)), 0)
        end
        if coroutine.status(thread) ~= "dead" then
            return kind or "frame", argument
        end
    end)
end

function Routines.Wait(seconds)
    yield("seconds", seconds)
end

function Routines.WaitFrame()
    yield("frame")
end

function Routines.WaitEndOfFrame()
    yield("endOfFrame")
end

function Routines.WaitPhysicsStep()
    yield("physicsStep")
end

function Routines.Await(awaited)
    local class = TypeOf(awaited)
    if class and class == Engine.Routine then
        yield("routine", awaited)
    elseif class and class == Engine.RoutineHandle then
        yield("handle", awaited)
    else
        while not awaited.isDone do
            yield("frame")
        end
    end
end

Engine.Routines = Routines

-- Vectors, quaternions and colours. They are plain tables told apart by their metatables, so the compiler can trace
-- arithmetic on them; they are copied whenever they cross to or from compiled code.
-- luacheck: globals Engine
local native = ...

local sqrt, min, max, acos, deg = math.sqrt, math.min, math.max, math.acos, math.deg
local setmetatable, type = setmetatable, type

local EQUAL_BELOW = 1e-10 -- squared difference
local ZERO_BELOW = 1e-5 -- length

local function clamp(value, low, high)
    return min(max(value, low), high)
end

-- Completes a class from the metatable that compiled code knows it by. `properties` are computed when read from an
-- instance, `constants` when read from the class, so that nobody can spoil a shared value.
local function define(meta, class, properties, constants)
    meta.__index = function(self, key)
        local property = properties[key]
        if property then
            return property(self)
        end
        return class[key]
    end
    return setmetatable(class, {
        __call = function(_, ...)
            return class.New(...)
        end,
        __index = function(_, key)
            local components = constants[key]
            return components and class.New(unpack(components))
        end,
    })
end

-- Everything that follows from `Dot` and the operators.
local function defineVector(meta, class, constants)
    local function sqrMagnitude(v)
        return class.Dot(v, v)
    end
    local function magnitude(v)
        return sqrt(class.Dot(v, v))
    end
    local function normalized(v)
        local length = magnitude(v)
        return length > ZERO_BELOW and v / length or class.New()
    end

    function class.Clone(v)
        return v * 1
    end
    function class.Distance(a, b)
        return magnitude(a - b)
    end
    function class.Lerp(a, b, t)
        return a + (b - a) * clamp(t, 0, 1)
    end
    function class.MoveTowards(from, to, maxStep)
        local distance = magnitude(to - from)
        if distance <= maxStep or distance == 0 then
            return to * 1
        end
        return from + (to - from) * (maxStep / distance)
    end
    function class.Angle(a, b)
        return deg(acos(clamp(class.Dot(normalized(a), normalized(b)), -1, 1)))
    end
    meta.__unm = function(v)
        return v * -1
    end
    meta.__div = function(v, divisor)
        return v * (1 / divisor)
    end
    meta.__eq = function(a, b)
        return sqrMagnitude(a - b) < EQUAL_BELOW
    end
    local properties = { magnitude = magnitude, sqrMagnitude = sqrMagnitude, normalized = normalized }
    return define(meta, class, properties, constants)
end

local Vector2 = {}
do
    local meta = native.Vector2
    local function new(x, y)
        return setmetatable({ x = x or 0, y = y or 0 }, meta)
    end
    Vector2.New = new
    function Vector2.Dot(a, b)
        return a.x * b.x + a.y * b.y
    end
    meta.__add = function(a, b)
        return new(a.x + b.x, a.y + b.y)
    end
    meta.__sub = function(a, b)
        return new(a.x - b.x, a.y - b.y)
    end
    meta.__mul = function(v, k)
        if type(v) == "number" then
            v, k = k, v
        end
        return new(v.x * k, v.y * k)
    end
    meta.__tostring = function(v)
        return ("(%.1f, %.1f)"):format(v.x, v.y)
    end
    defineVector(meta, Vector2, {
        zero = { 0, 0 },
        one = { 1, 1 },
        right = { 1, 0 },
        left = { -1, 0 },
        up = { 0, 1 },
        down = { 0, -1 },
    })
end

local Vector3 = {}
do
    local meta = native.Vector3
    local function new(x, y, z)
        return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, meta)
    end
    Vector3.New = new
    function Vector3.Dot(a, b)
        return a.x * b.x + a.y * b.y + a.z * b.z
    end
    function Vector3.Cross(a, b)
        return new(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x)
    end
    meta.__add = function(a, b)
        return new(a.x + b.x, a.y + b.y, a.z + b.z)
    end
    meta.__sub = function(a, b)
        return new(a.x - b.x, a.y - b.y, a.z - b.z)
    end
    meta.__mul = function(v, k)
        if type(v) == "number" then
            v, k = k, v
        end
        return new(v.x * k, v.y * k, v.z * k)
    end
    meta.__tostring = function(v)
        return ("(%.1f, %.1f, %.1f)"):format(v.x, v.y, v.z)
    end
    defineVector(meta, Vector3, {
        zero = { 0, 0, 0 },
        one = { 1, 1, 1 },
        right = { 1, 0, 0 },
        left = { -1, 0, 0 },
        up = { 0, 1, 0 },
        down = { 0, -1, 0 },
        forward = { 0, 0, 1 },
        back = { 0, 0, -1 },
    })
end

local Vector4 = {}
do
    local meta = native.Vector4
    local function new(x, y, z, w)
        return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 0 }, meta)
    end
    Vector4.New = new
    function Vector4.Dot(a, b)
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w
    end
    meta.__add = function(a, b)
        return new(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w)
    end
    meta.__sub = function(a, b)
        return new(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w)
    end
    meta.__mul = function(v, k)
        if type(v) == "number" then
            v, k = k, v
        end
        return new(v.x * k, v.y * k, v.z * k, v.w * k)
    end
    meta.__tostring = function(v)
        return ("(%.1f, %.1f, %.1f, %.1f)"):format(v.x, v.y, v.z, v.w)
    end
    defineVector(meta, Vector4, { zero = { 0, 0, 0, 0 }, one = { 1, 1, 1, 1 } })
end

-- Rotations are worked out by the engine, so that scripts and compiled code agree on every convention.
local Quaternion = {
    AngleAxis = native.AngleAxis,
    LookRotation = native.LookRotation,
    Inverse = native.Inverse,
    Lerp = native.Lerp,
    Angle = native.Angle,
}
do
    local meta = native.Quaternion
    function Quaternion.New(x, y, z, w)
        return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 1 }, meta)
    end
    function Quaternion.Euler(x, y, z)
        return native.FromEuler(type(x) == "number" and Vector3.New(x, y, z) or x)
    end
    meta.__mul = function(rotation, other)
        if getmetatable(other) == meta then
            return native.Combine(rotation, other)
        end
        return native.Rotate(rotation, other)
    end
    meta.__eq = function(a, b)
        return math.abs(Vector4.Dot(a, b)) > 1 - 1e-6
    end
    meta.__tostring = native.Vector4.__tostring
    define(meta, Quaternion, { eulerAngles = native.ToEuler }, { identity = { 0, 0, 0, 1 } })
end

local Color = {}
do
    local meta = native.Color
    local function new(r, g, b, a)
        return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, meta)
    end
    Color.New = new
    function Color.Lerp(from, to, t)
        return from + (to - from) * clamp(t, 0, 1)
    end
    meta.__add = function(x, y)
        return new(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a)
    end
    meta.__sub = function(x, y)
        return new(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a)
    end
    meta.__mul = function(x, y)
        if type(x) == "number" then
            x, y = y, x
        end
        if type(y) == "number" then
            return new(x.r * y, x.g * y, x.b * y, x.a * y)
        end
        return new(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a)
    end
    meta.__eq = function(x, y)
        local d = x - y
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < EQUAL_BELOW
    end
    meta.__tostring = function(c)
        return ("RGBA(%.3f, %.3f, %.3f, %.3f)"):format(c.r, c.g, c.b, c.a)
    end
    define(meta, Color, {}, {
        white = { 1, 1, 1, 1 },
        black = { 0, 0, 0, 1 },
        gray = { 0.5, 0.5, 0.5, 1 },
        red = { 1, 0, 0, 1 },
        green = { 0, 1, 0, 1 },
        blue = { 0, 0, 1, 1 },
        yellow = { 1, 1, 0, 1 },
        clear = { 0, 0, 0, 0 },
    })
end

Engine.Vector2 = Vector2
Engine.Vector3 = Vector3
Engine.Vector4 = Vector4
Engine.Quaternion = Quaternion
Engine.Color = Color

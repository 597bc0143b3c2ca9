-- The entry file. The client runs it, then the scripts of Model/, then Main.

require "Settings"
require "DataManager"
require "ViewHelper"
require "CameraRoot"
require "PlatformWrapper"
require "UnitTools"
require "BattleManager"
require "BattleView"
require "GuideView"
-- The client asks it for head bars from a battle's first frames on.
require "CharacterView"
require "Game"

lobby = {}

function Main() end

-- The two dispatchers. A module need only define the steps that it cares about.

local function call(module, step, ...)
    if module and module[step] then module[step](...) end
end

-- From the components of a view's template to its module: Awake, Start, OnClick, OnDestroy.
function CallView(name, step, ...)
    call(_G[name], step, ...)
end

-- From the view framework to the same module: Init, RegisterUpdateHandler, Update and the other life-cycle steps.
function CallControl(name, step, ...)
    call(_G[name], step, ...)
end

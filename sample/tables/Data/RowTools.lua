-- What the tables build their rows with.

local RowTools = {}

-- A row maker that fills in the cells a row leaves out.
function RowTools.with(defaults)
    return function(cells)
        for cell, value in pairs(defaults) do
            if cells[cell] == nil then cells[cell] = value end
        end
        return cells
    end
end

-- The rows as a table keyed by the text of one of their cells.
function RowTools.keyedBy(cell, rows)
    local keyed = {}
    for _, row in ipairs(rows) do keyed[tostring(row[cell])] = row end
    return keyed
end

return RowTools

// A perform table as the text asset "skill_perform" holds it: rows of cells that the client splits on "|", "," and
// brackets. The rows are read as the client reads the asset and its performs; then each text cell also goes through the
// other cell readers of the tables, the unit cells of the battle rounds among them.

#include "core/util/StringUtils.h"
#include "data/DataTypes.h"
#include "data/Model_configData.h"
#include "data/PerformData.h"
#include "fuzz/FuzzSupport.h"
#include "platform/base/Json.h"
#include "platform/base/TypeRegistry.h"
#include "unit/EntityVo.h"

using namespace vuror;

namespace {

void ReadCell(std::string_view cell) {
    StringUtils::GetStringToInt(cell);
    StringUtils::GetStringToFloat(cell, '|');
    StringUtils::GetStringSubVo(cell);
    StringUtils::SplitVoString(cell);
    StringUtils::GetWaveString(cell);
    StringUtils::GetStringSeparator(cell);
    StringUtils::GetStringVo(cell);
    StringUtils::GetMonsterList(cell);
    StringUtils::GetStringValueListToInt(cell);
    StringUtils::GetArrayStringToInt(cell);
    StringUtils::GetArrayStringToFloat(cell);
    StringUtils::GetStringValuesToInt(cell, 1);
    StringUtils::GetStringValuesToFloat(cell, 2);
    StringUtils::SplitArr(cell);
    try {
        int least = 0, most = 0;
        StringUtils::GetAttrRange(cell, least, most);
    } catch (const std::exception&) {
        // Documented for a cell that is not valid.
    }
    for (const EntityType kind : {EntityType::Hero, EntityType::Monster}) {
        EntityVoHelper::GetEntityVo(cell, kind, TeamType::BL);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    RegisterDataTypes(TypeRegistry::Instance());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Input(data, size);
    Model_configData& config = Model_configData::Instance();
    config.ReadAsset("skill_perform", text);
    config.ReadAsset("hero_perform", text);

    const Value table = TryParseJson(text).value_or(Value());
    if (table.isMap()) {
        for (const auto& [id, row] : table.map()) {
            PerformDataMgr::Instance().GetVo(id);
            Model_configData::GetHeroPerformDataById(id);
            if (!row.isMap()) continue;
            for (const auto& [name, cell] : row.map()) {
                if (cell.isText()) ReadCell(cell.text());
            }
        }
    }
    config.SingletonDestroy();
    return 0;
}

// A perform table as the text asset "skill_perform" holds it: rows of cells that the client splits on "|", "," and
// brackets. The rows are read as the client reads the asset and its performs; then each text cell also goes through the
// other cell readers of the tables, the unit cells of the battle rounds among them.

#include <stdexcept>

#include "core/util/Numbers.h"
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

/// The numeric readers fail the whole cell for one piece that is no number, or one too large, by throwing.
template <class Read>
void ReadNumbers(Read read) {
    try {
        read();
    } catch (const FormatError& error) {
        fuzz::Refused(error);
    } catch (const std::overflow_error& error) {
        fuzz::Refused(error);
    } catch (const std::invalid_argument& error) {
        fuzz::Refused(error);  // A range cell that is not valid.
    }
}

void ReadCell(std::string_view cell) {
    StringUtils::GetStringSubVo(cell);
    StringUtils::SplitVoString(cell);
    StringUtils::GetWaveString(cell);
    StringUtils::GetStringSeparator(cell);
    StringUtils::GetStringVo(cell);
    StringUtils::GetMonsterList(cell);
    StringUtils::SplitArr(cell);
    StringUtils::GetStringValues(cell, 1);
    ReadNumbers([&] { StringUtils::GetStringToInt(cell); });
    ReadNumbers([&] { StringUtils::GetStringToInt(cell, ',', '|'); });
    ReadNumbers([&] { StringUtils::GetStringToFloat(cell, '|'); });
    ReadNumbers([&] { StringUtils::GetStringValueListToInt(cell); });
    ReadNumbers([&] { StringUtils::GetArrayStringToInt(cell); });
    ReadNumbers([&] { StringUtils::GetArrayStringToFloat(cell); });
    ReadNumbers([&] { StringUtils::GetStringValuesToInt(cell, 1); });
    ReadNumbers([&] { StringUtils::GetStringValuesToFloat(cell, 2); });
    ReadNumbers([&] {
        int least = 0, most = 0;
        StringUtils::GetAttrRange(cell, least, most);
    });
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

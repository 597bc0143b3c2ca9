// An XML table, read as the client reads its XML files: the items of its root become records keyed by "unikey".

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/xml/XMLUtils.h"
#include "fuzz/FuzzSupport.h"
#include "platform/base/TypeRegistry.h"

using namespace vuror;

namespace {

/// A table's item, with a field of each kind that a text can fill.
struct Row {
    std::string unikey;
    int hp = 0;
    int64_t exp = 0;
    float rate = 0;
    bool flag = false;
    std::vector<int> ids;
};

std::string tablePath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    TypeRegistry::Instance()
        .Class<Row>("Fuzz.Row")
        .Field("unikey", &Row::unikey)
        .Field("hp", &Row::hp)
        .Field("exp", &Row::exp)
        .Field("rate", &Row::rate)
        .Field("flag", &Row::flag)
        .Field("ids", &Row::ids);
    std::string folder = std::filesystem::temp_directory_path() / "vuror-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    tablePath = folder + "/table.xml";
    std::atexit([] { std::filesystem::remove_all(std::filesystem::path(tablePath).parent_path()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(tablePath, std::ios::binary | std::ios::trunc) << fuzz::Input(data, size);
    try {
        XMLUtils::ReadXMLToObject(tablePath, TypeOf<Row>());
    } catch (const std::runtime_error& error) {
        fuzz::Refused(error);  // A table without items or keys.
    } catch (const std::out_of_range& error) {
        fuzz::Refused(error);  // One end tag too many.
    }
    return 0;
}

// Bytes read through the record buffer: the spawn records that a buffer carries one after another, and a record file
// that names its type.

#include "core/serial/SByteBuffer.h"
#include "core/serial/SerializerUtils.h"
#include "fuzz/FuzzSupport.h"
#include "platform/base/TypeRegistry.h"
#include "unit/EntityVo.h"

using namespace vuror;

namespace {

/// A record type that a file may name.
struct Row {
    std::string unikey;
    int hp = 0;
    float rate = 0;
    bool flag = false;
    std::vector<int> ids;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    TypeRegistry::Instance()
        .Class<Row>("Fuzz.Row")
        .Field("unikey", &Row::unikey)
        .Field("hp", &Row::hp)
        .Field("rate", &Row::rate)
        .Field("flag", &Row::flag)
        .Field("ids", &Row::ids);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Bytes bytes(fuzz::Input(data, size));
    SerializerUtils::binaryDeserialize(bytes);

    SByteBuffer buffer(bytes);
    try {
        for (EntityVo record;;) record.ReadFromBuffer(buffer);
    } catch (const EndOfStreamError& error) {
        fuzz::Refused(error);
    }

    // The same bytes as a stream of typed fields, the first byte of each choosing the type.
    SByteBuffer fields(bytes);
    const TypeInfo* const types[] = {&TypeOf<uint8_t>(),     &TypeOf<int32_t>(), &TypeOf<uint16_t>(),
                                     &TypeOf<int64_t>(),     &TypeOf<float>(),   &TypeOf<double>(),
                                     &TypeOf<std::string>(), &TypeOf<Vec3>(),    &TypeOf<bool>()};
    try {
        for (;;) fields.Read(types[fields.ReadByte() % std::size(types)]);
    } catch (const EndOfStreamError& error) {
        fuzz::Refused(error);
    }
    return 0;
}

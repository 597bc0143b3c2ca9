// The bodies of server messages, which the scripts decode with `amf3.decode` and whose values they send back encoded.

#include "platform/script/Amf3.h"
#include "fuzz/FuzzSupport.h"

using namespace vuror;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Value value;
    try {
        value = DecodeAmf3(fuzz::Input(data, size));
    } catch (const Amf3Error& error) {
        fuzz::Refused(error);
        return 0;
    }
    try {
        // Whatever it decoded, it can encode again, short of a kind that AMF3 cannot carry.
        const Value again = DecodeAmf3(EncodeAmf3(value));
        (void)again;
    } catch (const Amf3Error& error) {
        fuzz::Refused(error);
    }
    return 0;
}

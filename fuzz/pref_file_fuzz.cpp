// Fuzzes the preference file reader. The first input byte picks how much of the file is taken from
// the fuzzer, so that it reaches past the checks a random file fails first:
//   0  the whole file as it is (magic, version, length, checksum)
//   1  a sealed header around the fuzzed payload (the type name and the store's reader)
//   2  a sealed header and the right type name around the fuzzed store content
// A file that reads must write back and read again to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "host/core/log.h"
#include "persistence/serializer.h"
#include "persistence/vp.h"

using namespace OrvaneEngine::Serialization;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Host::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string file;
    switch (data[0] % 3) {
        case 0: file = std::string(input); break;
        case 1: file = detail::WrapPayload(input); break;
        default: {
            std::ostringstream payload(std::ios::binary);
            {
                BinaryOutputArchive archive(payload);
                SaveText(archive, "type", detail::TypeNameOf(typeid(VP)));
            }
            file = detail::WrapPayload(payload.str() + std::string(input));
        }
    }
    std::unique_ptr<VP> store;
    try {
        store = Serializer::FromBinary<VP>(file);
    } catch (const SerializationError&) {
        return 0;  // refused: the expected answer to almost every input
    }
    const std::string again = Serializer::ToBinary(*store);
    const std::unique_ptr<VP> reread = Serializer::FromBinary<VP>(again);
    if (Serializer::ToBinary(*reread) != again) std::abort();
    return 0;
}

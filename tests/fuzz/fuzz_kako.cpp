// KAKO.DAT: the record as read, then a few first arrivals counted on it.
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    KakoRec k = dmfuzz::files_with("KAKO.DAT", data, size).read_kako();
    DMFUZZ_CHECK(to_bytes(k) == dmfuzz::record_of(data, size, KakoRec::kBytes));
    // Bytes past the record pick the arrivals: player and number of players.
    for (std::size_t i = KakoRec::kBytes; i + 1 < size && i < KakoRec::kBytes + 16; i += 2) {
        const int n = 2 + data[i] % 11;
        const int p = 1 + data[i + 1] % n;
        const i16 recent0 = k.recent[0], recent10 = k.recent[10];
        k.count_arrival(p, n);
        DMFUZZ_CHECK(k.recent[0] == p && k.recent[1] == recent0 && k.recent[10] == recent10);
    }
    return 0;
}

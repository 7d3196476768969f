// USER.DAT: a new record for a short file, else the bytes as read with the
// number of players kept in 2 to 12.
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    bool is_new = false;
    const SettingsRec s = dmfuzz::files_with("USER.DAT", data, size).read_settings(&is_new);
    DMFUZZ_CHECK(s.players >= 2 && s.players <= 12);
    DMFUZZ_CHECK(is_new == (size < SettingsRec::kBytes));
    Bytes expect = is_new ? to_bytes(SettingsRec::fresh())
                          : dmfuzz::record_of(data, size, SettingsRec::kBytes);
    const Bytes got = to_bytes(s);
    DMFUZZ_CHECK(got.size() == expect.size());
    for (std::size_t i = 2; i < got.size(); ++i) DMFUZZ_CHECK(got[i] == expect[i]);
    return 0;
}

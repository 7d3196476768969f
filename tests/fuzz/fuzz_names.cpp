// NAME.DAT: the 31 fields as read, the count kept in 0 to 30, every shown
// name within its field.
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    NameRec n = dmfuzz::files_with("NAME.DAT", data, size).read_names();
    DMFUZZ_CHECK(n.name_count >= 0 && n.name_count <= NameRec::kUsable);
    const Bytes want = dmfuzz::record_of(data, size, NameRec::kBytes);
    const Bytes got = to_bytes(n);
    DMFUZZ_CHECK(got.size() == want.size());
    for (std::size_t i = 0; i + 2 < got.size(); ++i) DMFUZZ_CHECK(got[i] == want[i]);
    for (int i = 0; i < NameRec::kFields; ++i) {
        const std::u16string shown = n.shown(i);
        DMFUZZ_CHECK(shown.size() <= static_cast<std::size_t>(NameRec::kLen));
        // Registering the shown name again keeps it within the field.
        n.set_name(i, shown);
        DMFUZZ_CHECK(n.field(i).size() == static_cast<std::size_t>(NameRec::kLen));
    }
    return 0;
}

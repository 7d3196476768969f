// The data files on a POSIX file system: USER.DAT, NAME.DAT and KAKO.DAT in
// one folder, read with bounds and checks, written through a temporary file.
#pragma once

#include <string>

#include "data/records.h"

namespace dm {

class DataFiles : public RecordFiles {
public:
    explicit DataFiles(std::string folder = ".");

    // A missing or short USER.DAT is a new record; players outside 2 to 12 become 5.
    // Sets is_new when the file held no whole record.
    SettingsRec read_settings(bool* is_new = nullptr) override;
    NameRec read_names() override;     // name_count is kept within 0 to 30
    KakoRec read_kako() override;

    bool write_settings(const SettingsRec&) override;
    bool write_names(const NameRec&) override;
    bool write_kako(const KakoRec&) override;

    std::string path(const char* name) const;

private:
    std::string folder_;
};

// Reads at most max bytes of a record file. Only a regular file (or a link to
// one) is read; anything else in its place reads as no bytes and is left as it
// is. A missing file is created empty. Never blocks, never throws.
Bytes read_file(const std::string& path, std::size_t max) noexcept;
// Writes through a temporary file beside the file (through a link, beside its
// target) and a rename, then syncs the folder, so a failed write or a crash
// leaves the old file whole. Replaces only a regular file or nothing. Returns
// false on failure.
bool write_file_atomic(const std::string& path, const Bytes& bytes) noexcept;

} // namespace dm

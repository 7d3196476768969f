// The data files on a POSIX file system: USER.DAT, NAME.DAT and KAKO.DAT in
// one folder, read with bounds and checks, written through a temporary file.
#pragma once

#include <array>
#include <string>

#include "data/records.h"

namespace dm {

// A file that is there but cannot be read reads as a missing record, and from
// then on every write of it fails: its bytes are somebody's data, never to be
// replaced by a record that did not start from them.
class DataFiles : public RecordFiles {
public:
    explicit DataFiles(std::string folder = ".");

    // A missing, short or unreadable USER.DAT is a new record; players outside
    // 2 to 12 become 5. Sets is_new when the file held no whole record.
    SettingsRec read_settings(bool* is_new = nullptr) override;
    NameRec read_names() override;     // name_count is kept within 0 to 30
    KakoRec read_kako() override;

    bool write_settings(const SettingsRec&) override;
    bool write_names(const NameRec&) override;
    bool write_kako(const KakoRec&) override;

    std::string path(const char* name) const;

private:
    enum Which { user_dat, name_dat, kako_dat };
    Bytes read(Which file, const char* name, std::size_t max);
    bool write(Which file, const char* name, const Bytes& bytes);

    std::string folder_;
    std::array<bool, 3> unreadable_{};
};

// Reads at most max bytes of a record file. Only a regular file (or a link to
// one) is read; anything else in its place reads as no bytes and is left as it
// is. Only a name that is free is created, empty. A file that is there but
// cannot be opened or read reads as no bytes and sets unreadable. Never
// blocks, never throws.
Bytes read_file(const std::string& path, std::size_t max, bool* unreadable = nullptr) noexcept;
// Writes through a temporary file beside the file (through a link, beside its
// target) and a rename, then syncs the folder, so a failed write or a crash
// leaves the old file whole. Replaces only a regular file it can read, or
// nothing. Returns false on failure.
bool write_file_atomic(const std::string& path, const Bytes& bytes) noexcept;

} // namespace dm

// The three records the program keeps for the whole run, and their files:
// USER.DAT (settings, 18 bytes), NAME.DAT (name register, 746 bytes) and
// KAKO.DAT (statistics and the race wallet, 362 bytes). Every number is a
// signed 16-bit little-endian integer; no file has a header.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dm {

using i16 = std::int16_t;
using Bytes = std::vector<unsigned char>;

struct SettingsRec {
    i16 players = 0;
    i16 hap_level = 0;
    i16 win_left = 0;   // twips
    i16 win_top = 0;    // twips
    i16 speed = 0;
    i16 sound = 0;
    i16 mode = 0;       // 0 loser draw, 1 lucky draw, 2 race game
    i16 show_bar = 0;
    i16 show_slot = 0;

    static constexpr int kBytes = 18;
    static SettingsRec fresh();   // the values of a new settings file
};

struct NameRec {
    static constexpr int kFields = 31;
    static constexpr int kUsable = 30;
    static constexpr int kLen = 12;   // characters (UTF-16 code units) per name
    static constexpr int kBytes = kFields * kLen * 2 + 2;

    std::array<std::array<char16_t, kLen>, kFields> names{};
    i16 name_count = 0;

    // Stores text left-aligned, padded with blanks, cut to 12 characters; a
    // cut that would split a surrogate pair comes before the pair.
    void set_name(int i, const std::u16string& text);
    // The stored field as it is, 12 characters.
    std::u16string field(int i) const;
    // The name as shown: leading and trailing blanks (also U+3000) removed.
    std::u16string shown(int i) const;
};

struct KakoRec {
    static constexpr int kBytes = 362;
    // Element (p, n) counts player p's first arrivals among n players; it is
    // stored at byte 2 * (p + 13 * n), so it is kept here as hit[n][p].
    i16 hit[13][13]{};
    std::array<i16, 11> recent{};
    i16 money = 0;

    i16& hit_count(int p, int n) { return hit[n][p]; }
    i16 hit_count(int p, int n) const { return hit[n][p]; }

    // Counts a first arrival of player p among n players: the count rises,
    // all 144 counts are cleared when one passes 499, recent moves up.
    void count_arrival(int p, int n);
};

Bytes to_bytes(const SettingsRec&);
Bytes to_bytes(const NameRec&);
Bytes to_bytes(const KakoRec&);
// Missing bytes read as 0; extra bytes are ignored.
SettingsRec settings_from(const Bytes&);
NameRec names_from(const Bytes&);
KakoRec kako_from(const Bytes&);

// The files, in one folder.
class DataFiles {
public:
    explicit DataFiles(std::string folder = ".");

    // A missing or short USER.DAT is a new record; players outside 2 to 12 become 5.
    // Sets is_new when the file held no whole record.
    SettingsRec read_settings(bool* is_new = nullptr) const;
    NameRec read_names() const;     // name_count is kept within 0 to 30
    KakoRec read_kako() const;

    bool write_settings(const SettingsRec&) const;
    bool write_names(const NameRec&) const;
    bool write_kako(const KakoRec&) const;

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

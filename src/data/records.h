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

// A settings record as the program reads it: fewer bytes than a whole record
// make a new record (is_new is set then); players outside 2 to 12 become 5.
SettingsRec settings_as_read(const Bytes&, bool* is_new = nullptr);
// A name register as the program reads it: name_count is kept within 0 to 30.
NameRec names_as_read(const Bytes&);

// The three files as the game reads and writes them. A file that cannot be
// read comes back as a missing record; a write returns false when it failed.
class RecordFiles {
public:
    virtual ~RecordFiles() = default;
    virtual SettingsRec read_settings(bool* is_new = nullptr) = 0;
    virtual NameRec read_names() = 0;
    virtual KakoRec read_kako() = 0;
    virtual bool write_settings(const SettingsRec&) = 0;
    virtual bool write_names(const NameRec&) = 0;
    virtual bool write_kako(const KakoRec&) = 0;
};

} // namespace dm

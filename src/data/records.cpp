/*
 * Turns the settings, name and statistics records into bytes and back, without touching a file
 * itself. Each to_bytes sends its fields through a Writer, and the matching reading function takes
 * them from a Reader in the same order, so the two orders are the file layout and must change
 * together. settings_as_read and names_as_read build on these and pull the player count and the
 * name count back into range.
 */
#include "data/records.h"

#include <utility>

namespace dm {

namespace {

// Little-endian 16-bit fields, in record order.
class Writer {
public:
    explicit Writer(int size) { bytes_.reserve(size); }
    void put(int v) {
        // The casts keep the low 16 bits, so -2 is stored as FE FF and the character U+FF21 as 21
        // FF; names_from undoes the sign on the way back.
        auto u = static_cast<std::uint16_t>(static_cast<i16>(v));
        bytes_.push_back(static_cast<unsigned char>(u & 0xff));
        bytes_.push_back(static_cast<unsigned char>(u >> 8));
    }
    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

class Reader {
public:
    explicit Reader(const Bytes& b) : b_(b) {}
    i16 get() {
        unsigned lo = pos_ < b_.size() ? b_[pos_] : 0;
        unsigned hi = pos_ + 1 < b_.size() ? b_[pos_ + 1] : 0;
        // Moves on even past the end, so a single last byte 05 reads as 5 and each later field as
        // 0.
        pos_ += 2;
        return static_cast<i16>(static_cast<std::uint16_t>(lo | (hi << 8)));
    }

private:
    const Bytes& b_;
    std::size_t pos_ = 0;
};

bool is_blank(char16_t c) { return c == u' ' || c == u'\u3000'; }

} // namespace

SettingsRec SettingsRec::fresh() {
    SettingsRec s;
    s.players = 5;
    s.hap_level = 3;
    s.speed = 2;
    s.sound = 1;
    s.show_bar = 1;
    s.show_slot = 1;
    return s;
}

void NameRec::set_name(int i, const std::u16string& text) {
    for (int k = 0; k < kLen; ++k)
        names[i][k] = k < static_cast<int>(text.size()) ? text[k] : u' ';
    // A cut through a surrogate pair would leave half a character in the file.
    char16_t& last = names[i][kLen - 1];
    if (last >= 0xD800 && last <= 0xDBFF) last = u' ';
}

std::u16string NameRec::field(int i) const {
    return std::u16string(names[i].begin(), names[i].end());
}

std::u16string NameRec::shown(int i) const {
    std::u16string s = field(i);
    std::size_t a = 0, b = s.size();
    while (a < b && (is_blank(s[a]) || s[a] == 0)) ++a;
    while (b > a && (is_blank(s[b - 1]) || s[b - 1] == 0)) --b;
    return s.substr(a, b - a);
}

void KakoRec::count_arrival(int p, int n) {
    // Counted in int: a count read as 32767 passes 499 here instead of wrapping.
    i16& c = hit_count(p, n);
    const int raised = c + 1;
    c = static_cast<i16>(raised > 32767 ? 32767 : raised);
    // The count that reaches 500 is cleared with the others, so this arrival survives only in
    // recent.
    if (raised > 499) {
        for (int q = 1; q <= 12; ++q)
            for (int m = 1; m <= 12; ++m) hit_count(q, m) = 0;
    }
    // Runs from the old end down, so each entry is copied before it is overwritten; recent[10] is
    // not touched.
    for (int k = 8; k >= 0; --k) recent[k + 1] = recent[k];
    recent[0] = static_cast<i16>(p);
}

Bytes to_bytes(const SettingsRec& s) {
    Writer w(SettingsRec::kBytes);
    for (int v : {s.players, s.hap_level, s.win_left, s.win_top, s.speed, s.sound, s.mode,
                  s.show_bar, s.show_slot})
        w.put(v);
    return w.take();
}

Bytes to_bytes(const NameRec& r) {
    Writer w(NameRec::kBytes);
    for (const auto& f : r.names)
        for (char16_t c : f) w.put(c);
    w.put(r.name_count);
    return w.take();
}

Bytes to_bytes(const KakoRec& k) {
    Writer w(KakoRec::kBytes);
    for (const auto& row : k.hit)
        for (i16 v : row) w.put(v);
    for (i16 v : k.recent) w.put(v);
    w.put(k.money);
    return w.take();
}

SettingsRec settings_from(const Bytes& b) {
    Reader r(b);
    SettingsRec s;
    // Must list the fields in the order to_bytes writes them, or values land in the wrong
    // settings.
    for (i16* f : {&s.players, &s.hap_level, &s.win_left, &s.win_top, &s.speed, &s.sound,
                   &s.mode, &s.show_bar, &s.show_slot})
        *f = r.get();
    return s;
}

NameRec names_from(const Bytes& b) {
    Reader r(b);
    NameRec n;
    for (auto& f : n.names)
        for (char16_t& c : f) c = static_cast<char16_t>(static_cast<std::uint16_t>(r.get()));
    n.name_count = r.get();
    return n;
}

KakoRec kako_from(const Bytes& b) {
    Reader r(b);
    KakoRec k;
    for (auto& row : k.hit)
        for (i16& v : row) v = r.get();
    for (i16& v : k.recent) v = r.get();
    k.money = r.get();
    return k;
}

SettingsRec settings_as_read(const Bytes& b, bool* is_new) {
    const bool fresh = b.size() < SettingsRec::kBytes;
    if (is_new) *is_new = fresh;
    if (fresh) return SettingsRec::fresh();
    SettingsRec s = settings_from(b);
    // The player count bounds loops over 13-element arrays, so 13 or more would index past their
    // end.
    if (s.players < 2 || s.players > 12) s.players = 5;
    return s;
}

NameRec names_as_read(const Bytes& b) {
    NameRec n = names_from(b);
    if (n.name_count < 0) n.name_count = 0;
    if (n.name_count > NameRec::kUsable) n.name_count = NameRec::kUsable;
    return n;
}

} // namespace dm

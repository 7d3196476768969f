#include "data/records.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dm {

namespace {

// Little-endian 16-bit fields, in record order.
class Writer {
public:
    explicit Writer(int size) { bytes_.reserve(size); }
    void put(int v) {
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
    if (raised > 499) {
        for (int q = 1; q <= 12; ++q)
            for (int m = 1; m <= 12; ++m) hit_count(q, m) = 0;
    }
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

Bytes read_file(const std::string& path, std::size_t max) noexcept {
    try {
        struct stat st;
        if (::stat(path.c_str(), &st) != 0) {
            // Only a free name is created: O_EXCL neither follows nor replaces a
            // dangling link.
            if (errno == ENOENT) {
                int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
                if (fd >= 0) ::close(fd);
            }
            return {};
        }
        if (!S_ISREG(st.st_mode)) return {};
        // Non-blocking, so that a FIFO put in its place after the check cannot
        // make the open wait; fstat then checks what was opened.
        int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return {};
        Bytes buf(max);
        std::size_t got = 0;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            while (got < max) {
                ssize_t n = ::read(fd, buf.data() + got, max - got);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) got = 0;   // a file that fails to read is a missing one
                if (n <= 0) break;
                got += static_cast<std::size_t>(n);
            }
        }
        ::close(fd);
        // Exactly as long as what was read, so that the sanitizers see a parse
        // that runs past the end.
        return Bytes(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(got));
    } catch (...) {
        return {};
    }
}

bool write_file_atomic(const std::string& path, const Bytes& bytes) noexcept {
    try {
        std::string target = path;
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0) {
            if (S_ISLNK(st.st_mode)) {
                // Through a link its target is replaced, and the link stays.
                if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
                char* real = ::realpath(path.c_str(), nullptr);
                if (!real) return false;
                target = real;
                std::free(real);
            } else if (!S_ISREG(st.st_mode)) {
                return false;   // a folder, FIFO, device or socket stays as it is
            }
        } else if (errno != ENOENT) {
            return false;
        }

        const std::string tmp = target + ".tmp";
        // A temporary file left by a crash is simply replaced; a folder or the
        // like by that name makes the write fail.
        ::unlink(tmp.c_str());
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        std::size_t done = 0;
        bool ok = true;
        while (ok && done < bytes.size()) {
            ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ok = false; else done += static_cast<std::size_t>(n);
        }
        if (ok && ::fsync(fd) != 0) ok = false;
        if (::close(fd) != 0) ok = false;
        if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) ok = false;
        if (!ok) {
            ::unlink(tmp.c_str());
            return false;
        }
        // The rename lasts through a power cut only once the folder is synced.
        // The new file is in place either way, so the write counts as done.
        const auto slash = target.rfind('/');
        const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
        int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
        return true;
    } catch (...) {
        return false;
    }
}

DataFiles::DataFiles(std::string folder) : folder_(std::move(folder)) {}

std::string DataFiles::path(const char* name) const {
    return folder_.empty() ? std::string(name) : folder_ + "/" + name;
}

SettingsRec DataFiles::read_settings(bool* is_new) const {
    Bytes b = read_file(path("USER.DAT"), SettingsRec::kBytes);
    bool fresh = b.size() < SettingsRec::kBytes;
    if (is_new) *is_new = fresh;
    if (fresh) return SettingsRec::fresh();
    SettingsRec s = settings_from(b);
    if (s.players < 2 || s.players > 12) s.players = 5;
    return s;
}

NameRec DataFiles::read_names() const {
    NameRec n = names_from(read_file(path("NAME.DAT"), NameRec::kBytes));
    if (n.name_count < 0) n.name_count = 0;
    if (n.name_count > NameRec::kUsable) n.name_count = NameRec::kUsable;
    return n;
}

KakoRec DataFiles::read_kako() const { return kako_from(read_file(path("KAKO.DAT"), KakoRec::kBytes)); }

bool DataFiles::write_settings(const SettingsRec& s) const {
    return write_file_atomic(path("USER.DAT"), to_bytes(s));
}
bool DataFiles::write_names(const NameRec& n) const {
    return write_file_atomic(path("NAME.DAT"), to_bytes(n));
}
bool DataFiles::write_kako(const KakoRec& k) const {
    return write_file_atomic(path("KAKO.DAT"), to_bytes(k));
}

} // namespace dm

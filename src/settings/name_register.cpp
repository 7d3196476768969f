#include "settings/name_register.h"

#include "data/number_text.h"

namespace dm {

namespace {
bool is_blank(char16_t c) { return c == u' ' || c == u'\u3000'; }
} // namespace

std::u16string trim_blanks(const std::u16string& text) {
    std::size_t a = 0, b = text.size();
    while (a < b && is_blank(text[a])) ++a;
    while (b > a && is_blank(text[b - 1])) --b;
    return text.substr(a, b - a);
}

std::u16string list_item(const NameRec& rec, int i) {
    return number_text(i + 1) + u" " + rec.shown(i);
}

int NameRegister::count() const {
    // The file's count is kept within 0 to 30 when read; memory follows suit.
    const int n = rec_.name_count;
    return n < 0 ? 0 : n > NameRec::kUsable ? NameRec::kUsable : n;
}

std::vector<std::u16string> NameRegister::listing() {
    std::vector<std::u16string> items;
    for (int i = 0; i < count(); ++i) items.push_back(list_item(rec_, i));
    list_picked = 0;
    return items;
}

bool NameRegister::tourok(const std::u16string& typed) {
    const int n = count();
    if (n >= NameRec::kUsable) return false;
    rec_.set_name(n, trim_blanks(typed));   // cut or padded to its 12 units
    rec_.name_count = static_cast<i16>(n + 1);
    save_();
    return true;
}

bool NameRegister::remove(int selected) {
    if (!list_picked) return false;
    const int n = count();
    if (selected >= 0 && selected < n) {
        // The last name takes the field just past it (slot 30 when full).
        for (int i = selected; i < n; ++i) rec_.names[i] = rec_.names[i + 1];
        rec_.name_count = static_cast<i16>(n - 1);
    }
    save_();
    return true;
}

} // namespace dm

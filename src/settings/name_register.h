// The player-name register as the settings dialog edits it: the listing, the
// pick flag, register and delete. Every change is saved at once (NAME.DAT);
// the dialog then fills its list and the main window's name boxes again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/records.h"

namespace dm {

// Blanks around a typed name go; the ideographic space counts as a blank.
std::u16string trim_blanks(const std::u16string& text);
// The list item of slot i: " 1 name", " 12 name".
std::u16string list_item(const NameRec& rec, int i);

class NameRegister {
public:
    NameRegister(NameRec& rec, std::function<void()> save) : rec_(rec), save_(std::move(save)) {}

    // The items of every registered name in slot order; the list is filled
    // anew, so no item is picked.
    std::vector<std::u16string> listing();

    void pick() { list_picked = 1; }   // a click on the list

    // Appends the typed name; false (nothing changed, nothing saved) when
    // the register is full.
    bool tourok(const std::u16string& typed);
    // Removes the item selected in the list (-1: none), when the list was
    // clicked since it was filled; false when it was not (nothing saved).
    bool remove(int selected);

    int list_picked = 0;

private:
    int count() const;

    NameRec& rec_;
    std::function<void()> save_;
};

} // namespace dm

// The history window: each player's share of the first arrivals for the
// number of players now set, and the last ten first arrivals. Computed once
// when it opens; a draw running behind it does not change it.
#pragma once

#include <QLabel>

#include "data/records.h"
#include "shell/plain_dialog.h"
#include "side/history.h"

namespace dm {

class HistoryWindow : public PlainDialog {
public:
    // Placed by the main window, which it opens over.
    HistoryWindow(const SettingsRec& settings, const KakoRec& kako, QWidget* main_window);

    const History& history() const { return history_; }
    QLabel* recent_label() const { return label1_; }
    QLabel* bar(int i) const { return label3_[i]; }
    QWidget* row(int i) const { return picture1_[i]; }

private:
    History history_;
    QLabel* label1_ = nullptr;
    QWidget* picture1_[History::kRows] = {};
    QLabel* label3_[History::kRows] = {};
};

} // namespace dm

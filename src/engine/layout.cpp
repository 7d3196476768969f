// Loading the files and laying out the board.
#include "engine/game.h"

namespace dm {

bool Game::load_files() {
    const i16 chosen = settings.mode;
    bool is_new = false;
    settings = files.read_settings(&is_new);
    names = files.read_names();
    kako = files.read_kako();
    // The mode chosen in this run outranks the one in the file, so it is put back after the whole
    // record is replaced.
    settings.mode = chosen;
    return is_new;
}

void Game::save_settings() { saved(files.write_settings(settings), DataFile::user); }
void Game::save_names() { saved(files.write_names(names), DataFile::name); }
void Game::save_kako() { saved(files.write_kako(kako), DataFile::kako); }

void Game::saved(bool ok, DataFile f) {
    // The flag is never cleared, so a later failure of the same file stays silent even if a write
    // succeeded in between.
    bool& told = unsaved_told_[static_cast<int>(f)];
    if (ok || told) return;
    told = true;
    shell_.file_not_saved(f);
}

void Game::first_paint() {
    // Covers all twelve rows because lay_out repaints only the rows of the current players.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        put_lg(p, strip_empty);
        putk_g(p, p - 1);
        puth_g(p, p + 35);
    }
}

std::u16string Game::caption() const {
    switch (settings.mode) {
    case 1: return u"ラッキー抽選（" + number_text(players()) + u"人）";
    case 2: return u"レースゲーム";
    default: return u"ドルメキ（" + number_text(players()) + u"人）";
    }
}

void Game::syoki_g() {
    lay_out();
    // Betting comes last, so the window opens over a board that is already reset and whose race
    // timers are stopped.
    if (settings.mode == 2) shell_.run_betting();
}

void Game::lay_out() {
    shell_.set_busy(true);
    put_hap(sym_quest);
    for (int p = 1; p <= players(); ++p) {
        put_lg(p, strip_empty);
        putk_g(p, p - 1);
        puth_g(p, p + 35);
        kai_pos[p] = 0;
    }
    put_hap(sym_quest);
    fill_w = 1;
    shell_.set_fill_width(fill_w);
    gauge = 0;
    draw_st = st_idle;
    // Stopped here so that no tick left from the last draw can move a dragon on the new board.
    timers_.set_enabled(kai_move, false);
    timers_.set_enabled(hap_move, false);
    timers_.set_enabled(tim_ber, false);
    shell_.set_busy(false);
    Layout l;
    l.players = players();
    l.show_bar = settings.show_bar != 0;
    l.show_slot = settings.show_slot != 0;
    l.caption = caption();
    shell_.apply_layout(l);
}

} // namespace dm

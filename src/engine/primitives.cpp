// Board painting and the sound call: every change is one rectangle copy from
// a sheet; the canvas clips it to the destination, so columns 0 and 16 and rows
// beyond the board paint nothing visible.
#include "engine/game.h"

namespace dm {

void Game::put_g(int putx, int puty, int bmpno) {
    canvas_.copy(Surface::main_g, (putx - 1) * kCell, (puty - 1) * kCell, Sheet::mast_g,
                 (bmpno % kSheetCols) * kCell, (bmpno / kSheetCols) * kCell, kCell, kCell);
}

void Game::puth_g(int puty, int bmpno) {
    canvas_.copy(Surface::hito_g, 0, (puty - 1) * kCell, Sheet::mast_g,
                 (bmpno % kSheetCols) * kCell, (bmpno / kSheetCols) * kCell, kCell, kCell);
}

void Game::putk_g(int puty, int bmpno) {
    canvas_.copy(Surface::kai_g, 0, (puty - 1) * kCell, Sheet::mast_g,
                 (bmpno % kSheetCols) * kCell, (bmpno / kSheetCols) * kCell, kCell, kCell);
}

void Game::put_lg(int puty, int bmpno) {
    canvas_.copy(Surface::main_g, 0, (puty - 1) * kCell, Sheet::mast_lg, 0, bmpno * kCell,
                 kColumns * kCell, kCell);
}

void Game::put_hap(int bmpno) {
    canvas_.copy(Surface::slot, 0, 0, Sheet::hmo, 0, bmpno * kReelH, kReelW, kReelH);
}

void Game::hito(int oon) {
    const int n = players();
    for (int p = 1; p <= n; ++p) puth_g(p, oon != 0 ? p + 35 : spr_empty);
}

void Game::mokai() {
    const int c = kai_pos[cur_p];
    const int p = cur_p;
    if (dark_cnt > 0) {
        if (c % 2 != 0) put_g(c, p, spr_shadow);
        return;
    }
    if (c < 1 || c > kColumns) return;
    if (c % 2 == 1) put_g(c, p, p - 1);
    else if (c % 4 == 0) put_g(c, p, p + 11);
    else put_g(c, p, p + 23);
}

void Game::wavgo(const char* wavname, int wavptn) {
    (void)wavptn;   // every caller plays asynchronously
    if (settings.sound == 0) return;
    sound_.play(wavname);
}

} // namespace dm

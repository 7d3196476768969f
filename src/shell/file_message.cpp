/*
 * Picks the warning text for the data file that failed to save and shows it; a value outside the
 * three cases gives empty text.
 */
#include "shell/file_message.h"

#include "shell/message.h"

namespace dm {

QString not_saved_text(DataFile f) {
    switch (f) {
    case DataFile::user: return "USER.DAT を保存できませんでした。\n設定は保存されていません。";
    case DataFile::name: return "NAME.DAT を保存できませんでした。\n名前の登録は保存されていません。";
    case DataFile::kako: return "KAKO.DAT を保存できませんでした。\nこの抽選の成績は保存されていません。";
    }
    return {};
}

void tell_not_saved(QWidget* over, DataFile f) {
    tell(over, QMessageBox::Warning, not_saved_text(f), "not_saved");
}

} // namespace dm

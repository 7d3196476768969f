// The settings dialog "設定": four page buttons over four stacked pages of
// options, the name register on the fourth, and the close button. Every
// option writes its field the moment it is clicked; there is no cancel.
#pragma once

#include <QDialog>
#include <QLabel>
#include <functional>
#include <vector>

#include "engine/game.h"
#include "settings/name_register.h"
#include "settings/options.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dm {

// A help label: its caption breaks between any two characters, and a run of
// blanks (ideographic spaces too) that reaches the edge hangs there, so the
// captions' runs of ideographic spaces start their next sentence on a new line.
class CaptionLabel : public QLabel {
public:
    CaptionLabel(const QString& text, QWidget* parent);
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent*) override;
};

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // Works on the game's records in place; refill_boxes fills the main
    // window's twelve name boxes again after each change of the register.
    SettingsDialog(Game& game, std::function<void()> refill_boxes, QWidget* main_window);

    QWidget* control(const QString& name) const;
    QRadioButton* option(OptionGroup g, int index) const;
    QPushButton* page_button(int index) const { return st_btn_[index]; }
    QWidget* page(int index) const { return set_[index]; }
    QLineEdit* text1() const { return text1_; }
    QListWidget* list1() const { return list1_; }
    int list_picked() const { return register_.list_picked; }

    // The events, as the buttons run them.
    void st_btn(int index);
    void tourok();
    void command2();
    void command1();

public slots:
    void reject() override;   // Esc and the window system's close do nothing

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build_page0(QWidget* page);
    void build_page1(QWidget* page);
    void build_page2(QWidget* page);
    void build_page3(QWidget* page);
    QRadioButton* add_option(OptionGroup g, int index, const QString& caption, QWidget* frame,
                             const QRect& r);
    void help_text(QWidget* page, const char* shape, const QRect& shape_r, const char* label,
                   const QString& caption, const QRect& label_r);
    void select_groups();
    void listing();
    void after_change();

    Game& game_;
    SettingsRec& settings_;
    NameRegister register_;
    std::function<void()> refill_boxes_;

    QPushButton* st_btn_[4] = {};
    QWidget* set_[4] = {};
    std::vector<QRadioButton*> options_[7];
    QLineEdit* text1_ = nullptr;
    QListWidget* list1_ = nullptr;
};

} // namespace dm

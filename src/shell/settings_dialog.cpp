/*
 * Builds the settings window and moves values between its controls and the game's records. A click
 * on an option goes through option_click straight into the settings record; in the other direction
 * st_btn has select_groups set the options from that record before it shows a page. Names go
 * through the register: tourok and command2 ask it for a change, and if there was one,
 * after_change lists the names again and refills the main window's boxes. The constructor builds
 * all four pages at once, because the other methods use the options, the edit and the list without
 * a null test.
 */
#include "shell/settings_dialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "art/art.h"
#include "shell/fonts.h"
#include "shell/window_frame.h"

namespace dm {

namespace {

const QColor kHelpYellow(255, 255, 0);

QString spaces(int n) { return QString(n, QChar(0x3000)); }

// The rounded rectangle filled solid yellow behind each help text.
class RoundShape : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(kHelpYellow);
        // The radius is a sixth of the shorter side: a shape of 297 by 49 pixels gets 49 / 6,
        // about 8.2. The outline is one pixel wide and centred on its path, so the path is drawn
        // in by half a pixel to keep the whole line inside the widget.
        const double r = std::min(width(), height()) / 6.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    }
};

// A list box whose one selection can be moved but never cleared by a click,
// as on the designed platform (no Ctrl-click deselect, no clearing on the
// empty area below the items). on_click runs for what the designed list
// called a click: a press on an item, a drag that moved the selection onto
// another (from an item or from the empty area), or a key that moved it. A
// text wider than the list is cut at its right edge; there is no horizontal
// scroll bar.
class NameList : public QListWidget {
public:
    explicit NameList(QWidget* parent) : QListWidget(parent) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTextElideMode(Qt::ElideNone);
    }
    std::function<void()> on_click;

protected:
    // Qt asks here what a mouse or key event should do to the selection. No item under the pointer
    // means no change, and so does a release, since the press or the drag has already settled the
    // row. Everything else selects that one row whatever modifier keys are down, which is why Ctrl
    // cannot clear it. The event may be null, as Qt also asks without one.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* e) const override {
        if (!index.isValid()) return QItemSelectionModel::NoUpdate;
        if (e && e->type() == QEvent::MouseButtonRelease) return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    void mousePressEvent(QMouseEvent* e) override {
        QListWidget::mousePressEvent(e);
        // Runs after the base class, so the selection is already the new one when on_click looks
        // at it. A press on the item already selected counts too.
        if (e->button() == Qt::LeftButton && itemAt(e->position().toPoint()) && on_click) on_click();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QList<QListWidgetItem*> before = selectedItems();
        QListWidget::mouseMoveEvent(e);
        // Only a changed selection counts, so moving the pointer about within one item does not
        // run on_click again and again.
        if (selectedItems() != before && on_click) on_click();
    }
    void keyPressEvent(QKeyEvent* e) override {
        const QList<QListWidgetItem*> before = selectedItems();
        QListWidget::keyPressEvent(e);
        // A key that leaves the selection as it was, such as Up on a selected first row, is no
        // click.
        if (selectedItems() != before && on_click) on_click();
    }
};

bool is_blank(QChar c) { return c == ' ' || c == QChar(0x3000); }

// Kinsoku: these may not begin a line, so they stay at the end of the one before.
bool hangs(QChar c) { return QString("。、，．）」』！？ー").contains(c); }
bool opens(QChar c) { return QString("（「『").contains(c); }

} // namespace

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

// Fills each line character by character, adding up the single widths. In a label 50 pixels wide
// with characters of 12, four make 48 and the fifth would make 60, so it starts a new line. If the
// fifth is a full stop it stays on the line past the edge, and the break comes at the next
// character that may begin one.
QStringList CaptionLabel::lines() const {
    const QFontMetricsF fm(font());
    QStringList out;
    QString line;
    double x = 0;
    const QString t = text();
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const double w = fm.horizontalAdvance(c);
        // The test for an empty line lets a character wider than the whole label stand alone
        // instead of putting out an empty line before it.
        if (x + w > width() && !line.isEmpty() && !hangs(c)) {
            // An opening bracket may not end a line: it goes down with what it opens.
            QString carried;
            // A bracket that is all there is on the line stays, since taking it down would leave
            // an empty line behind. Otherwise a line "ＡＢＣ（" that overflows at "Ｄ" is put out as
            // "ＡＢＣ", and the next one starts as "（Ｄ".
            if (line.size() > 1 && opens(line.back())) {
                carried = line.back();
                line.chop(1);
            }
            out << line;
            line = carried;
            x = carried.isEmpty() ? 0 : fm.horizontalAdvance(carried);
            // Blanks that reach past the edge hang there: the next line
            // starts with the next printing character.
            if (is_blank(c)) {
                while (i + 1 < t.size() && is_blank(t[i + 1])) ++i;
                // The blank that overflowed is dropped together with those after it, however many
                // there are, so the new line holds at most the carried bracket.
                continue;
            }
        }
        line += c;
        x += w;
    }
    // Nothing is left over when the text is empty or ends in blanks that were dropped at the edge.
    if (!line.isEmpty()) out << line;
    return out;
}

// Draws the text itself, because QLabel's own wrapping would not follow the rules in lines(). The
// breaks are worked out anew at each paint, so they follow a change of text, font or width.
// drawText takes the baseline, hence the start at the ascent.
void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF fm(font());
    double y = fm.ascent();
    for (const QString& line : lines()) {
        p.drawText(QPointF(0, y), line);
        y += fm.height();
    }
}

// The game is held by reference, here and in the register's save callback, so it must outlive the
// dialog.
SettingsDialog::SettingsDialog(Game& game, std::function<void()> refill_boxes, QWidget* main_window)
    : QDialog(main_window), game_(game), settings_(game.settings),
      register_(game.names, [&game] { game.save_names(); }), refill_boxes_(std::move(refill_boxes)) {
    setObjectName("setetc");
    setWindowTitle("設定");
    setWindowIcon(QIcon(QPixmap::fromImage(art::icon(art::Icon::gauge))));
    // Fixed dialog border, no control box: the close button is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    // The designed size is the inside: the close button reaches down to 4815 twips.
    setFixedSize(5415 / 15, 4875 / 15);
    // Children without a font of their own inherit this one, and CaptionLabel measures its line
    // breaks with it.
    setFont(jp_font(kGothic, 9));
    // Its grey and the navy selection come from the program's look (install_look).
    setAutoFillBackground(true);

    const char* page_captions[] = {"人数／速度", "ハプニング", "モード／効果音", "名前登録"};
    // Each button starts 15 twips, one pixel, before its left neighbour ends, so their edges
    // overlap: the first ends at 120 + 1215 = 1335 and the second starts at 1320.
    const QRect page_buttons[] = {tw(120, 120, 1215, 375), tw(1320, 120, 1335, 375),
                                  tw(2640, 120, 1455, 375), tw(4080, 120, 1215, 375)};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(page_captions[i]), this);
        b->setObjectName(QString("st_btn(%1)").arg(i));
        b->setGeometry(page_buttons[i]);
        connect(b, &QPushButton::clicked, this, [this, i] { st_btn(i); });
        st_btn_[i] = b;
    }

    // Under the pages: the icon and the prompt, covered by the first page shown.
    auto* image1 = new QLabel(this);
    image1->setObjectName("Image1");
    image1->setPixmap(QPixmap::fromImage(art::icon(art::Icon::gears)));
    image1->setGeometry(tw(720, 1200, 480, 480));
    auto* label5 = new CaptionLabel("設定したい項目のボタンを押してください。", this);
    label5->setObjectName("Label5");
    label5->setGeometry(tw(1440, 1200, 3255, 375));

    // The pages are made after the icon and the prompt, which puts them above in the stacking
    // order, and their filled background is what hides those two. All start hidden, so the prompt
    // is seen until a page button is pressed.
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QString("set(%1)").arg(i));
        page->setGeometry(tw(120, 600, 5175, 3735));
        page->setAutoFillBackground(true);
        page->hide();
        set_[i] = page;
    }
    build_page0(set_[0]);
    build_page1(set_[1]);
    build_page2(set_[2]);
    build_page3(set_[3]);

    auto* close = new QPushButton("閉じる", this);
    close->setObjectName("Command1");
    close->setGeometry(tw(120, 4440, 5175, 375));
    connect(close, &QPushButton::clicked, this, &SettingsDialog::command1);

    // QDialog makes its push buttons auto-default, and Enter would then press one. This has to
    // come after the pages and the close button are built; the search goes down into the pages and
    // so reaches their buttons as well.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The buttons already take a double-click as one click (install_single_click_buttons);
    // the list is no button.
    list1_->viewport()->installEventFilter(this);

    // The load: at the main window's Left + 4890, Top + 645 twips.
    if (main_window) {
        const QPoint at = outer_rect(main_window).topLeft();
        // At 15 twips to the pixel this is 326 to the right and 43 down. move() places the corner
        // of the frame, not of the inside.
        move(at + twips_to_pixels(4890, 645));
    }
}

// Watches the list's viewport and not the list itself, because the viewport is the widget that
// receives an item view's mouse events.
bool SettingsDialog::eventFilter(QObject* o, QEvent* e) {
    // The second press of a double-click does nothing: a double-click is one click.
    if (e->type() == QEvent::MouseButtonDblClick) return true;
    return QDialog::eventFilter(o, e);
}

// QDialog passes both Esc and a close request on to reject(), and takes the request back if the
// dialog is still visible afterwards. The empty body therefore keeps it open; command1 leaves
// through accept() instead.
void SettingsDialog::reject() {}

QRadioButton* SettingsDialog::add_option(OptionGroup g, int index, const QString& caption,
                                         QWidget* frame, const QRect& r) {
    auto* b = new QRadioButton(caption, frame);
    // Indexed by the value of the OptionGroup, so the order here must match the enum, as must the
    // size of options_. The names come out as "o_nin(3)", which control() can look up.
    static const char* names[] = {"o_nin", "o_sp", "o_hap", "o_hber", "o_hrur", "o_mood", "o_oto"};
    b->setObjectName(QString("%1(%2)").arg(names[static_cast<int>(g)]).arg(index));
    b->setGeometry(r);
    // clicked comes from the user and not from setChecked, so select_groups can set the buttons
    // without writing anything back into the settings.
    connect(b, &QRadioButton::clicked, this, [this, g, index] { option_click(settings_, g, index); });
    auto& group = options_[static_cast<int>(g)];
    // Options may be added in any order. The pairs on the second page add index 1 first, which
    // makes the group two long with a null in slot 0 until the next call fills it.
    if (static_cast<int>(group.size()) <= index) group.resize(index + 1);
    group[index] = b;
    return b;
}

// The index must be one that add_option was given for this group; it is not checked.
QRadioButton* SettingsDialog::option(OptionGroup g, int index) const {
    return options_[static_cast<int>(g)][index];
}

// Searches the pages and their boxes too; null when no control has that name.
QWidget* SettingsDialog::control(const QString& name) const { return findChild<QWidget*>(name); }

namespace {
// Radio buttons exclude one another among the children of one parent, so each option group needs a
// box of its own.
QGroupBox* frame(QWidget* page, const char* name, const char* caption, const QRect& r) {
    auto* f = new QGroupBox(QString::fromUtf8(caption), page);
    f->setObjectName(name);
    f->setGeometry(r);
    return f;
}
} // namespace

// The shape is made before the label so that the label lies on top of it.
void SettingsDialog::help_text(QWidget* page, const char* shape, const QRect& shape_r,
                               const char* label, const QString& caption, const QRect& label_r) {
    auto* s = new RoundShape(page);
    s->setObjectName(shape);
    s->setGeometry(shape_r);
    auto* l = new CaptionLabel(caption, page);
    l->setObjectName(label);
    l->setGeometry(label_r);
}

void SettingsDialog::build_page0(QWidget* page) {
    QGroupBox* f1 = frame(page, "Frame1", "参加人数", tw(360, 240, 2415, 2655));
    const char* nin[] = {"  ２人", "  ３人", "  ４人", "  ５人", "  ６人", "  ７人",
                         "  ８人", "  ９人", "１０人", "１１人", "１２人"};
    for (int k = 0; k < 11; ++k) {
        // Six options go in the left column and five in the right: k = 7 lands in the second row
        // there, at 360 + 360 * (7 - 6) = 720 twips.
        const QRect r = k < 6 ? tw(120, 360 + 360 * k, 855, 255) : tw(1200, 360 + 360 * (k - 6), 855, 255);
        add_option(OptionGroup::o_nin, k, QString::fromUtf8(nin[k]), f1, r);
    }
    QGroupBox* f7 = frame(page, "Frame7", "速度", tw(3240, 240, 1575, 2655));
    const char* sp[] = {"０ 早い", "１", "２", "３", "４", "５ 遅い"};
    for (int k = 0; k < 6; ++k)
        add_option(OptionGroup::o_sp, k, QString::fromUtf8(sp[k]), f7, tw(120, 480 + 360 * k, 855, 255));
    help_text(page, "Shape4", tw(360, 3000, 4455, 735), "Label4",
              "参加人数とファイヤードラゴンの移動速度を設定します", tw(480, 3240, 4215, 255));
}

void SettingsDialog::build_page1(QWidget* page) {
    QGroupBox* f2 = frame(page, "Frame2", "ハプニング", tw(240, 120, 1695, 2535));
    const char* hap[] = {"０ なし", "１ 少ない", "２", "３", "４", "５ 多い"};
    for (int k = 0; k < 6; ++k)
        add_option(OptionGroup::o_hap, k, QString::fromUtf8(hap[k]), f2, tw(240, 360 + 360 * k, 1215, 255));
    QGroupBox* f5 = frame(page, "Frame5", "ハプニングバー", tw(2520, 120, 2535, 1095));
    // The index is the value handed to option_click, not the place on the page: the upper option
    // is 1, the lower 0.
    add_option(OptionGroup::o_hber, 1, "表示", f5, tw(240, 360, 855, 255));
    add_option(OptionGroup::o_hber, 0, "非表示", f5, tw(240, 720, 855, 255));
    QGroupBox* f6 = frame(page, "Frame6", "ハプニングスロット", tw(2520, 1560, 2535, 1095));
    add_option(OptionGroup::o_hrur, 1, "表示", f6, tw(240, 360, 855, 255));
    add_option(OptionGroup::o_hrur, 0, "非表示", f6, tw(240, 720, 855, 255));
    help_text(page, "Shape3", tw(240, 2880, 4815, 615), "Label3",
              spaces(1) + "ハプニングに関する設定を行います。あなたの好みで設定してください。",
              tw(360, 3000, 4575, 375));
}

void SettingsDialog::build_page2(QWidget* page) {
    QGroupBox* f4 = frame(page, "Frame4", "モード", tw(240, 120, 2175, 1575));
    const char* mood[] = {"ドルメキ", "ラッキー抽選", "レースゲーム"};
    for (int k = 0; k < 3; ++k)
        add_option(OptionGroup::o_mood, k, QString::fromUtf8(mood[k]), f4, tw(240, 360 + 360 * k, 1815, 255));
    QGroupBox* f3 = frame(page, "Frame3", "効果音", tw(2760, 120, 2175, 1095));
    add_option(OptionGroup::o_oto, 1, "有り", f3, tw(240, 360, 855, 255));
    add_option(OptionGroup::o_oto, 0, "なし", f3, tw(240, 720, 855, 255));
    // The runs of blanks only have to be long enough to pass the right edge, as lines() drops the
    // rest. Too short a run would let the next sentence begin in the middle of a line.
    help_text(page, "Shape2", tw(360, 2040, 4575, 1575), "Label2",
              "各種抽選モードの選択と効果音の設定を行います。" + spaces(35) + " " +
                  "４種類のモードはそれぞれの場面で役立ちます。" + spaces(36) +
                  "効果音はキャラクターの動きを盛り上げてくれます。" + spaces(1) + "（ＰＣＭ音源）",
              tw(720, 2280, 4095, 1215));
}

void SettingsDialog::build_page3(QWidget* page) {
    text1_ = new QLineEdit(page);
    text1_->setObjectName("Text1");
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setFont(jp_font(kMincho, 14.25));
    text1_->setGeometry(tw(360, 360, 1935, 420));
    auto* reg = new QPushButton("登録", page);
    reg->setObjectName("tourok");
    reg->setGeometry(tw(360, 960, 1935, 375));
    connect(reg, &QPushButton::clicked, this, &SettingsDialog::tourok);
    auto* del = new QPushButton("削除", page);
    del->setObjectName("Command2");
    del->setGeometry(tw(360, 1440, 1935, 375));
    connect(del, &QPushButton::clicked, this, &SettingsDialog::command2);
    auto* list = new NameList(page);
    list->setObjectName("List1");
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setGeometry(tw(2760, 360, 1935, 3120));
    // The register is not told a row here; command2 reads the selected one from the list when it
    // needs it.
    list->on_click = [this] { register_.pick(); };
    list1_ = list;
    help_text(page, "Shape1", tw(240, 1920, 2175, 1575), "Label1",
              spaces(1) + "よく参加するプレイヤーの名前を３０人まで登録できます。" + spaces(26) +
                  "上のボックスに名前を記入し登録ボタンを押してください。",
              tw(360, 2040, 1935, 1335));
}

void SettingsDialog::select_groups() {
    for (OptionGroup g : kSelectOrder) {
        // The wanted index may lie outside the group: with 9 in a group of six no button matches,
        // and the one still checked is cleared below.
        const int want = option_for(settings_, g);
        for (int k = 0; k < option_count(g); ++k) {
            QRadioButton* b = option(g, k);
            if (k == want) {
                b->setChecked(true);
            } else if (b->isChecked()) {
                // A value outside the group leaves none of its options selected.
                b->setAutoExclusive(false);
                // An exclusive group refuses to uncheck its checked button, so the rule is lifted
                // for this one call and then put back.
                b->setChecked(false);
                b->setAutoExclusive(true);
            }
        }
    }
}

// The index runs from 0 to 3. The options of every page are set again while all pages are hidden,
// not just those of the page about to be shown.
void SettingsDialog::st_btn(int index) {
    for (QWidget* p : set_) p->hide();
    select_groups();
    set_[index]->show();
    if (index == 3) listing();
}

void SettingsDialog::listing() {
    list1_->clear();
    for (const std::u16string& item : register_.listing())
        list1_->addItem(QString::fromStdU16String(item));
    // Leaves no row current or selected, so a name has to be picked again after each listing.
    list1_->setCurrentRow(-1);
}

// Called only when the register reports a change. refill_boxes_ is called untested, so the
// constructor must be given a function that can be called.
void SettingsDialog::after_change() {
    listing();
    refill_boxes_();
}

// If the register turns the name down, the list and the main window's boxes stay as they are. The
// text stays in the edit either way.
void SettingsDialog::tourok() {
    if (register_.tourok(text1_->text().toStdU16String())) after_change();
}

void SettingsDialog::command2() {
    // With no row selected, -1 goes to the register, and its answer decides whether anything is
    // listed again.
    int selected = -1;
    for (int i = 0; i < list1_->count(); ++i)
        if (list1_->item(i)->isSelected()) {
            selected = i;
            break;
        }
    if (register_.remove(selected)) after_change();
}

void SettingsDialog::command1() {
    // Comes before the save, since settings_ is the game's own record and whatever is changed in
    // it here is then saved too. The names are not saved here; the register has its own callback
    // for that.
    close_settings(settings_);
    game_.save_settings();
    hide();
    accept();
}

} // namespace dm

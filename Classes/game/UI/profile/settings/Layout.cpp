/*
 * Builds the settings dialog and places its buttons for the situation: in or out of a game, with
 * or without the rating button, and by test group. The panel comes first because the rest is added
 * to it, then the rows and the bottom buttons, and their heights are set last. Handlers are
 * wrapped by unlessClosing, so taps during the closing animation do nothing. The two flags set at
 * the start of init, m_inGame and m_rateShown, steer title, links and placement.
 */
#include "analytics/TAData.h"
#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/UI_SettingDialog.h"

using namespace profile_ui;

namespace {

constexpr float kRowPitch = 92.96f;

std::string picture(std::string_view name) { return fmt::format("UI/setting/{}.png", name); }

// The height from which the placing methods measure downwards, cut to a whole unit: a panel 1000
// high gives 340.
float buttonsTop(const Node* panel) { return std::trunc(panel->height() * 0.34f); }

// The settings' captions sit a shade higher on the button's face than the kit's.
Button* settingsButton(const std::string& key, const std::string& face, float fontSize, Callback tapped,
                       Color color = white_color) {
    auto* button = captionedButton(key, face, fontSize, std::move(tapped), color);
    // Finds the caption by its child name, so captionedButton must go on using that name.
    button->getChildByName<Label>("caption")->setPositionY(button->height() * textInbuttonPty_B);
    return button;
}

}  // namespace

UI_SettingDialog::~UI_SettingDialog() {
    // Another dialog may have taken over sInstance by now, and its pointer must not be cleared.
    if (sInstance == this) sInstance = nullptr;
}

bool UI_SettingDialog::init(bool inGame, float) {
    // Both flags are needed before building starts: the title and the links depend on m_inGame,
    // the button placement on both.
    m_inGame = inGame;
    m_rateShown = QHUtilities::bDisplayRate();
    addModalBackdrop(this);
    // The texts are made once while building, so a language change closes the dialog instead of
    // relabelling it.
    observe("EVENT_CHANGE_LANGUAGE", [this] { close(); });
    observe("NOTIFICATION_CLOSEPAUSEDIALOG", [this] { refreshButton(); });
    TAData::SendEventButton(TaEventBtnType::Settings);

    addPanel();
    addSwitches();
    addRows();
    addBottomButtons();
    // Has to follow addBottomButtons, since it moves the buttons and links created there.
    QHUtilities::IsABTestV6_D() ? RefreshButtonPos_V6D() : RefreshButtonPos();
    if (QHUtilities::IsTestMode("GameTest")) addTestSwitch();
    QHUtilities::DoPopDialogAnim(this);
    // Without this, update would not run and holding the close button would have no effect.
    scheduleUpdate();
    return true;
}

void UI_SettingDialog::onEnter() {
    SaDialog::onEnter();
    refreshButton();
}

Callback UI_SettingDialog::unlessClosing(Handler handler) {
    // The flag is tested when the button is tapped, not when it is wired, so buttons made long
    // before closing are covered too.
    return [this, handler] {
        if (!m_closing) (this->*handler)();
    };
}

void UI_SettingDialog::addPanel() {
    // This test group gets a plainer panel, without the inner frame drawn below.
    const bool bare = QHUtilities::IsABTestV6_D();
    m_panel = add(makeDialogFrame({.picture = bare ? UI_RES_DIALOG_MID3 : UI_RES_DIALOG_MID}), {.z = 2});
    m_panel->add(makeTitle(m_inGame ? "setting_pausezi" : "setting_SETTING", m_panel->width() * 0.4f),
                 {.at = m_panel->point(0.5f, 0.96f)});
    if (!bare) {
        m_panel->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME, {670, 940}), {.at = m_panel->centre() - Vec2{0, 28}});
    }
    m_rows = m_panel->add(Sprite::create(picture("small_frame_hasShare")), {.at = m_panel->point(0.5f, 0.62f)});

    m_closeButton = m_panel->add(makeCloseButton(unlessClosing(&UI_SettingDialog::toCloseMenuItem)),
                                 {.at = m_panel->topRight() + UI_POS_CLOSE_MID_DIFF, .z = 5});
    // Starts the hold time that update adds to; a time already running is left alone. The ordinary
    // tap handler clears it.
    m_closeButton->onTouchDown([this] {
        if (!m_closing && !m_closeHoldTime) m_closeHoldTime = 0;
    });
}

void UI_SettingDialog::addRows() {
    // Listed from top to bottom. A null caption selects the plain go-to button instead of a
    // captioned one.
    const struct {
        const char *icon, *label, *caption;
        float labelWidth;
        Handler handler;
    } rows[] = {
        {"yuyan", "start_language", "set_button2", 200, &UI_SettingDialog::toSetLanguageMenuItem},
        {"ruhewan", "guide_title1_0", "set_button3", 200, &UI_SettingDialog::toGuideMenuItem},
        {"theme", "button_thems", nullptr, m_rows->width() * 0.6f, &UI_SettingDialog::toBagMenuItem},
        {"fenxiang", "set_share_btn", nullptr, m_rows->width() * 0.6f, &UI_SettingDialog::toShareMenuItem},
    };
    const float middle = m_rows->width() / 2;
    float y = m_rows->height() * 0.72f;
    for (const auto& row : rows) {
        m_rows->add(Sprite::create(picture("line_xu")), {.at = Vec2{middle, y + kRowPitch / 2}, .z = 2});
        m_rows->add(Sprite::create(picture(row.icon)), {.at = Vec2{middle - 263, y}, .z = 2});
        m_rows->add(leftLabel(row.label, 44, title_color_1, row.labelWidth), {.at = Vec2{106, y}, .z = 2});
        auto* button = row.caption ? settingsButton(row.caption, picture("anniu"), 36, {}, {255, 235, 194, 255})
                                   : Button::create(picture("btn_goto"));
        // Attached here for both sorts of button, which is why settingsButton above receives an
        // empty callback.
        button->onTap(unlessClosing(row.handler));
        m_rows->add(button, {.at = Vec2{middle + 205, y}, .z = 2, .name = row.icon});
        y -= kRowPitch;
    }
    // After four rows y has dropped by 4 * 92.96 = 371.84 from its start, which is where the
    // social buttons go.
    addSocialRow(y);
}

void UI_SettingDialog::addSocialRow(float y) {
    // Our own signs stand on the buttons, not the networks' marks, so each carries the network's name beneath it.
    const struct {
        Button* button;
        const char* network;
    } links[] = {
        {Button::create(picture("facebook"), unlessClosing(&UI_SettingDialog::toFaceBookMenuItem)), "Facebook"},
        {Button::create(picture("instagram"), unlessClosing(&UI_SettingDialog::toInstagramMenuItem)), "Instagram"},
        {Button::create(picture("youtube"), unlessClosing(&UI_SettingDialog::toYoutubeMenuItem)), "YouTube"},
        {Button::create(picture("tiktok"), unlessClosing(&UI_SettingDialog::toTikTokMenuItem)), "TikTok"},
    };
    float spare = m_rows->width();
    for (const auto& link : links) spare -= link.button->width();
    // Four buttons leave five equal gaps, counting both ends. In a row 600 wide with buttons of
    // 80, spare is 280 and the gap 56, so the first centres are at 96 and 232.
    const float gap = spare / (std::size(links) + 1);
    float x = 0;
    for (const auto& link : links) {
        x += gap;
        const Vec2 at{x + link.button->width() / 2, y};
        m_rows->add(link.button, {.at = at, .z = 2});
        // The name may be wider than its button but takes only 0.8 of a gap: with a button of 80
        // and a gap of 56 that is 124.8, less than the 136 between centres, so neighbouring names
        // do not touch.
        m_rows->add(UIResMgr::creatStringLabel(link.network, 22, link.button->width() + gap * 0.8f, title_color_1),
                    {.at = at - Vec2{0, link.button->height() / 2 + 14}, .z = 2});
        x += link.button->width();
    }
}

void UI_SettingDialog::addBottomButtons() {
    // A common starting point. The rating and replay buttons keep its x and get their heights
    // later; the feedback icon used outside the V6_D group stays here.
    const Vec2 foot = m_panel->point(0.5f, 0.06f);
    const auto addButton = [&](const char* key, const char* face, Handler handler) {
        return m_panel->add(settingsButton(key, face, 44, unlessClosing(handler)), {.at = foot, .z = 2});
    };
    m_rateButton = addButton("button_rateus", UI_SETTING_BUTTON_HUANG, &UI_SettingDialog::toRateMenuItem);
    m_replayButton = addButton("button_replay", UI_SETTING_BUTTON_GREEN, &UI_SettingDialog::toReplayMenuItem);
    m_feedbackButton =
        QHUtilities::IsABTestV6_D()
            ? addButton("set_feedback", UI_SETTING_BUTTON_HUANG, &UI_SettingDialog::toMailMenuItem)
            : m_panel->add(Button::create(picture("iconlianxi"), unlessClosing(&UI_SettingDialog::toMailMenuItem)),
                           {.at = foot, .z = 2});

    auto* statistics = Button::create(picture("iconpaihang"), unlessClosing(&UI_SettingDialog::toCalendarMenuItem));
    m_panel->add(statistics, {.at = foot + Vec2{160, 0}, .z = 2})->setVisible(false);

    m_privacy = addLink("button_privacy", &UI_SettingDialog::toPravicyMenuItem);
    m_terms = addLink("button_terms", &UI_SettingDialog::toServiceBtnItem);
}

Node* UI_SettingDialog::addLink(const std::string& key, Handler handler) {
    auto* label = UIResMgr::creatFontLabel(key, 36, 0, kLightBrown, {}, Shadow{shadow_color, {0, -1}});
    label->setUnderline(true);
    // The centre gives the link its x; placeButtons sets the height afterwards.
    auto* link =
        m_panel->add(MenuNoScaleItem::create(label, unlessClosing(handler)), {.at = m_panel->centre(), .z = 2});
    QHUtils::ScaleLabel(link, m_panel->width() * 0.85f);
    // During a game the links are hidden, which leaves their space to the replay and rating
    // buttons.
    link->setVisible(!m_inGame);
    return link;
}

void UI_SettingDialog::addTestSwitch() {
    const auto flip = [] {
        // The flag is flipped before going to the game, so the game that opens finds the new
        // value.
        player().setGameTestFlag(!player().getGameTestFlag());
        QHUtilities::GoToGame();
    };
    m_panel->add(makeButton("TestSwitch", flip, {.picture = UI_BUTTON_BLUE_SMALL}),
                 {.at = m_panel->point(0.16f, 0.96f), .z = 2, .scale = 0.6f});
}

void UI_SettingDialog::RefreshButtonPos() {
    const float top = buttonsTop(m_panel);
    // Without a rating button the replay button sits in the middle of the freed space and the
    // links move up.
    if (!m_rateShown) return placeButtons(top - 50 - m_replayButton->height() / 2, std::nullopt, 0.28f, 0.19f);
    // With a panel 1000 high and a game running, replay lies at 340 - 62 = 278 and rating at 340 -
    // 190 = 150. Outside a game replay is hidden, so rating moves up to the top of the area.
    placeButtons(top - 62, m_inGame ? top - 190 : top - 20 - m_rateButton->height() / 2, 0.175f, 0.125f);
}

void UI_SettingDialog::RefreshButtonPos_V6D() {
    const float top = buttonsTop(m_panel);
    placeButtons(top - 80, std::nullopt, 0.17f, 0.1f);
    // Feedback takes the place of the rating button, which this layout hides. The hidden button's
    // height still serves as the measure, as both use the same face.
    m_feedbackButton->setPositionY(m_inGame ? top - 215 : top - 20 - m_rateButton->height() / 2);
}

// An empty rateY hides the rating button and leaves its position alone. The shares are fractions
// of the panel's height, cut to whole units.
void UI_SettingDialog::placeButtons(float replayY, std::optional<float> rateY, float privacyShare, float termsShare) {
    m_replayButton->setVisible(m_inGame);
    m_replayButton->setPositionY(replayY);
    m_rateButton->setVisible(rateY.has_value());
    if (rateY) m_rateButton->setPositionY(*rateY);
    m_privacy->setPositionY(std::trunc(m_panel->height() * privacyShare));
    m_terms->setPositionY(std::trunc(m_panel->height() * termsShare));
}

// Specimen sheets of the kit that screens are built from.
#include "common/Kit.h"

#include "common/QHKeyPadScence.h"
#include "common/TabView.h"
#include "common/ZBLabelFormated.h"
#include "tools/drive/Screens.h"

namespace {

// The scene is handed to drive::show before it is returned, so callers fill a scene that has
// already been passed on for display.
Scene* themedScene() {
    auto* scene = Scene::create();
    auto* background = scene->add(QHBgLayer::layerWithFile(QHUtilities::getCurBgPath()));
    // A change of theme refreshes the same background node instead of replacing it. The lambda
    // holds a plain pointer, so the background must stay in the scene for as long as the scene
    // listens.
    scene->observe("NOTICE_UPDATE_GAME_THEME", [background] { QHUtilities::RefreshBg(background); });
    drive::show(scene);
    return scene;
}

// Returns the frame and not the scene, so the rows that callers add are measured within its 730 by
// 1290 area.
Node* sheet(const std::string& title) {
    return themedScene()->add(makeDialogFrame({.picture = UI_RES_DIALOG_MID, .size = {730, 1290}, .title = title}));
}

// Spreads nodes evenly across their parent.
void addRow(Node* parent, float y, const std::vector<Node*>& nodes) {
    // Leaves 35 free at either side and gives each node an equal share of the rest, with the node
    // at the middle of its share. On a 730 wide sheet two nodes get 330 each and stand at x 200
    // and 530.
    const float pitch = (parent->width() - 70) / static_cast<float>(nodes.size());
    float x = 35 + pitch / 2;
    // The exchange yields the current x for this node and moves x on by one pitch for the next.
    for (Node* node : nodes) parent->add(node, {.at = Vec2{std::exchange(x, x + pitch), y}});
}

void openDialog() {
    auto* dialog = ModalDialog::create({.size = {0, 760}, .title = "Well Done!"});
    // Positions below are fractions of the frame or the panel, so they follow if either changes
    // size; only the button keeps a fixed height. The light and the star box share one point, and
    // the light is added first.
    Node* frame = dialog->frame();
    auto* panel = frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_0), {.at = frame->point(0.5f, 0.55f)});
    panel->add(UIResMgr::createFXLight(), {.at = panel->point(0.5f, 0.6f), .scale = 0.6f});
    panel->add(UI_Creator::createNewStarBoxSpine(1), {.at = panel->point(0.5f, 0.6f)});
    panel->add(UIResMgr::creatLabel("+180", 60, dialog_text_color), {.at = panel->point(0.5f, 0.15f)});
    // The button closes the dialog through a captured pointer, which works because the button sits
    // inside that dialog's own frame.
    frame->add(makeButton("button_ok", [dialog] { dialog->close(); }), {.at = Vec2{frame->width() / 2, 125}});
    dialog->popOpen();
    drive::show(dialog);
}

void openLabels() {
    constexpr Outline kOutline{outline_brown_color, 3};
    constexpr Shadow kShadow{shadow_color, {0, -4}};
    const std::vector<Node*> labels = {
        UIResMgr::creatLabel("A plain label", 44, dialog_text_color),
        UIResMgr::creatLabel("A long caption that shrinks until it fits into its box", 44, dialog_text_color, 600),
        UIResMgr::creatTTFLabel("Outline and shadow", 50, white_color, 600, 70, true, kOutline, kShadow),
        UIResMgr::creatFontLabel("Centred lines that wrap at their width", 38, 420, green_color_1),
        UIResMgr::createFontGradientLabel("Gradient", 70, 0, title_color, {255, 150, 20}, kOutline, kShadow),
        RichLabel::createFontLabel("Tap <color=#DA2F01>two tiles</color> that match", 42, 600, dialog_text_color),
        UIResMgr::creatSystemLabel("日本語 한국어 العربية ภาษาไทย", 40, languageCellTitleTextColor),
        ZBLabelFormated::create("12640", 60, {400, 80}, yellow_color, kOutline),
    };
    Node* page = sheet("Labels");
    // The height drops by 135 before each use, so the first label stands at 1105 and the eighth at
    // 160. A ninth would land at 25, at the very edge of the sheet.
    float y = 1240;
    for (Node* label : labels) addRow(page, y -= 135, {label});
}

void openDigits() {
    using P = Presentation;
    // The rows below take these in pairs, so the number of entries must stay even: an odd last one
    // would be given its text but never added to the scene.
    const std::pair<P::DigitLabel*, const char*> fonts[] = {
        {P::font_combo_Yellow(), "Cx12"},
        {P::font_white_L(), "+1.5K:x-MB"},
        {P::font_fly_score(), "+2460"},
        {P::font_gk_number(), "01234"},
        {P::font_coins_number(), "56789"},
        {P::font_promotion_gens_number(), "+1200"},
        {P::font_promotion_time_number(), "$1.9:5"},
        {P::font_promotion_num_number(), "$4.99"},
        {P::font_combo_num_number(), "3478"},
        {P::font_game_gems_number(), "12800"},
        {P::font_iap_number(), "$9.99"},
        {P::toolReward_number(), "+3x5"},
        {P::font_win_number(), "+180"},
        {P::font_big_white_number(), "+6x7"},
        {P::font_finish_Lwhite_number(), "2+2=4"},
        {P::button_green_number(), "x2-50%"},
        {UIResMgr::creatLightGreenFontLabel(), "+30%"},
        {UIResMgr::creatWhiteMBoldFontLabel(), "1+8=9"},
    };
    for (const auto& [label, text] : fonts) {
        label->setText(text);
        // Scaling has to follow setText, since the text decides how large the label is.
        QHUtilities::ScaleNodeHV(label, 330, 120);
    }
    Scene* scene = themedScene();
    QHUtilities::AddSemiBlackBg(scene, false, 140);
    // Eighteen fonts make nine rows of two, from 1230 for row 0 down to 110 for row 8.
    for (int row = 0; row < std::ssize(fonts) / 2; ++row) {
        addRow(scene, 1230 - 140 * row, {fonts[2 * row].first, fonts[2 * row + 1].first});
    }
}

Node* iconList() {
    auto* list = ObtuseScrollView::create({600, 130}, ScrollView::Direction::Horizontal);
    list->setAnchor(anchor::kCentre);
    // The content is 8 cells of 130, or 1040 wide, in a window of 600, which leaves 440 to scroll.
    // The 8 is the same count as in the loop below, and the two must change together.
    list->setInnerSize({8 * 130, 130});
    list->setObtuseOffsetX(30);
    for (int prop = 0; prop < 8; ++prop) {
        auto* icon = QHLockCtlButton::createLockItem(QHUtilities::getToolResouseStr(prop));
        // Cell centres start at 65 and lie 130 apart, so the last is at 975. Icons are fitted to
        // 110, which keeps a gap of 20 between neighbours.
        QHUtilities::ScaleNodeHV(list->getContainer()->add(icon, {.at = Vec2{65 + 130 * prop, 65}}), 110, 110);
    }
    return list;
}

void openWidgets() {
    Node* page = sheet("Widgets");
    auto* ranked = UIResMgr::createHeadSculpture(1, kHeadSignExtra, 3, kHeadFrameEvent, 0);
    QHUtilities::addFrameRankSp(ranked, 2);
    auto* mirrored = Sprite::create("UI/head/sign/0/1.png");
    mirrored->setScale(0.6f);
    QHUtilities::ShowReflection(mirrored, -4);
    auto* link = UIResMgr::creatLabel("A text link", 34, normalFont_color_B3);
    link->setUnderline(true);

    // Both buttons get an empty handler, as they are here only for their looks. The rows run down
    // the sheet from 1110 to 190, with uneven steps that leave room for the taller animations.
    addRow(page, 1110,
           {makeButton("Play", {}, {.picture = UI_BUTTON_GREEN_SHORT}),
            makeButton("A long caption shrinks", {}, {.picture = UI_BUTTON_YELLOW})});
    addRow(page, 950,
           {UIResMgr::createHeadSculpture(1, kHeadSignBasic, 0, kHeadFrameBasic, 0), ranked,
            UIResMgr::createBadge(41, 0.7f), mirrored});
    addRow(page, 710,
           {UI_Creator::createCoinSpine(1), UIResMgr::createCoinSpine(1, false), UI_Creator::createVideoSpine(1),
            UI_Creator::createNewStarBoxSpine(0.45f)});
    addRow(
        page, 510,
        {UI_Creator::createCountBoxSpine(), UI_Creator::createDialSpine(0.6f), UI_Creator::createGardenDogSpine(0.6f)});
    addRow(page, 330, {iconList()});
    // The underlined label becomes pressable only by being wrapped in a menu item, which again has
    // an empty handler.
    addRow(page, 190, {MenuNoScaleItem::create(link, {})});
    // On the 730 wide sheet the link's centre is at x 365, so the finger stands 90 to its right
    // and 10 below.
    QHUtilities::addfingerTip(page, {page->width() / 2 + 90, 180}, 1);
}

void openFlights() {
    Node* scene = themedScene();
    // The coin picture stands in for the game's coin counter, and its position is the point at
    // which the flying gems arrive.
    const Vec2 counter = scene->add(Sprite::create(kCoinPicture), {.at = winSize().point(0.85f, 0.94f)})->getPosition();
    // The flights are wrapped in an action, so they begin when the scene runs it and not while
    // this function is still building. The target is captured by value because the local is gone
    // by then.
    scene->run(call([counter] {
        QHUtilities::flyGemsToTop({.amount = 180, .from = {375, 560}, .to = counter});
        QHUtilities::flyProps({180, 330}, {560, 120}, 3);
        QHUtilities::showCommonTips("Your reward is on its way", nullptr, 2);
    }));
}

// Shows the tab view with this layer as its data source: the view calls back for the number of
// pages, their size, the tab bar and each page. The data source is a private base, so the
// conversion from this works only inside the class, which is why init() creates the view.
class TabSheet : public Layer, TabViewDataSource {
public:
    bool init() {
        m_view = add(CustomTabView::create(this, 0, width()));
        return true;
    }

private:
    // This list sets the number of pages, the captions of the tabs and the titles of the pages, so
    // a new name adds a whole tab. Its order is the page index.
    static constexpr const char* kNames[] = {"Home", "Daily", "Cards"};

    int numberOfPageInTabView(TabView*) override { return std::ssize(kNames); }
    Size pageSizeForTab(TabView*) override { return getContentSize(); }

    TabNode* createTabNode(TabView*) override {
        auto* bar = TabNode::create();
        bar->setContentSize(getContentSize());
        std::vector<Node*> tabs;
        for (int i = 0; i < std::ssize(kNames); ++i) {
            // The handler captures this and reads m_view only when pressed. The view may ask for
            // its bar while create() is still running, when m_view is still null.
            tabs.push_back(makeButton(kNames[i], [this, i] { m_view->chooseTabNewEffect(i, 0.3f); },
                                      {.picture = UI_BUTTON_YELLOW, .size = {215, 0}}));
        }
        addRow(bar, 90, tabs);
        return bar;
    }

    PageNode* createPageNode(TabView*, int index, Size) override {
        auto* page = make<CustomPageNode>();
        auto* frame = page->add(makeDialogFrame({.title = fmt::format("{} page", kNames[index])}));
        // The page index also picks the picture and the frame, so that each page can be told from
        // the others.
        frame->add(UIResMgr::createHeadSculpture(2, kHeadSignBasic, index, kHeadFrameBasic, index),
                   {.at = frame->centre()});
        return page;
    }

    CustomTabView* m_view = nullptr;
};

// Each theme's background, in a quarter of the screen.
void openThemes() {
    auto* scene = Scene::create();
    for (const int theme : {kThemeBlue, kThemeRed, kThemePlain, kThemeGreen}) {
        // The theme must be set first, because getCurBgPath answers for the current one. The
        // setting is global and outlasts the loop, which ends on kThemeGreen.
        QHUtilities::setGameThemeType(theme);
        // Odd themes go right and even ones left; those from 2 up go to the lower half. The values
        // are offsets from the usual place of a full-size background, so theme 3 moves a quarter
        // of the screen right and a quarter down.
        const Vec2 quarter = winSize().point(theme % 2 ? 0.25f : -0.25f, theme / 2 ? -0.25f : 0.25f);
        scene->add(QHBgLayer::layerWithFile(QHUtilities::getCurBgPath()), {.at = quarter, .scale = 0.5f});
    }
    drive::show(scene);
}

// Every particle effect of the package at half size, each starting again once it has played out.
void openParticles() {
    Scene* scene = themedScene();
    QHUtilities::AddSemiBlackBg(scene, false, 170);
    // The index runs on across the three folders, so their effects share one grid without a break.
    int index = 0;
    for (const std::string folder : {"particles/", "particles/v14/", "particles/v15/"}) {
        for (const std::string& name : Files::list(folder)) {
            // Other files in the folders are passed over before the index is raised, so they leave
            // no empty cell.
            if (!name.ends_with(".plist")) continue;
            // Three columns, filled row by row, using the whole-number part of index / 3 as the
            // row. Index 4 is column 1 of row 1, at half the width and 0.72 of the height.
            const Vec2 at = winSize().point((index % 3 + 0.5f) / 3, 0.9f - 0.18f * (index / 3));
            ++index;
            auto* effect = scene->add(QHUtilities::createParticle(folder + name), {.at = at, .scale = 0.5f});
            // Every half second the effect is checked, and it restarts only when no particle is
            // left, so a running effect is never cut short. The timer belongs to the effect that
            // its lambda points to.
            effect->timers().every("again", 0.5f, [effect] {
                if (effect->getParticleCount() == 0) effect->restart();
            });
            scene->add(UIResMgr::creatStringLabel(name, 20, 0, kWhite), {.at = at - Vec2{0, 100}});
        }
    }
}

const drive::Screens kScreens = {
    {"QHBgLayer", [] { themedScene(); }},
    {"ModalDialog", openDialog},
    {"KitLabels", openLabels},
    {"KitDigits", openDigits},
    {"KitWidgets", openWidgets},
    {"KitFlights", openFlights},
    {"KitParticles", openParticles},
    {"KitThemes", openThemes},
    {"QHKeyPadScence", [] { themedScene()->add(QHKeyPadScence::create()); }},
    {"CustomTabView", [] { themedScene()->add(make<TabSheet>()); }},
};

}  // namespace

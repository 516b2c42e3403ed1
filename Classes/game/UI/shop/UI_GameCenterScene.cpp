/*
 * Shows the list of other games on a page that slides in from the right, and a dialog for a single
 * game. Both use the same card, which reports the game as shown when it is made and as clicked
 * when its button is pressed. The list is a copy of what QHUtilities holds, so the page builds it
 * again when loading finishes. A gift, if asked for, is paid once the page has arrived.
 */
#include "game/UI/shop/UI_GameCenterScene.h"

#include "commerce/QrxMgr.h"
#include "common/CoinCounter.h"
#include "common/Kit.h"
#include "data/Coins.h"

namespace {

constexpr int kGiftCoins = 20;
constexpr float kMoveSeconds = 0.3f, kTopBarHeight = 160;
constexpr Size kRowSize{660, 220};

// Making the card counts as showing the game.
Node* makeGameCard(const plinvo::AppMoreItem& game) {
    QrxMgr::onMoreItemDidShow(game);
    auto* card = Sprite::create("UI/FaceShop/materialTiao.png");
    // Every icon is forced to 140 by 140, whatever the size of its file.
    card->add(Sprite::create(game.getLocalImagePath()), {.at = Vec2{98, 102}})->setContentSize({140, 140});
    const auto addLine = [card](const std::string& text, float size, Size box, Vec2 at) {
        // Titles and descriptions come from the game's data in any length, so the text shrinks to
        // stay inside its box.
        card->add(UIResMgr::creatSystemLabel(text, size, title_color_1), {.at = at, .anchor = anchor::kLeft})
            ->setBox({.size = box, .verticalAlign = VerticalAlign::Centre, .shrink = true});
    };
    addLine(game.getTitle(), 36, {370, 50}, {190, 148});
    addLine(game.getDescription(), 24, {190, 90}, {190, 76});
    // The handler takes its own copy of the game, because the button outlives the reference passed
    // in.
    auto* play = QHLockCtlButton::createLockItem("UI/FaceShop/anniu.png", [game] {
        playButtonSound();
        QrxMgr::onMoreItemDidClick(game);
    });
    addCaption(card->add(play, {.at = Vec2{476, 70}}), "button_play", {.fontSize = 34});
    return card;
}

}  // namespace

Node* UI_Creator::createGameCenterScene(bool gift) { return UI_GameCenterScene::create(gift); }

UI_GameCenterScene::~UI_GameCenterScene() {
    // Leaves the pointer alone if a newer page has already taken it.
    if (instance == this) instance = nullptr;
}

bool UI_GameCenterScene::init(bool gift) {
    instance = this;
    addModalBackdrop(this, 0);
    add(Sprite::create("UI/iapnewshop/shopBg.png"), {.at = centre()})->setContentSize(getContentSize());
    addTopBar();
    showItems();
    observe("EVENT_MORE_LOADFINISH", [this] { showItems(); });

    // Starts one screen width to the right. The gift waits for the end of the slide, as its coins
    // fly to the counter's icon, which moves with the page until then.
    setPositionX(width());
    run(sequence(moveTo(kMoveSeconds, {0, 0}), call([this, gift] {
                     if (gift) payGift();
                 })));
    return true;
}

void UI_GameCenterScene::addTopBar() {
    auto* bar =
        add(Sprite::create("UI/iapnewshop/titleBg.png"), {.at = point(0.5f, 1), .z = 2, .anchor = anchor::kTop});
    const float middle = bar->width() / 2;
    bar->add(UIResMgr::creatLabel("More", 50, title_color_1, 190), {.at = Vec2{middle, 40}});
    auto* counter = bar->add(Sprite::create("UI/iapnewshop/jinbi_topdi.png"), {.at = Vec2{middle - 208, 38}});
    m_coinIcon = counter->add(Sprite::create(kCoinPicture), {.at = counter->point(0.1f, 0.5f)});
    auto* balance = counter->add(coin_counter::makeLabel(), {.at = counter->point(0.62f, 0.5f), .name = "coins"});
    // The notification tells only of changes, so the first balance has to be shown by hand.
    coin_counter::showBalance(balance);
    observe("NOTIFICATION_COINS_NUM_CHANGE", [balance] { coin_counter::showBalance(balance); });
    add(makeCloseButton([this] { moveOut(); }), {.at = topRight() - Vec2{50, 110}, .z = 3});
}

void UI_GameCenterScene::showItems() {
    // Runs at opening, when there is no list yet, and again after each finished load.
    if (m_list) m_list->removeFromParent();
    // Both the row count and the cells work from this one copy, so an index stays valid even if
    // the games change before the next call.
    const auto games = QHUtilities::getInstance()->getMore();
    const auto cellAt = [games](TableView&, int row) {
        // A new cell is made on each request and none is reused, so a row that the table asks for
        // again reports its game as shown again.
        auto* cell = TableCell::create();
        cell->add(makeGameCard(games[row]), {.at = kRowSize.centre()});
        return cell;
    };
    // Fills the screen from the bottom up to the 160 of the top bar, and lies beneath the bar in
    // z.
    m_list = add(TableView::create({kRowSize.width, height() - kTopBarHeight},
                                   {.rowCount = [count = static_cast<int>(games.size())] { return count; },
                                    .rowSize = [](int) { return kRowSize; },
                                    .cellAt = cellAt}),
                 {.at = point(0.5f, 0), .z = 1, .anchor = anchor::kBottom});
}

void UI_GameCenterScene::payGift() {
    payCoins(kGiftCoins, coins_for::kOther);
    // The target is worked out only now, with the page at rest.
    QHUtilities::flyGemsToTop({.amount = kGiftCoins, .from = winCentre(), .to = getCoinIconPos()});
}

void UI_GameCenterScene::moveOut() {
    playCloseSound();
    // The mask lasts exactly as long as the slide. The page removes itself only after the move,
    // and its destructor then clears `instance`.
    QHUtilities::showTransparentMask(kMoveSeconds);
    run(sequence(moveTo(kMoveSeconds, {width(), 0}), removeSelf()));
}

bool UI_MoreGameDialog::init(const plinvo::AppMoreItem& game) {
    // The frame is used right after this, so a failed base has to stop here.
    if (!ModalDialog::init({.size = {0, 720}, .title = "More"})) return false;
    frame()
        ->add(Sprite::create(game.getLocalImagePath()), {.at = frame()->point(0.5f, 0.62f)})
        ->setContentSize({280, 280});
    // Making the card also reports this game as shown, so no separate call is needed.
    frame()->add(makeGameCard(game), {.at = frame()->point(0.5f, 0.23f)});
    popOpen();
    return true;
}

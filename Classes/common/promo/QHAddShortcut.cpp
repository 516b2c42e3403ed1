#include "common/promo/QHAddShortcut.h"

#include "common/QHPopLayer.h"
#include "common/promo/Promotion.h"
#include "platform/ZPSpread.h"

namespace {

constexpr Saved<bool> kHasShortcut{"UDK_HAS_PORTAL_SHORTCUT"};
constexpr Saved<int> kResumeCount{"UDK_RESUME_APP_NUM"};
constexpr std::string_view kShortcutAdded = "NOTIFICATION_HIDE_ADD_SHORTCURT_MENU";

}  // namespace

Scene* QHAddShortcutLayer::scene() {
    auto* scene = Scene::create();
    scene->add(create());
    return scene;
}

bool QHAddShortcutLayer::init() {
    add(ColorLayer::create(kTransparent))->run(fadeTo(0.2f, 150));
    add(QHUI::QHPopLayer::createBlocker());
    auto* dialog = add(Sprite::create("shortcut/ui_tkt.png"), {.at = centre(), .scale = 0});
    dialog->run(scaleTo(0.2f, 1));
    dialog->add(MenuItem::create("shortcut/ui_gb.png", "shortcut/ui_gb.png", [this] { menuCloseCallback(); }),
                {.at = dialog->centre() + Vec2{236, 268}});
    dialog->add(MenuItem::create("shortcut/ui_btn_1.png", "shortcut/ui_btn_2.png", [this] { menuDoneCallback(); }),
                {.at = dialog->centre() + Vec2{0, -165}});
    return true;
}

void QHAddShortcutLayer::menuCloseCallback() {
    promo::playClick();
    if (m_delegate) m_delegate->onRemoveDialog();
}

void QHAddShortcutLayer::menuDoneCallback() {
    ZPSpread::addToScreen();
    Notifications::post(kShortcutAdded);
    QHAddShortcut::turnoffShortcut();
    menuCloseCallback();
}

QHAddShortcut* QHAddShortcut::getInstance() {
    static QHAddShortcut instance;
    return &instance;
}

void QHAddShortcut::showDialog(bool force) {
    if (m_container || hasShortcut()) return;
    if (kResumeCount.add(1) % 5 == 0 || force) m_timers.once("show", 0, [this] { _showDialog(); });
}

void QHAddShortcut::_showDialog() {
    if ((m_container = promo::addOverlay())) m_container->add(QHAddShortcutLayer::create())->setDelegate(this);
}

bool QHAddShortcut::hasShortcut() { return kHasShortcut.get(); }

void QHAddShortcut::turnoffShortcut() { kHasShortcut.set(true); }

void QHAddShortcut::onRemoveDialog() {
    if (Node* container = std::exchange(m_container, nullptr)) container->removeFromParent();
}

bool QHAddShortcutSprite::init() {
    const std::string picture = "shortcut/add_2_screen.png";
    m_button = add(MenuItem::create(picture, picture, [this] { openAddShortcutDiglog(); }), {.scale = 0});
    m_button->run(sequence(delay(0.5f), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)));
    m_button->run(forever(sequence(delay(2), promo::throb())));
    m_button->setVisible(!QHAddShortcut::hasShortcut());
    observe(kShortcutAdded, [this] { hideAddShortcutMenu(); });
    return true;
}

void QHAddShortcutSprite::openAddShortcutDiglog() {
    promo::playClick();
    QHAddShortcut::getInstance()->showDialog(true);
}

void QHAddShortcutSprite::hideAddShortcutMenu() {
    m_button->stopAllActions();
    m_button->run(scaleTo(0.3f, 0));
}

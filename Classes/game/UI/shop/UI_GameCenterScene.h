// Our other games: the whole list, and a pop-up for one of them. No screen of this version opens either.
#pragma once

#include "common/ModalDialog.h"

class UI_GameCenterScene : public Layer {
public:
    static inline UI_GameCenterScene* instance = nullptr;

    // With `gift`, the visit is paid in coins once the list has moved in.
    static UI_GameCenterScene* create(bool gift) { return make<UI_GameCenterScene>(gift); }
    ~UI_GameCenterScene() override;
    bool init(bool gift);

    // In the world.
    Vec2 getCoinIconPos() const { return m_coinIcon->worldPosition(); }

private:
    void addTopBar();
    void showItems();
    void payGift();
    void moveOut();

    Node *m_coinIcon = nullptr, *m_list = nullptr;
};

class UI_MoreGameDialog : public ModalDialog {
public:
    static UI_MoreGameDialog* create(const plinvo::AppMoreItem& game) { return make<UI_MoreGameDialog>(game); }
    bool init(const plinvo::AppMoreItem& game);
};

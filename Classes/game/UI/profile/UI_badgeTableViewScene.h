// The gallery of level badges, with level 1 at the bottom. Those beyond the player's level are only shadows.
#pragma once

#include "common/SaDialog.h"

class UI_badgeTableViewCell : public TableCell {
public:
    static UI_badgeTableViewCell* create() { return make<UI_badgeTableViewCell>(); }
    bool init();
    void SetData(int row);

private:
    Label* m_label = nullptr;
    Sprite *m_ground = nullptr, *m_light = nullptr, *m_shadow = nullptr, *m_lock = nullptr;
};

class UI_badgeTableViewScene : public SaDialog {
public:
    static inline UI_badgeTableViewScene* instance = nullptr;

    static UI_badgeTableViewScene* create() { return make<UI_badgeTableViewScene>(); }
    UI_badgeTableViewScene() { instance = this; }
    ~UI_badgeTableViewScene() override;
    bool init();

    void ScrollToRow(int row);
    // Slides the list away, and answers how long that takes.
    float DoMoveOutAnim();
    void toAddGemsMenuItem();

protected:
    void onEnter() override;

private:
    void initTopUI();
    void toBcakMenuItem();

    Node* m_listArea = nullptr;
    Button* m_closeButton = nullptr;
    TableView* m_table = nullptr;
};

// The player's card, with name, level and experience, over the list of avatars to wear or buy. Bodies are in avatar/.
#pragma once

#include "game/UI/profile/HeadCells.h"
#include "game/UI/profile/ProfileParts.h"

class UI_HeadSculptureDialog : public profile_ui::QuietDialog {
public:
    static inline UI_HeadSculptureDialog* instance = nullptr;

    static UI_HeadSculptureDialog* create() { return make<UI_HeadSculptureDialog>(); }
    UI_HeadSculptureDialog() { instance = this; }
    ~UI_HeadSculptureDialog() override;
    bool init();

    // Wears the item, or shows what unlocks it.
    void choose(const HeadItem& item);

private:
    // Card.cpp
    void initBg();
    void initTopUI();
    void toGuideMenuItem(Node* helpButton);
    void toCloseMenuItem() override;
    void ExitFinishCall() override;
    void recreateDialog();

    // List.cpp
    void initInfoData();
    void initMenue();
    void toSignMenuItem() { switchTab(HeadKind::Sign); }
    void toFrameMenuItem() { switchTab(HeadKind::Frame); }
    void switchTab(HeadKind kind);
    void refreshTabs();
    void loadScrollView();
    void createTableView();
    void scrollToEquipped();
    void updateCellAtIndex(int row);
    void refreshState(const HeadItem& focused);

    // Purchase.cpp
    void showConditionUI(const HeadItem& item);
    void hideConditionUI();
    void addPrice(const HeadItem& item);
    void onNoticeRefreshcoins();
    void toBuyMenuItem(const HeadItem& item);
    void toAddGemsMenuItem();

    // What the dialog keeps for the avatars, and again for the frames.
    struct Shelf {
        HeadItem equipped, focused;
        Sprite* onCard = nullptr;
        MenuItem* tab = nullptr;
        Label* tabLabel = nullptr;
    };
    Shelf& shelf(HeadKind kind) { return m_shelves[static_cast<size_t>(kind)]; }

    std::array<Shelf, 2> m_shelves;
    HeadKind m_tab = HeadKind::Sign;
    int m_count = 0, m_rowCount = 0;
    Size m_cellSize;

    Sprite *m_inner = nullptr, *m_frameDot = nullptr, *m_scrollGround = nullptr;
    TableView* m_table = nullptr;
    WeakRef<Node> m_conditionBar;
    WeakRef<Label> m_balance;
};

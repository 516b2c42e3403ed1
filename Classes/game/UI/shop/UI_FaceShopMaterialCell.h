// A row of the shop with one tile skin.
#pragma once

#include "game/UI/shop/FaceShopCell.h"

// The base class works with slots, but the tiles and the title are held once for the whole cell.
// That holds only while init() adds a single slot.
class UI_FaceShopMaterialCell : public FaceShopCell {
public:
    static UI_FaceShopMaterialCell* create() { return make<UI_FaceShopMaterialCell>(); }
    bool init();

    void unlockMaterialSuccess(int id, int cost, Vec2 start);
    void selectCurUnlockMaterial() { selectUnlocked(); }

private:
    const FaceShopItems& items() const override { return gMaterialInfoConf; }
    int idAt(int position) const override;
    int currentId() const override;
    bool isUnlocked(int id) const override;
    void paint(Slot& slot, int id, const FaceShopItem& item) override;
    void choose(int id) override;
    void unlock(int id, int cost, Vec2 start) override { unlockMaterialSuccess(id, cost, start); }
    int videoRequest() const override { return AdRequest::TileSkinVideo; }

    // Made once in init(); paint() replaces its children, so keep no pointer to a tile.
    Node* m_tiles = nullptr;
    Label* m_title = nullptr;
};

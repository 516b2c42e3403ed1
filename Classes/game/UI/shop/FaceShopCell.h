// A row of the shop of themes and tile skins: it shows, chooses and unlocks its items.
#pragma once

#include "Prelude.h"
#include "commerce/RewardedAd.h"
#include "game/UI/shop/FaceShopGoods.h"

class UI_FaceShopScene;

class FaceShopCell : public TableCell {
public:
    void SetData(int row);

protected:
    static UI_FaceShopScene& shop();

    struct Slot {
        Node *background, *selection, *checkMark, *coin, *video;
        Button *face, *buyButton;
        Label* price;
        int id = -1;
    };

    // Chooses the item that was last unlocked here.
    void selectUnlocked();
    // `face` shows the item and chooses it.
    void addSlot(Node* background, Button* face, const std::string& selection);

    virtual const FaceShopItems& items() const = 0;
    virtual int idAt(int position) const = 0;
    virtual int currentId() const = 0;
    virtual bool isUnlocked(int id) const = 0;
    virtual void paint(Slot& slot, int id, const FaceShopItem& item) = 0;
    virtual void choose(int id) = 0;
    // `start` is where its flight begins, in the world.
    virtual void unlock(int id, int cost, Vec2 start) = 0;
    virtual int videoRequest() const = 0;

private:
    void refreshPricePos(Slot& slot);
    void toChooseItem(int slot);
    void toBuyItem(int slot);
    void tryWatchAd();
    void unlockWanted(int cost);

    std::vector<Slot> m_slots;
    // The item of the last buy tap. Item 0 is never for sale.
    int m_wantedId = 0, m_wantedSlot = 0;
    RewardedAd m_ad;
};

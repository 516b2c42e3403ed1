// The rows of the shop of themes and tile skins: they show, choose and unlock its items.
#pragma once

#include "Prelude.h"
#include "commerce/RewardedAd.h"
#include "game/UI/shop/FaceShopGoods.h"

// A table row with one or more slots. A subclass calls addSlot in its init and answers SetData's
// questions through the virtual methods, while the tap and buying logic stays here.
class FaceShopCell : public TableCell {
public:
    void SetData(int row);
    // Chooses the item that was last unlocked here.
    void selectUnlocked();

protected:
    // selection hangs on face; coin, price and video hang on buyButton, so hiding the button hides
    // them too.
    struct Slot {
        Node *background, *selection, *coin, *video;
        Button *face, *buyButton;
        Label* price;
        // -1 until SetData binds the slot.
        int id = -1;
    };

    // `face` shows the item and chooses it.
    void addSlot(Node* background, Button* face, const std::string& selection);

    virtual const FaceShopItems& items() const = 0;
    // May return an id that items() lacks; SetData then hides the slot.
    virtual int idAt(int position) const = 0;
    virtual int currentId() const = 0;
    virtual bool isUnlocked(int id) const = 0;
    // Called for visible slots, after the common state is set.
    virtual void paint(Slot& slot, int id, const FaceShopItem& item) = 0;
    virtual void choose(int id) = 0;
    // `cost` is 0 after an ad. `start` is the world position from which the flight sets out.
    virtual void unlock(int id, int cost, Vec2 start) = 0;
    virtual int videoRequest() const = 0;

private:
    void refreshPricePos(Slot& slot);
    void toChooseItem(int slot);
    void toBuyItem(int slot);
    void tryWatchAd();
    void unlockWanted(int cost);

    // Its size is the number of items per row, so it must not change once rows are filled.
    std::vector<Slot> m_slots;
    // The item of the last buy tap. Item 0 is never for sale.
    int m_wantedId = 0, m_wantedSlot = 0;
    RewardedAd m_ad;
};

class UI_FaceShopMaterialCell : public FaceShopCell {
public:
    static UI_FaceShopMaterialCell* create() { return make<UI_FaceShopMaterialCell>(); }
    bool init();

private:
    const FaceShopItems& items() const override { return gMaterialInfoConf; }
    int idAt(int position) const override;
    int currentId() const override;
    bool isUnlocked(int id) const override;
    void paint(Slot& slot, int id, const FaceShopItem& item) override;
    void choose(int id) override;
    void unlock(int id, int cost, Vec2 start) override;
    int videoRequest() const override { return AdRequest::TileSkinVideo; }

    // Emptied and refilled by paint.
    Node* m_tiles = nullptr;
    Label* m_title = nullptr;
};

// Keeps no nodes of its own: the slots hold all that paint changes.
class UI_FaceShopThemesCell : public FaceShopCell {
public:
    static UI_FaceShopThemesCell* create() { return make<UI_FaceShopThemesCell>(); }
    bool init();

private:
    const FaceShopItems& items() const override { return themeInfoConf; }
    int idAt(int position) const override;
    int currentId() const override;
    bool isUnlocked(int id) const override;
    void paint(Slot& slot, int id, const FaceShopItem& item) override;
    void choose(int id) override;
    void unlock(int id, int cost, Vec2 start) override;
    int videoRequest() const override { return AdRequest::ThemeVideo; }
};

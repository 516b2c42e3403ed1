// A row of the shop with up to three background themes.
#pragma once

#include "game/UI/shop/FaceShopCell.h"

// Holds no nodes of its own, as a row has several themes: whatever paint() changes is reached
// through the slot it is given.
class UI_FaceShopThemesCell : public FaceShopCell {
public:
    static UI_FaceShopThemesCell* create() { return make<UI_FaceShopThemesCell>(); }
    bool init();

    void unlockThemeSuccess(int id, int cost, Vec2 start);
    void selectCurUnlockTheme() { selectUnlocked(); }

private:
    const FaceShopItems& items() const override { return themeInfoConf; }
    int idAt(int position) const override;
    int currentId() const override;
    bool isUnlocked(int id) const override;
    void paint(Slot& slot, int id, const FaceShopItem& item) override;
    void choose(int id) override;
    // The base class's purchase takes the same path as a direct call of the public method, so the
    // bookkeeping stays in one place.
    void unlock(int id, int cost, Vec2 start) override { unlockThemeSuccess(id, cost, start); }
    int videoRequest() const override { return AdRequest::ThemeVideo; }
};

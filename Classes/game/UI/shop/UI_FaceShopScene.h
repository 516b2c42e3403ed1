// The shop of background themes and tile skins.
#pragma once

#include "common/SaDialog.h"

class UI_FaceShopScene : public SaDialog {
public:
    static inline UI_FaceShopScene* instance = nullptr;
    static constexpr int kThemesPerRow = 3;

    static UI_FaceShopScene* create() { return make<UI_FaceShopScene>(); }
    ~UI_FaceShopScene() override;
    bool init();

    void toThemesMenuItem() { switchTo(m_themes); }
    void toMaterialMenuItem() { switchTo(m_skins); }
    void toBcakMenuItem();
    void RefreshShopSign();
    void setThemeTabRedDotVisible(bool visible) { m_themes.redDot->setVisible(visible); }

    // Positions count from 0 in the listed order; -1 is none.
    int getThemeIdByIdx(int position) const { return m_themes.idAt(position); }
    int getMaterialIdByIdx(int position) const { return m_skins.idAt(position); }
    int getThemeIdxById(int id) const { return m_themes.positionOf(id); }
    int getMaterialIdxById(int id) const { return m_skins.positionOf(id); }
    void sortThemeIds();
    void sortMaterialIds();

    // A cell has saved a new choice.
    void refreshSelectedBg(int id) { moveSelection(m_themes, id); }
    void refreshSelectedBlockSkin(int id) { moveSelection(m_skins, id); }
    void updateCellAtIndex(int row);
    void ScrollToRow(int row);

    // The unlocked item flies from `start`, in the world, to the middle and back; then its cell chooses it.
    void themeStartFly(int id, int row, Vec2 start);
    void materialStartFly(int id, int row, Vec2 start);
    void selectThemeCell(int row);
    void selectMaterialCell(int row);

private:
    struct Tab {
        int perRow;
        Size cell;
        std::vector<int> ids{};
        int atOpening = 0, current = 0;
        MenuItem* item = nullptr;
        Label* label = nullptr;
        Node* redDot = nullptr;

        int idAt(int position) const { return position >= 0 && position < std::ssize(ids) ? ids[position] : -1; }
        int positionOf(int id) const;
        int rows() const { return (static_cast<int>(ids.size()) + perRow - 1) / perRow; }
    };

    struct Flight {
        std::string picture;
        int row = 0;
        Vec2 start;
        Node *shade = nullptr, *flyer = nullptr;
        MenuItem* catcher = nullptr;
    };

    void addTab(Tab& tab, const std::string& key, float side, float dotY);
    void switchTo(Tab& tab);
    void showTab();
    void moveSelection(Tab& tab, int id);
    void initScrollInfo();

    // Themes and skins take the same flight.
    void startFly(int id, Flight flight);
    void flyToTargetCall();
    void endFly();
    void actionEnd();

    Tab m_themes{kThemesPerRow, {650, 250}}, m_skins{1, {650, 215}};
    Tab* m_tab = &m_skins;
    Node *m_inner = nullptr, *m_ground = nullptr;
    TableView* m_table = nullptr;
    Flight m_flight;
};

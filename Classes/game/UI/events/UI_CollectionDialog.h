// The monthly trophies and the postcards as a full-screen dialog with two tabs. The hall lists both on its statistics
// page instead, so nothing opens this.
#pragma once

#include "common/TabView.h"
#include "game/UI/daily/ChallengeData.h"
#include "game/UI/events/UI_CollectionTableViewCell.h"

class UI_CollectionDialog : public CustomPageNode {
public:
    static inline UI_CollectionDialog* instance = nullptr;

    static UI_CollectionDialog* create(bool onPostcards) { return make<UI_CollectionDialog>(onPostcards); }
    UI_CollectionDialog() { instance = this; }
    ~UI_CollectionDialog() override;
    bool init(bool onPostcards);

    void toChallengeMenuItem() { selectTab(kChallengeTab); }
    void toPostcardMenuItem() { selectTab(kPostcardTab); }
    void toCloseMenuItem();
    static void removeSp(Node* dialog);

private:
    enum Tab { kChallengeTab = 1, kPostcardTab = 2 };

    void initBaseUI();
    void initChallengeData();
    void initPostcardData();
    void selectTab(Tab tab);
    void refreshUI();
    void refreshTab(Button* button, bool selected, bool hasNews);
    void loadScrollView();
    TableView* createTableView();

    Tab m_selectedTab = kChallengeTab;
    Button *m_challengeButton = nullptr, *m_postcardButton = nullptr, *m_backButton = nullptr;
    Node* m_list = nullptr;
    std::vector<std::vector<ChallengeData>> m_challengeRows;
    std::vector<std::vector<CollectionData>> m_postcardRows;
};

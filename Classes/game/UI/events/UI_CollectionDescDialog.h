// Shows one collected thing large: a monthly trophy, a postcard or a medal.
#pragma once

#include "Prelude.h"
#include "game/UI/daily/ChallengeData.h"

class UI_CollectionDescDialog : public Layer {
public:
    // What S_DescCollectionData::kind may be.
    enum Kind { kTrophy, kPostcard, kMedal };

    // The lists open no second one while this is set.
    static inline UI_CollectionDescDialog* instance = nullptr;

    static UI_CollectionDescDialog* create(const S_DescCollectionData& item) {
        return make<UI_CollectionDescDialog>(item);
    }
    UI_CollectionDescDialog() { instance = this; }
    ~UI_CollectionDescDialog() override;
    bool init(const S_DescCollectionData& item);

    void onClickOkButton();

private:
    void addItem(const S_DescCollectionData& item);
    void addLine(const std::string& text, float size, float widthShare, float lift);
    void playOpenAnim();
    void playCloseAnim();

    Node* m_content = nullptr;
    bool m_canClose = true;
};

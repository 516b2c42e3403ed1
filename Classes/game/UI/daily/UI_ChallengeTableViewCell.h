// A row of a trophy list: two months on one shelf. A won trophy opens its detail dialog.
#pragma once

#include "Prelude.h"
#include "game/UI/daily/ChallengeData.h"

class QHLockCtlButton;

class UI_ChallengeTableViewCell : public TableCell {
public:
    static constexpr float kHeight = 400;

    // Builds the fixed parts only: SetData fills them.
    static UI_ChallengeTableViewCell* create(int /*index*/, const std::vector<ChallengeData>& entries) {
        return make<UI_ChallengeTableViewCell>(entries);
    }
    bool init(const std::vector<ChallengeData>& entries);
    // One or two months, the left one first.
    void SetData(const std::vector<ChallengeData>& entries);

private:
    struct Half {
        Sprite *stand = nullptr, *trophy = nullptr;
        Label *monthName = nullptr, *progress = nullptr;
        QHLockCtlButton* button = nullptr;
        int year = 0, month = 0;
    };

    void addTrophy(Half& half, const std::string& picture);
    float listOffset(const Half& half) const;
    void toTouchItem(const Half& half);
    void toChooseItem(const Half& half);

    std::array<Half, 2> m_halves;
    float m_offsetAtTouch = 0;
};

// The row of a trophy list that names a year.
#pragma once

#include "Prelude.h"
#include "game/UI/daily/ChallengeData.h"

class UI_ChallengeTitleTableViewCell : public TableCell {
public:
    static UI_ChallengeTitleTableViewCell* create(int /*index*/, const std::vector<ChallengeData>& entries) {
        return make<UI_ChallengeTitleTableViewCell>(entries);
    }
    bool init(const std::vector<ChallengeData>& entries);
    void SetData(const std::vector<ChallengeData>& entries);

private:
    Label* m_year = nullptr;
};

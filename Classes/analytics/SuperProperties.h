// Values that the host attaches to every later event. Each assignment is pushed at once, whatever the send gate says.
#pragma once

#include "analytics/Properties.h"

namespace analytics {

// The best all-time score of the three difficulties, in whole points.
float bestPoint();
// The share of the daily challenges played that were won.
float challengeWinRate();

class Common : Record {
public:
    template <class T>
    class ModelC : Model<T> {
    public:
        using Model<T>::Model;
        using Model<T>::getKey;
        using Model<T>::getValue;

        void setValue(T value) {
            Model<T>::setValue(std::move(value));
            push(this->property());
        }
    };

    ModelC<int> play_days{this, "play_days"};
    ModelC<std::string> ab_test{this, "ab_test"};
    ModelC<int> stage{this, "stage"};
    ModelC<bool> sound{this, "sound"};
    ModelC<bool> bg_music{this, "bg_music"};
    ModelC<float> best_point{this, "best_point"};
    ModelC<int> coin{this, "coin"};
    ModelC<int> earned_coins{this, "earned_coins"};
    ModelC<int> normal_stage{this, "normal_stage"};
    ModelC<int> challenge_stage{this, "challenge_stage"};
    ModelC<int> activity_stage{this, "activity_stage"};
    ModelC<float> challenge_win_rate{this, "challenge_win_rate"};
    ModelC<int> last_add{this, "last_add"};
    ModelC<int> last_numbers{this, "last_numbers"};
    ModelC<std::string> last_formation{this, "last_formation"};
    ModelC<int> last_operation{this, "last_operation"};
    ModelC<int> last_error_times{this, "last_error_times"};

    // Pushes every value but the A/B group, which is not known yet.
    void InitData();

private:
    static void push(const Property& property);
};

}  // namespace analytics

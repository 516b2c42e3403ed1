// What analytics knows of the player. Assigned values wait in memory and go out together at the next upload.
#pragma once

#include "analytics/Properties.h"

namespace analytics {

// Groups of properties behind one dirty mark. A setter stores the value, flags its property and
// marks the user; Upload() then has the set-once and set groups format what was flagged. The group
// a property is declared in decides which host call carries it.
class User {
public:
    // Formatting runs over the record's own list, so a new ModelU member is uploaded without a
    // change to any Upload().
    class Group : public Record {
    public:
        // What was assigned since the last time; "" when nothing was.
        std::string Format_G() { return FormatModels(true, m_properties); }
    };

    // The base is private, and just the two getters are opened again. Its setValue() therefore
    // can't be called from outside, which would store a value without marking it for upload.
    template <class T>
    class ModelU : Model<T> {
    public:
        // Until setValue() is called the property counts as unassigned, so the value it is built
        // with is not sent as if it were known. The flag is written directly: setValue() would
        // call getInstance() while TAData is still being built, and that would start building
        // another.
        ModelU(Group* group, const char* key) : Model<T>(group, key) { this->property().isSet = false; }

        using Model<T>::getKey;
        using Model<T>::getValue;

        // The new value is not compared with the old one. Assigning 0 to a property that already
        // holds 0 still uploads it, which the zeros for a new player depend on.
        void setValue(T value) {
            Model<T>::setValue(std::move(value));
            this->property().isSet = true;
            markDirty();
        }
    };

    // The host keeps the first value that it is given for each of these.
    struct SetOnceGroup : Group {
        ModelU<std::string> bundle_id{this, "bundle_id"};
        ModelU<std::string> bg_dynamic{this, "bg_dynamic"};
        ModelU<std::string> ab_version{this, "ab_version"};
        ModelU<Time> first_game_start_time{this, "first_game_start_time"};
        // Assigned at every payment; being in this group is what keeps the first time.
        ModelU<Time> first_pay_time{this, "first_pay_time"};
        ModelU<std::string> channel{this, "channel"};

        void Upload();
    };

    struct SetGroup : Group {
        ModelU<std::string> country_code{this, "country_code"};
        ModelU<int> current_level{this, "current_level"};
        ModelU<std::string> language{this, "language"};
        ModelU<int> total_login{this, "total_login"};
        ModelU<int> total_fs_ad_time{this, "total_fs_ad_time"};
        ModelU<int> total_rv_ad_time{this, "total_rv_ad_time"};
        // Assigned by every Launch(), unlike most of this group, which a launch fills in only for
        // a new player.
        ModelU<Time> last_login_time{this, "last_login_time"};
        ModelU<Time> last_pay_time{this, "last_pay_time"};
        ModelU<std::string> device_id{this, "device_id"};
        ModelU<int> total_treasure{this, "total_treasure"};
        ModelU<int> total_num{this, "total_num"};
        ModelU<int> total_time{this, "total_time"};
        ModelU<float> best_point{this, "best_point"};
        ModelU<int> difficulty{this, "difficulty"};
        ModelU<int> total_common{this, "total_common"};
        ModelU<int> total_challenge{this, "total_challenge"};
        ModelU<int> total_activity{this, "total_activity"};
        ModelU<int> last_coin{this, "last_coin"};
        ModelU<int> earned_coin{this, "earned_coin"};
        ModelU<int> used_coin{this, "used_coin"};
        ModelU<int> used_tool{this, "used_tool"};
        ModelU<int> last_tool{this, "last_tool"};
        ModelU<int> total_start_round{this, "total_start_round"};
        ModelU<int> total_end_round{this, "total_end_round"};
        ModelU<float> round_winnum{this, "round_winnum"};
        ModelU<int> round_history_max{this, "round_history_max"};
        ModelU<float> start_round_1{this, "start_round_1"};
        ModelU<int> awards_challenge{this, "awards_challenge"};
        ModelU<int> awards_activity{this, "awards_activity"};
        ModelU<int> rank_best_total{this, "rank_best_total"};
        ModelU<int> rank_best_high{this, "rank_best_high"};

        void Upload();
    };

    struct AddGroup : Group {
        void Upload();
    };

    // Does nothing while the send gate is off or nothing was assigned.
    void Upload();

    bool getIsDirty() const { return m_isDirty; }
    void setIsDirty(bool dirty) { m_isDirty = dirty; }

    SetOnceGroup setOnce;
    SetGroup set;
    AddGroup add;

private:
    static void markDirty();

    // Covers the groups together. Upload() clears it before formatting, and a group without new
    // values then makes no host call.
    bool m_isDirty = false;
};

}  // namespace analytics

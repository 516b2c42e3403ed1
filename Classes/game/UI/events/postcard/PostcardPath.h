// The winding path of a postcard event: seven groups of seven levels, each beside the card that it earns.
#pragma once

#include "common/ObtuseScrollView.h"

class PostcardPath : public ObtuseScrollView {
public:
    struct Setup {
        Size view;
        int lastDoneLevel = -1;
        // The picture of postcard 1 to 4.
        std::function<std::string(int number)> postcardFile;
        int barColours = 1;
        // A tap on the current level.
        Callback levelTapped;
    };

    // Scrolled to the last level won.
    static PostcardPath* create(const Setup& setup) { return make<PostcardPath>(setup); }
    bool init(const Setup& setup);

    // In the world; the window's centre when no slot shows that postcard.
    Vec2 postcardPosition(int number) const;

private:
    Vec2 levelPosition(int index) const;
    void addLevel(int index, const Setup& setup);
    void addCardSlot(int group, const Setup& setup);

    std::vector<Sprite*> m_slotPictures;
};

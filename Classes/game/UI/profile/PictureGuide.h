// A full-screen guide: a title and three captioned pictures that pop in one after another. Then a tap closes it.
#pragma once

#include "common/SaDialog.h"
#include "common/UIConstants.h"

class PictureGuide : public SaDialog {
public:
    static constexpr Color kCaptionColor{255, 252, 247, 255};

    // What a guide changes about one step's caption, to suit its texts.
    struct Tweak {
        float rise = 0;
        Size box{};
    };
    struct CaptionLook {
        float size = 36;
        Color color = kCaptionColor;
        Outline outline{outline_color, 2};
    };
    // Pictures and captions are their prefix and the step's number, from 1.
    struct Content {
        std::string title, folder, picturePrefix, captionPrefix;
        std::array<Tweak, 3> tweaks;
        std::array<const char*, 2> arrows;
        CaptionLook titleLook;
    };

protected:
    void initLayer(const Content& content);
    virtual void willClose() {}

private:
    Sprite* popIn(const std::string& picture, Vec2 offset, float wait, Callback shown = {});
    bool onTouchBegan();

    bool m_canClose = false;
};

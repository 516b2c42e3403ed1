// A host screen, drawn over the game. The game's frames and input stand still meanwhile, so a sheet is stepped and
// touched directly.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "host/shell/Services.h"
#include "host/shell/sheets/SheetContent.h"

namespace shell {

class SheetButton;

class Sheet : public engine::Layer {
public:
    using OnChoice = std::function<void(bool accepted)>;

    bool init(const SheetContent& content, OnChoice onChoice);

    // `progress` is how far a video has run, 0 to 1.
    void advance(float seconds, float progress);
    void touch(TouchPhase phase, engine::Vec2 point);

private:
    void addFilm(engine::Vec2 at);
    void addButtons(const SheetContent& content);
    SheetButton* buttonAt(engine::Vec2 point) const;

    OnChoice m_onChoice;
    engine::Node* m_frame = nullptr;
    engine::Node* m_progressBar = nullptr;
    std::vector<engine::Node*> m_dancers;
    std::vector<SheetButton*> m_buttons;
    SheetButton* m_pressed = nullptr;
    float m_age = 0;
};

// A line of text that shows over the running game for a moment.
void showToast(const std::string& text);

}  // namespace shell

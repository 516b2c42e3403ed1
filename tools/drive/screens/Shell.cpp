// Bare stages: for showing a dialog or a picture by itself, and for trying the driver's own input.
#include "Prelude.h"
#include "tools/drive/Screens.h"

namespace {

// Counts its taps into the store without flushing, and shows the count.
void addCounter(Node* parent, const std::string& key, Vec2 position) {
    auto* pad = parent->add(ColorLayer::create({40, 110, 90}, {300, 200}), {.at = position, .name = key});
    auto* count = pad->add(Label::create("0", {.size = 60}), {.at = pad->centre()});
    pad->listen({.began = [pad](const Touch& touch) { return pad->containsWorldPoint(touch.location); },
                 .ended =
                     [key, count](const Touch&) {
                         const int taps = Store::shared().getInt(key) + 1;
                         Store::shared().setInt(key, taps);
                         count->setText(std::to_string(taps));
                     }});
}

void openCounters() {
    Scene* scene = Scene::create();
    addCounter(scene, "LOWER", {225, 300});
    addCounter(scene, "UPPER", {225, 800});
    drive::show(scene);
}

const drive::Screens kScreens = {
    {"Scene", [] { drive::show(Scene::create()); }},
    {"Picture",
     [](drive::Arguments& file) { runningScene()->add(Sprite::create(file.text()), {.at = winCentre(), .z = 500}); }},
    {"Counters", openCounters},
};

}  // namespace

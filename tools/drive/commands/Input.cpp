// Commands that touch and type.
#include "engine/scene/Director.h"
#include "tools/drive/Command.h"
#include "tools/drive/Session.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

using engine::Vec2;
using shell::TouchPhase;

// X Y, or a target. A cross-fade takes no touches, so it is waited out first.
Vec2 place(Session& session, Arguments& arguments) {
    // Waiting comes before the lookup, so that a target is sought in the scene that stays. The
    // outcome is not looked at: after 2 s the touch goes ahead, fade or no fade.
    session.runUntil([] { return !engine::Director::shared().isCrossFading(); }, 2);
    if (!arguments.pointIsNext()) return middleOf(*findTarget(session.host, arguments.text()));
    const double x = arguments.number();
    return {x, arguments.number()};
}

void tap(Session& session, Arguments& arguments, Answer&) { session.host.tap(place(session, arguments)); }

void drag(Session& session, Arguments& arguments, Answer&) {
    // Both places are settled before the finger goes down, so a target that moves along with the
    // drag does not shift its end. Two statements keep them in the script's order, which C++ does
    // not promise for the arguments of a call.
    const Vec2 from = place(session, arguments);
    const Vec2 to = place(session, arguments);
    session.host.drag(from, to, arguments.number(0.25));
}

// With the phase as a template parameter, each instance has the plain signature that the table of
// commands asks for.
template <TouchPhase phase>
void touch(Session& session, Arguments& arguments, Answer&) {
    // Nothing lifts the finger at the end of a command, so after a press it stays down until a
    // release.
    session.host.touch(phase, place(session, arguments));
    session.host.step();
}

void wheel(Session& session, Arguments& arguments, Answer&) {
    const Vec2 point = place(session, arguments);
    session.host.wheel(point, float(arguments.number()));
    session.host.step();
}

void type(Session& session, Arguments& arguments, Answer&) {
    if (!engine::Input::shared().getTextReceiver()) throw Failure("no field is being edited");
    std::string text = arguments.text();
    while (!arguments.done()) text += " " + arguments.text();
    // Only one final newline is split off and sent by itself: "Ada\n" is typed as "Ada" and then
    // "\n". A lone "\n" leaves no text before it, so just the return key is sent.
    const bool returns = text.ends_with('\n');
    if (returns) text.pop_back();
    if (!text.empty()) session.host.type(text);
    if (returns) session.host.type("\n");
    session.host.step();
}

void erase(Session& session, Arguments& arguments, Answer&) {
    // The frame is run after the loop, not after each letter.
    for (int letters = arguments.count(); letters > 0; --letters) session.host.backspace();
    session.host.step();
}

void back(Session& session, Arguments&, Answer&) {
    session.host.back();
    session.host.step();
}

const Commands kCommands = {
    {"tap", "PLACE", "taps a place: X Y, or a TARGET", tap},
    {"drag", "PLACE PLACE [SECONDS]", "drags from one place to another", drag},
    {"press", "PLACE", "puts the finger down", touch<TouchPhase::Began>},
    {"move", "PLACE", "moves it", touch<TouchPhase::Moved>},
    {"release", "PLACE", "lifts it", touch<TouchPhase::Ended>},
    {"wheel", "PLACE NOTCHES", "turns the mouse wheel; up is positive", wheel},
    {"type", "TEXT", "types into the field being edited; a last \\n in quotes is the return key", type},
    {"erase", "N", "presses backspace N times", erase},
    {"back", "", "presses the back key", back},
};

}  // namespace
}  // namespace drive

/*
 * Drives the Java side of the phone's services and shows their screens as sheets over the game.
 * update runs one step: it advances the open sheet or asks Java for a new one, shows a waiting
 * toast and delivers callbacks. A sheet goes from open to takeDown, either when its progress
 * reaches 1 or through choose, which first tells Java the answer. Touch and back do nothing while
 * no sheet is up.
 */
#include "host/shell/Services.h"

#include <SDL.h>

#include <stdexcept>

#include "host/shell/sheets/Sheet.h"
#include "platform/jni/CallOut.h"

namespace shell {
namespace {

constexpr const char* kHost = "com/orvan/host/Host";
constexpr const char* kScreens = "com/orvan/host/Screens";

constexpr CallOut<void(Text home, Text package, bool driven)> startServices{kHost, "start"};
constexpr CallOut<bool(Text name, Text value)> changeSetting{kHost, "set"};
constexpr CallOut<Text()> takeCallLog{"com/orvan/host/CallLog", "take"};
constexpr CallOut<void()> deliverCallbacks{"com/orvan/host/Callbacks", "deliver"};
constexpr CallOut<Text()> takeToast{kScreens, "takeToast"};
constexpr CallOut<Text()> openSheet{kScreens, "open"};
constexpr CallOut<Text(int index)> sheetText{kScreens, "text"};
constexpr CallOut<bool()> sheetLeavesApp{kScreens, "leavesApp"};
constexpr CallOut<float(float seconds)> advanceSheet{kScreens, "advance"};
constexpr CallOut<void(bool accepted)> closeSheet{kScreens, "close"};

}  // namespace

// advance, choose and takeDown use sheet unchecked, so their callers must know that it is set.
struct Services::Impl {
    Foreground& foreground;
    bool driven;
    engine::Ref<Sheet> sheet;

    void open(const std::string& kind) {
        const SheetTexts texts{sheetText(0), sheetText(1), sheetText(2)};
        foreground.cover(sheetLeavesApp());
        // The desktop's way to share a text is the clipboard.
        const bool copies = kind == "share" && !driven;
        // The lambda keeps its own copy of the text because texts is gone once open returns.
        sheet = engine::make<Sheet>(describeSheet(kind, texts), [this, copies, text = texts[0]](bool accepted) {
            // Sharing to the clipboard counts as accepted only if the clipboard took the text; SDL
            // returns 0 for success.
            choose(accepted && (!copies || SDL_SetClipboardText(text.c_str()) == 0));
        });
        sheet->setName(kind + "_sheet");
    }

    void advance(float seconds) {
        const float progress = advanceSheet(seconds);
        if (progress >= 1)
            takeDown();
        else
            sheet->advance(seconds, progress);
    }

    void choose(bool accepted) {
        closeSheet(accepted);
        takeDown();
    }

    // The game has the sheet's answers waiting by the time it runs again.
    void takeDown() {
        // choose may be running inside a callback of this sheet, so keepForFrame must come before
        // the reference is dropped.
        sheet->keepForFrame();
        sheet = nullptr;
        deliverCallbacks();
        foreground.uncover();
    }
};

Services::Services(JNIEnv*, const ServiceOptions& options, Foreground& foreground)
    : m_impl(std::make_unique<Impl>(Impl{foreground, options.driven})) {
    if (!startServices(options.home, options.package, options.driven)) {
        throw std::runtime_error("the host's services could not start");
    }
    for (const auto& [name, value] : options.settings) {
        if (!set(name, value))
            throw std::runtime_error("the host has no setting " + name + " that takes \"" + value + "\"");
    }
}

// Defined where Impl is complete, which unique_ptr needs in order to delete it.
Services::~Services() = default;

bool Services::set(const std::string& name, const std::string& value) { return changeSetting(name, value); }

std::string Services::takeCalls() { return takeCallLog(); }

void Services::update(float seconds) {
    // One or the other: a sheet opened now is first advanced by the next update.
    if (m_impl->sheet)
        m_impl->advance(seconds);
    else if (const auto kind = openSheet.attempt())
        m_impl->open(*kind);
    if (const auto toast = takeToast.attempt()) showToast(*toast);
    deliverCallbacks();
}

void Services::touch(TouchPhase phase, float x, float y) {
    if (m_impl->sheet) m_impl->sheet->touch(phase, {x, y});
}

void Services::back() {
    if (m_impl->sheet) m_impl->choose(false);
}

engine::Node* Services::sheet() const { return m_impl->sheet; }

}  // namespace shell

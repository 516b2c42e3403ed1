// Covers the scene while an ad is fetched. Should the host never answer, a tap on it is the player's way out.
#pragma once

#include "Prelude.h"

class AdLoading : public Layer {
public:
    using TapCallback = std::function<void(std::string, std::string)>;

    static inline AdLoading* instance = nullptr;

    static AdLoading* create() { return make<AdLoading>(); }
    AdLoading() { instance = this; }
    ~AdLoading() override;
    bool init();

    // The callback is given the two texts, and is expected to remove the overlay.
    void setCallback(TapCallback callback, std::string first, std::string second);
    TapCallback getCallback() const { return m_callback; }
    void toCloseMenuItem();

private:
    void addSpinner();
    void onTouchEnded();

    TapCallback m_callback;
    std::string m_first, m_second;
    bool m_armed = false;
};

// Buttons that lead to the maker's other games. Each is centred on its node's origin.
#pragma once

#include "Prelude.h"

// Nine letters that pop one after another, in a row or on an arc, over a button that opens the game portal.
class QHPortalSprite : public Node {
public:
    static QHPortalSprite* create();
    // Only the letters.
    static QHPortalSprite* create(float offsetAlpha, float radius, float startDelay);
    bool init(float offsetAlpha, float radius, float startDelay);

    // The button's; zero without one.
    Size getContentSize() const { return m_startButton ? m_startButton->getContentSize() : Size{}; }
    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    float getOffsetAlpha() const { return m_offsetAlpha; }
    void setOffsetAlpha(float alpha) { m_offsetAlpha = alpha; }
    float getAnimStartDelay() const { return m_startDelay; }
    void setAnimStartDelay(float seconds) { m_startDelay = seconds; }
    void openPortalClick();

private:
    void initSprite();
    void initMenu();

    float m_radius = 0, m_offsetAlpha = 0, m_startDelay = 0;
    MenuItem* m_startButton = nullptr;
};

// Shows only while the host has other games to offer.
class QHMoreAppsSprite : public Node {
public:
    static QHMoreAppsSprite* create() { return make<QHMoreAppsSprite>(); }
    bool init();

    Size getContentSize() const { return m_button->getContentSize(); }
    void setMoreAppsMenu();
    void toMore();

private:
    MenuItem* m_button = nullptr;
};

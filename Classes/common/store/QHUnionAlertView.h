// A dialog of two or three purchase options with buy and cancel buttons. Closing it removes its parent.
#pragma once

#include "common/sprites/DecorSprite.h"

class QHUnionAlertView;

class QHUnionAlertViewDelegate {
public:
    virtual ~QHUnionAlertViewDelegate() = default;
    virtual void didClickButtonAtIndex(QHUnionAlertView* alert, int index) = 0;
};

class QHUnionAlertView : public DecorSprite {
public:
    static QHUnionAlertView* spriteWithFileName(const std::string& background);
    bool init(const std::string& background);

    void setDelegate(QHUnionAlertViewDelegate* delegate) { m_delegate = delegate; }
    // The text of every option but the first.
    void setDisplayTypeMessage(const std::string& message);
    void optionMenuClick(MenuItem* row);
    void clickMenuButton();
    void closeMenu();

protected:
    void onEnter() override;

private:
    void addOptions();
    void choose(MenuItem* row);

    QHUnionAlertViewDelegate* m_delegate = nullptr;
    std::vector<Label*> m_labels;
    MenuItem* m_chosen = nullptr;
};

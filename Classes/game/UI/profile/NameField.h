// The player's name, with the pencil that edits it. A name is saved by the return key.
#pragma once

#include "Prelude.h"

class NameField : public Sprite {
public:
    static NameField* create() { return make<NameField>(); }
    bool init();

private:
    void addEditBox();
    void showName();
    void toChangeMenuItem();
    void refuseOddCharacters(const std::string& text);
    void showNameWarning();
    void commitName();
    void onNoticeAppInBackGround();

    std::string m_playerName;
    EditBox* m_editBox = nullptr;
    Label* m_nameLabel = nullptr;
    Sprite* m_warning = nullptr;
};

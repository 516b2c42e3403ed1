// Whoever opens the language chooser. A change of language is announced by "EVENT_CHANGE_LANGUAGE", not through this.
#pragma once

class UI_SettingLanguageDelegate {
public:
    virtual ~UI_SettingLanguageDelegate() = default;
    virtual void RemoveSettingLanguageCall() {}
};

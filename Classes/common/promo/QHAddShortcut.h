// The offer to put a shortcut on the home screen: its button, its dialog, and the rule for when it is made.
#pragma once

#include "Prelude.h"

class QHAddShortcutLayerDelegate {
public:
    virtual ~QHAddShortcutLayerDelegate() = default;
    virtual void onRemoveDialog() = 0;
};

class QHAddShortcutLayer : public Layer {
public:
    static QHAddShortcutLayer* create() { return make<QHAddShortcutLayer>(); }
    static Scene* scene();
    bool init();

    void setDelegate(QHAddShortcutLayerDelegate* delegate) { m_delegate = delegate; }
    void menuCloseCallback();
    void menuDoneCallback();

private:
    QHAddShortcutLayerDelegate* m_delegate = nullptr;
};

class QHAddShortcut : public QHAddShortcutLayerDelegate {
public:
    static QHAddShortcut* getInstance();

    // Every fifth call, or a forced one, shows the dialog on the next frame; none does once there is a shortcut.
    void showDialog(bool force);
    static bool hasShortcut();
    static void turnoffShortcut();
    void onRemoveDialog() override;

private:
    void _showDialog();

    Timers m_timers;
    WeakRef<Node> m_container;
};

class QHAddShortcutSprite : public Node {
public:
    static QHAddShortcutSprite* create() { return make<QHAddShortcutSprite>(); }
    bool init();

    Size getContentSize() const { return m_button->getContentSize(); }
    void openAddShortcutDiglog();
    void hideAddShortcutMenu();

private:
    MenuItem* m_button = nullptr;
};

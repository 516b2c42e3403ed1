// Services that host callbacks and reusable dialogs share.
#pragma once

#include "Prelude.h"

class GameSharedService {
public:
    static GameSharedService* getGameInstance();

    bool getIsPlayMusic() const;

    Node* getNotificationRootNode() const { return m_notificationRootNode.get(); }
    void setNotificationRootNode(Node* node) { m_notificationRootNode = node; }

    // Any thread may call these: the work is done on the engine thread, in the next frame.
    void unlockFitness();
    void addCoins();
    void onVideoCompleted();
    void onUnityAdsVideoCompleted();

private:
    enum class VideoReward { None, Item, Coins };

    void _unlockFitness();
    void _addCoins();
    void _onVideoCompleted();
    void _onUnityAdsVideoCompleted();

    WeakRef<Node> m_notificationRootNode;
    bool m_sceneUnlocked = true;
    VideoReward m_videoReward = VideoReward::None;
};

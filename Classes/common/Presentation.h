// The presentation half of the toolbox, reached as QHUtilities::...: sound, dialog motion, flying rewards, themes,
// digit fonts, avatars, tips and screen metrics. Bodies are in presentation/, one file for each.
#pragma once

#include "Prelude.h"
#include "common/ZBImageLabelSprite.h"
#include "data/RewardTypes.h"

class PointLightSprite;
class QHBgLayer;
class RainSprite;
class UI_CommonSpineIcon;

// Stored as its number. Plain is the base picture folder with nothing over it.
enum GameThemeType : int { kThemeGreen = 0, kThemePlain = 1, kThemeRed = 2, kThemeBlue = 3 };
enum HeadSignType : int { kHeadSignBasic = 0, kHeadSignExtra = 1 };
enum HeadFrameType : int { kHeadFrameBasic = 0, kHeadFrameBought = 1, kHeadFrameEvent = 2 };

inline constexpr char kCoinPicture[] = "UI/start/jinbi.png";

inline constexpr Saved<bool> kSoundOn{"PLAY_SOUND", true};

// The type of the common tip dialog that says that no video is available.
inline constexpr int kNoVideoTip = 0;

// A swarm of coins on its way to the counter. Most callers name only the first three.
struct GemFlight {
    int amount = 0;
    Vec2 from{}, to{};
    // Only the coin picture posts notifications.
    std::string picture = kCoinPicture;
    float startDelay = 0;
    // How much longer the swarm hovers before it leaves.
    float holdDelay = 0;
    float iconScale = 1;
    // "NOTIFICATION_COINS_NUM_CHANGE" for every coin that lands.
    bool notifyEach = false;
    int count = 15;
    // How far from `from` the icons appear, either way.
    float spreadX = 50, spreadY = 30;
    // "NOTICE_START_TO_FLY_COINS" and "NOTICE_END_TO_FLY_COINS".
    bool notifyFlight = true;
    bool showLabel = true;
};

class Presentation {
public:
    // ---- Sound ----

    // The handle, or 0 while the player has sounds switched off.
    static unsigned playEffect(const std::string& path);
    static void stopEffect(unsigned handle);
    // Music that is switched off plays on, at volume 0.
    static void playBgMusic(const std::string& path, bool loop);
    static void setBgMusicMute(bool mute);
    static bool isBgMusicMute();
    static void setBgMusicVolume(float volume);
    static void pauseBgMusic();
    static void resumeBgMusic();
    static void stopBgMusic();

    static inline unsigned BG_MUSIC_AUDIO_ID = 0;
    static constexpr float BG_MUSIC_VOLUME = 0.3f;

    // ---- Dialog and node animations ----

    static constexpr int kMaskZ = 990;

    // Dims the window; blocks no touch.
    static ColorLayer* AddSemiBlackBg(Node* parent, bool fade = false, float opacity = 220);
    // Over 0.3 s the content settles from 1.1 times its scale while its descendants fade in.
    static void DoPopDialogAnim(Node* content, Callback done = {});
    // The descendants fade (and the content grows) for 0.3 s; then the wait, `done`, and the content is removed.
    static void DoCloseDialogAnim(Node* content, Callback done = {}, float wait = 0, bool grow = true);
    static void DoPopDialogAnim2(Node* content, Callback done = {});
    // Ends by removing the content's parent.
    static void DoCloseDialogAnim2(Node* content, Callback done = {}, float wait = 0);
    // Swallows every touch for a while. No parent means the running scene; a z of -100 means kMaskZ.
    static void showTransparentMask(float seconds, Node* parent = nullptr, int z = kMaskZ);
    static void DoAppearAnim(Node* node, float wait, float seconds, float fromScale);
    // The node ends removed, or else hidden.
    static void DoVanishAnim(Node* node, float wait, float seconds, float toScale, bool remove);
    static void DoBreathAnim(Node* node, float halfPeriod, float peakScale);
    static void NodeFadeAnim(float seconds, Node* node, bool in);
    static void NodePlayFadeIn(Node* node, float seconds);
    static void NodePlayFadeOut(Node* node, float seconds);
    // A black layer that fades in and swallows touches until removeColorPopLayer.
    static ColorLayer* addColorPopLayer(Node* parent, int opacity, int z);
    static void removeColorPopLayer(Node* layer);
    static std::vector<Ref<Node>> GetAllChildren(Node* node, bool includeSelf);
    static void _AddChildren(Node* node, std::vector<Ref<Node>>& into);
    static void recourseCascadeOpacityEnabled(Node* node, bool cascade);

    // ---- Flying rewards: they live on the running scene, so they outlast the dialog that starts them ----

    // Only shows the reward: the caller credits it.
    static void flyGemsToTop(const GemFlight& flight);
    // With a start or end of (0, 0) nothing flies, and a running game is told of the new stock at once.
    static void flyProps(Vec2 from, Vec2 to, int amount);
    static void flyBgToBag(Vec2 from, Vec2 to, const std::string& picture, float wait, float scale, Callback done = {});
    // `done` runs when the first sprite made lands.
    static void flySpriteToTarget(int count, Vec2 from, Vec2 to, const std::string& picture, float wait, float minScale,
                                  float maxScale, Callback done = {});
    // Credits the amount too, a share for each coin.
    static void CollectGemsAnim(int amount, Vec2 from, Vec2 to);
    static float GetLinearValue(float x1, float y1, float x2, float y2, float x, bool clamp);

    // World positions on whatever screen is showing; (0, 0) where there is none.
    static Vec2 getTopGemsIconPtW();
    static Vec2 getGemsFlyStartPos(int pack);
    static Vec2 getPropsFlyStartPos();
    static Vec2 getPropsFlyEndPos();
    static bool checkIapShopOpen();
    // The prop's icon; empty for an id outside 0 to 8.
    static std::string getToolResouseStr(int propId);

    // ---- Themes and backgrounds: a theme is a folder of pictures that shadows the base folder ----

    static void SetResourcePath();
    static GameThemeType getGameThemeType();
    // Stores it, switches the search paths and posts "NOTICE_UPDATE_GAME_THEME".
    static void setGameThemeType(int theme);
    // A resolved picture path, made relative again.
    static std::string getGameThemeResPath(const std::string& resolvedPath);
    static std::string getCurBgPath();
    static std::string getBgPathById(int id);
    static std::string getBgPreviewPath(int id);
    static std::string getUIBgName();
    static std::string getLoadingBgName();
    // Shows the current theme's background on the layer.
    static void RefreshBg(QHBgLayer* layer);
    static void RemoveBgAnims();
    // Null when the file is missing.
    static ParticleSystem* createParticle(const std::string& plist);
    static ParticleSystem* CreateUIBgAnimtion(QHBgLayer* layer);
    static RainSprite* CreateRain(int kind, float angle);
    static PointLightSprite* CreatePointLight();
    // The scale at which a picture of this size covers the window.
    static float calculateFillScaleTimes(Size size);
    // What the host lists in that folder of every search path, if it ends in one of the extensions.
    static std::vector<std::string> getAllFileNameByPath(const std::string& folder,
                                                         const std::vector<std::string>& extensions);
    static void PreloadResources();
    // The game has one set of pictures and one layout, whatever the device.
    static bool isIpadShow() { return false; }
    static bool isShowHighRetinaImages() { return false; }
    static bool shouldShowHighRetinaImages() { return false; }

    // ---- Labels of digit pictures, each with the further characters that it can show ----

    using DigitLabel = ZBImageLabelSpriteFormated;

    static DigitLabel* font_combo_Yellow(DigitOptions options = {});  // C (the word Combo) x
    static DigitLabel* font_white_L(DigitOptions options = {});       // + - x . : K M B
    static DigitLabel* font_fly_score(DigitOptions options = {});     // +
    static DigitLabel* font_gk_number(DigitOptions options = {});
    static DigitLabel* font_coins_number(DigitOptions options = {});
    static DigitLabel* font_promotion_gens_number(DigitOptions options = {});  // +
    static DigitLabel* font_promotion_time_number(DigitOptions options = {});  // : . $
    static DigitLabel* font_promotion_num_number(DigitOptions options = {});   // $ .
    static DigitLabel* font_combo_num_number(DigitOptions options = {});
    static DigitLabel* font_game_gems_number(DigitOptions options = {});
    static DigitLabel* font_iap_number(DigitOptions options = {});            // . $
    static DigitLabel* toolReward_number(DigitOptions options = {});          // + x
    static DigitLabel* font_win_number(DigitOptions options = {});            // +
    static DigitLabel* font_big_white_number(DigitOptions options = {});      // + x
    static DigitLabel* font_finish_Lwhite_number(DigitOptions options = {});  // + =
    static DigitLabel* button_green_number(DigitOptions options = {});        // x % -

    // ---- Avatars: a sign in a frame, each stored as a kind and an index, and listed by one overall index ----

    static void getHeadSignType(int overall, HeadSignType& kind, int& index);
    static int getHeadSignIndex(int kind, int index);
    static int getCurHeadAllIdx();
    // A negative overall index leaves both as they are.
    static void getHeadFrameType(int overall, HeadFrameType& kind, int& index);
    static int getHeadFrameIndex(int kind, int index);
    static int getCurHeadFrameAllIdx();
    static bool frameIsLocked(int kind, int index);
    static bool isCollectActRankFrame(int kind, int index);
    // Clears the frame's children, and gives the contest's frame its rank mark.
    static void refreshFrameRankSp(Node* frame, int kind, int index, int rank);
    static void addFrameRankSp(Node* frame, int rank);
    // The picture of a match event's badge, and the number of its folder.
    static std::string getMatchCollectionPath(int matchId, int level);
    static int getMatchCollectionResIdx(int matchId);

    // ---- Tips and small effects ----

    // Opens the common tip dialog.
    static void ShowTipDialog(int type);
    // A bubble of text that floats up and fades. No parent means the running scene.
    static void showCommonTips(const std::string& key, Node* parent, float seconds);
    // A bobbing finger that points at `target`; its tag is 100.
    static void addfingerTip(Node* parent, Vec2 target, float scale);
    static void ShowReflection(Sprite* sprite, float offset);
    // `count` pulses, if the player has vibration on. They end with the node.
    static void runVibrate(Node* node, float wait, int count, float intervalMs, int pulseMs, int amplitude);
    static void ShowFireworks();
    static void ShowTrailing(const std::string& picture, Node* parent, int z, Vec2 from, Vec2 to, float seconds,
                             Callback done = {});
    static UI_CommonSpineIcon* addDog(Node* parent, Vec2 at);

    // ---- Screen metrics and node helpers ----

    static float GetSafeHeightTop();
    static float GetSafeHeightBottom();
    static float GetBannerHeight();
    // The banner's height counts whether or not one shows.
    static float GetBannerAndSafeHeight(bool top);
    static float GetRatioFactor(float squat, float usual, float tall);
    static Vec2 getPointInParentNode(const Touch& touch, const Node* node);
    static float getNodeScale(const Node* node);
    // Shrinks a node into a box; never enlarges it.
    static void ScaleNodeHV(Node* node, float maxWidth, float maxHeight);
    // Moves the children over, in place of the target's own.
    static void cloneChildrenToParent(Node* source, Node* target);
    // Lays out a rich text and drops it, so that the font is loaded before a screen needs it.
    static void PresetRichText(int fontSize, int outlineSize = 0);
    // Optional outlines are switched off for every font.
    static bool isFontHasOutline() { return false; }
    static void setOutline(Label*, Color, int) {}
    // Draws the nodes into a PNG file of the writable folder; `done` gets its path, empty on failure.
    static void saveScreenToFile(const std::string& fileName, const std::vector<Node*>& nodes,
                                 const std::function<void(const std::string& path)>& done);
    // Whether PVRTC pictures can be drawn. The engine decodes none, whatever the driver offers.
    static bool isGlVersionCorrect() { return false; }

private:
    static inline std::vector<Ref<Node>> sBgAnims;
};

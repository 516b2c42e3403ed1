// Stateless helpers for JSON, text, chance, time and layout. Bodies are in utils/, one file for each.
#pragma once

#include "Prelude.h"

class ZBImageLabelSpriteFormated;

enum class TimePrecision { Seconds, Milliseconds, Microseconds, Nanoseconds };

class QHUtils {
public:
    // ---- JSON ----

    // A missing file or broken text gives a null root; the parse error stays readable in the document.
    static rapidjson::Document GetJsonData(const std::string& path, bool scrambled = false);
    static rapidjson::Document GetJsonDataFromStr(const std::string& text, bool scrambled = false);
    static std::string GetJsonString(const rapidjson::Value& value, bool scramble = false);

    // ---- Text ----

    // Appends the pieces, empty ones too, but none after a trailing separator.
    static void SplitString(const std::string& text, std::vector<std::string>& pieces, const std::string& separator);
    static bool IsStartWith(std::string_view text, std::string_view prefix, bool ignoreCase);
    static bool IsEndWith(std::string_view text, std::string_view suffix, bool ignoreCase);
    // Also deletes occurrences that a deletion forms.
    static void DeleteSubString(std::string& text, const std::string& unwanted);
    static bool IsNumberContainDigit(int number, int digit);
    // "59:59", or "01:00:00" from an hour on.
    static std::string GetTimeString(int seconds, bool forceHours);
    // "9999", "12.35K", "2.50M"; or "12K", "2M" as whole numbers.
    static std::string GetScoreString(int score, bool wholeNumber);

    // ---- Numbers and time ----

    // An index drawn in proportion to its weight, from the shared stream or from `chance`; 0 when there is nothing to
    // draw.
    static int randomIndex(const std::vector<int>& weights);
    static int randomIndex(const std::vector<int>& weights, engine::Random& chance);
    static int randomIndex(const int* weights, int count);
    // The y at x on the line through two points.
    static float GetLinearValue(float x1, float y1, float x2, float y2, float x, bool clamp);
    // A layout value for this screen, from its values on a 4:3, a 16:9 and a tall one.
    static float GetRatioFactor(float squat, float usual, float tall);
    static bool IsSameDay(double first, double second);
    static int64_t LocalDateToTimeStamp(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int GetTodayRemainSeconds();
    static int64_t GetTimeSinceEpoch(TimePrecision precision);

    // ---- Layout ----

    // Scale a label of any kind down to a limit, or back to 1 when it fits. Null is passed over.
    static void ScaleLabel(Node* label, float maxWidth);
    static void ScaleLabel(ZBImageLabelSpriteFormated* label, float maxWidth);
    static void ScaleLabelH(Node* label, float maxHeight);
    static void ScaleLabelH(ZBImageLabelSpriteFormated* label, float maxHeight);

    // What a notch or rounded corners take from the screen.
    static float GetSafeHeightTop();
    static float GetSafeHeightBottom();

    static void SpriteSetGray(Sprite* sprite);
    // The node's scale times that of every ancestor.
    static float getNodeScale(const Node* node);
    // The node keeps its place on screen, and loses its actions.
    static void ChangeParent(Node* node, Node* newParent, int z);
    // The subtree, each node before its children.
    static std::vector<Ref<Node>> GetAllChildren(Node* node, bool includeSelf);
    static void _AddChildren(Node* node, std::vector<Ref<Node>>& into);

    // Puts a node's anchor at a share of its parent's size, plus an offset.
    static void align(Node* node, Vec2 ratio, Vec2 offset = {});
    static void alignCenter(Node* node, Vec2 offset = {}) { align(node, anchor::kCentre, offset); }
    static void alignTop(Node* node, Vec2 offset = {}) { align(node, anchor::kTop, offset); }
    static void alignBottom(Node* node, Vec2 offset = {}) { align(node, anchor::kBottom, offset); }
    static void alignLeft(Node* node, Vec2 offset = {}) { align(node, anchor::kLeft, offset); }
    static void alignRight(Node* node, Vec2 offset = {}) { align(node, anchor::kRight, offset); }
    static void alignLeftTop(Node* node, Vec2 offset = {}) { align(node, anchor::kTopLeft, offset); }
    static void alignLeftBottom(Node* node, Vec2 offset = {}) { align(node, anchor::kBottomLeft, offset); }
    static void alignRightTop(Node* node, Vec2 offset = {}) { align(node, anchor::kTopRight, offset); }
    static void alignRightBottom(Node* node, Vec2 offset = {}) { align(node, anchor::kBottomRight, offset); }

    // The curve that follows a circle round `centre` from `start` to `end`.
    static Bezier ArcToBezier(Vec2 centre, Vec2 start, Vec2 end, bool clockwise);

    // ---- Motion and effects ----

    static ColorLayer* AddSemiBlackBg(Node* parent, bool fade, float opacity);
    static void DoPopDialogAnim(Node* content, Callback done);
    // Unlike its namesake in QHUtilities, it calls back first and waits afterwards.
    static void DoCloseDialogAnim(Node* content, Callback done, float wait);
    // With `allToFull` every node fades in fully, not only buttons.
    static void DoAppearAnim(Node* node, float wait, float seconds, float fromScale, bool allToFull);
    static void DoVanishAnim(Node* node, float wait, float seconds, float toScale, bool remove);
    static void DoBreathAnim(Node* node, float halfPeriod, float peakScale);
    // Between two opacities for ever, resting at each.
    static void DoFadeAnim(Node* node, bool withChildren, int from, int to, float fadeSeconds, float holdSeconds);
    static void DoFlipXAnim(Sprite* sprite, const std::string& back, float shrinkSeconds, float growSeconds);

    struct Sweep {
        std::string mask, light;
        bool showMask = true;
        int opacity = 255;
        Vec2 scale{1, 1};
        float rotation = 0;
        // Offsets from just outside the mask's top-left and bottom-right corners.
        Vec2 start{}, end{};
        float seconds = 1, returnSeconds = 0, pause = 1;
    };
    // A light that sweeps across the opaque parts of a picture, for ever.
    static Node* CreateSweepLight(const Sweep& sweep);
    static void ShowReflection(Sprite* sprite, float offset);
    static Sprite* ShowFinger(Node* parent, Vec2 position, const std::string& picture);
    static void HideFinger(Sprite* finger);

    static void ShowLogLabel(Node* parent, Vec2 position, const std::string& text, int size, Color color, float wait);
    static void PrintLongLog(const std::string& tag, const std::string& text, int maxLineLength);

    // ---- The background that the install's advertisement promised ----

    // Decides once per install. An empty text asks the host for the attribution.
    static void SaveAdBgData(const std::string& attribution);
    static NineSlice* CreateAdBgSprite(bool large);
    static NineSlice* CreateSpriteFromData(const Store::Bytes& picture);
};

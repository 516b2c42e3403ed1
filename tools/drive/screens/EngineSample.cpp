// One page with everything that the engine can draw.
#include "Prelude.h"
#include "tools/drive/Screens.h"

namespace {

// Builds a single scene that shows text, scripts, widgets and effects together, so that one
// screenshot covers the engine's drawing. init() lays the background and banner, then makes four
// cards and hands each to a method that fills it, placing things in the card's own coordinates.
// ink() and title() give most labels their shared look, and the entry at the end creates the scene
// anew each time that it is opened.
constexpr Color kBrown{131, 71, 48}, kCream{255, 251, 230}, kLeaf{40, 120, 40}, kRed{214, 60, 50}, kGold{255, 190, 50};
constexpr const char* kFont = "fonts/PoetsenOne.ttf";
constexpr TextBox kCentred{.align = Align::Centre, .verticalAlign = VerticalAlign::Centre};

TextStyle ink(float size, Color color = kBrown) { return {.font = kFont, .size = size, .color = color}; }

// The fill is the same cream throughout; the colour passed in is that of the outline.
Label* title(const std::string& text, float size, Color outline) {
    return Label::create(text, {.font = kFont, .size = size, .color = kCream, .outline = {outline, 3}});
}

class EngineSample : public Scene {
public:
    bool init() {
        add(Sprite::create("bg/bg0.jpg"), {.at = centre()})->setContentSize(getContentSize());
        addBanner();
        // The cards are stacked by hand as bottom edge and height, with gaps of 10: the lowest
        // spans 15 to 305, the next 315 to 645, then 655 to 925 and 935 to 1185. Changing one
        // height means moving every card above it.
        addTextStyles(addCard(935, 250));
        addScripts(addCard(655, 270));
        addWidgets(addCard(315, 330));
        addEffects(addCard(15, 290));
        return true;
    }

private:
    Node* addCard(float bottom, float height) {
        return add(NineSlice::create("sample/card.png", {720, height}),
                   {.at = Vec2(width() / 2, bottom), .anchor = anchor::kBottom});
    }

    void addBanner() {
        auto* banner =
            add(Skeleton::create("sample/banner.json", "sample/banner.atlas"), {.at = Vec2(width() / 2, 1260)});
        banner->loop("idle");
        // Hung on the skeleton's slot rather than on the scene, to show a label carried along by
        // the animation.
        banner->getSlotNode("title")->add(title("A slot's child", 38, kBrown));
    }

    static void addTextStyles(Node* card) {
        card->add(title("Outline", 44, kBrown), {.at = Vec2(115, 200)});
        card->add(Label::create("Shadow", ink(44, kRed)), {.at = Vec2(305, 200)})->setShadow({0, 0, 0, 70}, {2, -3});
        auto* gradient = card->add(title("Gradient", 44, kBrown), {.at = Vec2(505, 200)});
        gradient->setGradientEnd(kGold);
        card->add(Label::create("Link", ink(32)), {.at = Vec2(655, 200)})->setUnderline(true);

        auto* letters = card->add(Label::create("Letters", ink(44, kWhite)), {.at = Vec2(115, 135)});
        // Styles letters one by one: even places turn red and tilt one way, odd ones turn green
        // and tilt the other.
        for (int i = 0; i < letters->getLetterCount(); ++i) {
            letters->getLetter(i)->setColor(i % 2 == 0 ? kRed : kLeaf);
            letters->getLetter(i)->setRotation(i % 2 == 0 ? -12 : 12);
        }
        // With wrapping off, the text can meet the 450 width only by shrinking.
        card->add(Label::create("Too long for its box, so it shrinks until it fits", ink(44),
                                {.size = {450, 0}, .wrap = false, .shrink = true}),
                  {.at = Vec2(460, 135)});
        card->add(RichText::create({{"Rich text wins ", ink(30)}, {"50", ink(44, kRed)}, {" coins", ink(30)}}),
                  {.at = Vec2(190, 65)});
        // Names a system font, where the other labels on this card use a font file.
        card->add(Label::create("System font 12:34", {.font = "Helvetica-Bold", .size = 30, .color = kBrown}),
                  {.at = Vec2(540, 65)});
    }

    static void addScripts(Node* card) {
        // Each sample strains layout differently: Arabic joins its letters and runs right to left,
        // Thai stacks marks above and below, and Chinese has no spaces at which to break a line.
        const struct {
            const char *font, *text;
        } scripts[] = {
            {"fonts/NotoSansArabic-Bold.ttf", "حرّك البلاطة حتى ترى توأمها واربح 50 عملة"},
            {"fonts/tahomabd.ttf", "เลื่อนไพ่ให้ตรงกับคู่ของมันเพื่อรับเหรียญ"},
            {"fonts/vistaBold.ttf", "滑动麻将牌，让它看见相同的一张。"},
        };
        float x = 130;
        for (const auto& [font, text] : scripts) {
            auto* label = card->add(
                Label::create(text, {.font = font, .size = 30, .color = kCream, .outline = {kBrown, 2.5f}}, kCentred),
                {.at = Vec2(x, 175)});
            label->setDimensions({200, 150});
            label->setShrink(true);
            // The box's 200 plus a gap of 30, which puts the three labels at 130, 360 and 590.
            x += 230;
        }
        // Asks for the usual font but mixes Hebrew, Cyrillic, Korean and Japanese, to show what is
        // drawn for letters that may have to come from another font.
        card->add(Label::create("Fallback: שלום Привет 안녕 こんにちは", ink(32)), {.at = Vec2(360, 58)});
    }

    static void addWidgets(Node* card) {
        auto* button = card->add(Button::create("sample/button.png"), {.at = Vec2(130, 265)});
        button->setTitle(title("Button", 34, kLeaf));
        // Captures the pointer by value, since the local variable is gone by the time of a tap.
        button->onTap([button] { button->setTitle(title("Tapped", 34, kLeaf)); });
        card->add(Menu::create(MenuItem::create(Sprite::create("sample/gear.png"), nullptr)), {.at = Vec2(290, 265)});
        card->add(ProgressBar::create("sample/ring.png", ProgressBar::Fill::Clockwise), {.at = Vec2(390, 267)})
            ->setPercentage(70);

        // Shared by the edit box and its background, so that the two stay the same size.
        const Size field{200, 54};
        auto* name = EditBox::create(field, Label::create("", ink(28)), NineSlice::create("sample/row.png", field));
        card->add(name, {.at = Vec2(130, 178), .anchor = anchor::kCentre, .name = "name"})->setPlaceholder("Edit box");
        Node* groove = card->add(Sprite::create("sample/groove.png"), {.at = Vec2(342, 178)});
        groove->add(ProgressBar::create("sample/bar.png"), {.at = groove->centre()})->run(progressTo(0.5f, 60));

        auto* strip =
            card->add(ScrollView::create({410, 100}, ScrollView::Direction::Horizontal), {.at = Vec2(30, 34)});
        strip->setInnerSize({900, 100});
        // The last tile lies at 42 + 92 * 9 = 870, within the inner width of 900 but far beyond
        // the 410 in view, so the strip has something to scroll. Scales step down from 0.62 to
        // 0.34 over five tiles, then start again.
        for (int i = 0; i < 10; ++i) {
            auto* tile = strip->getContainer()->add(Sprite::create("sample/tile.png"),
                                                    {.at = Vec2(42 + 92 * i, 50), .scale = 0.62f - 0.07f * (i % 5)});
            tile->setGrey(i == 1);
        }
        // At 60 a row, the 270 of height shows four and a half of the 20 rows, so this too has to
        // scroll.
        card->add(TableView::create({220, 270}, tableRows()), {.at = Vec2(470, 34)});
    }

    static TableView::Source tableRows() {
        // Makes a new cell at each call instead of reusing one. Rows count from 0 and captions
        // from 1, and a ground of 54 in a row of 60 leaves a gap of 6.
        const auto cellAt = [](TableView&, int row) {
            auto* cell = TableCell::create();
            Node* ground = cell->add(NineSlice::create("sample/row.png", {220, 54}), {.at = Vec2(110, 33)});
            ground->add(Label::create(fmt::format("Table row {}", row + 1), ink(26)), {.at = ground->centre()});
            return cell;
        };
        return {.rowCount = [] { return 20; }, .rowSize = [](int) { return Size(220, 60); }, .cellAt = cellAt};
    }

    static void addEffects(Node* card) {
        const auto caption = [card](const char* text, float x) {
            card->add(Label::create(text, ink(24)), {.at = Vec2(x, 45)});
        };

        caption("Clipped", 100);
        auto* star = card->add(ClippingNode::create(Sprite::create("sample/star.png")), {.at = Vec2(100, 165)});
        // Cuts by the star picture's alpha: the background shows where the star is more than half
        // opaque.
        star->setAlphaThreshold(0.5f);
        star->add(Sprite::create("bg/bg0.jpg"), {.at = Vec2(0, 60), .scale = 0.2f});

        caption("Inverted", 265);
        auto* hole = ShapeNode::create();
        hole->fillCircle({65, 65}, 50);
        auto* veil = card->add(ClippingNode::create(hole), {.at = Vec2(200, 100)});
        // Turns the circle from a window into a hole. It is centred in the 130 square with a
        // radius of 50, so the layer remains as a frame, 15 wide at its narrowest.
        veil->setInverted(true);
        veil->add(ColorLayer::create({0, 60, 40, 200}, {130, 130}));

        caption("Particles", 440);
        card->add(ParticleSystem::create("sample/fountain.plist"), {.at = Vec2(440, 105)});

        caption("Streak", 615);
        // Starts at 675, which is the circle's middle of 615 plus its radius of 60. That is where
        // Circling puts it at progress 0, so no stray streak is drawn on the first step.
        auto* streak = card->add(MotionStreak::create("sample/streak.png", {.fadeSeconds = 0.8f, .width = 24}),
                                 {.at = Vec2(675, 165)});
        streak->run(forever(timed<Circling>(1, Vec2(615, 165), 60.0f)));
    }

    // Goes once round the middle as progress runs from 0 to 1. Both ends give the same point, so
    // repeating it shows no jump; at 0.25, a middle of (615, 165) and a radius of 60 give (615,
    // 225).
    struct Circling : TimedAction {
        Circling(Vec2 middle, float radius) : middle(middle), radius(radius) {}
        void update(Node& target, float progress) override {
            target.setPosition(middle + Vec2(std::cos(2 * kPi * progress), std::sin(2 * kPi * progress)) * radius);
        }
        Vec2 middle;
        float radius;
    };
};

const drive::Screens kScreens = {{"EngineSample", [] { drive::show(make<EngineSample>()); }}};

}  // namespace

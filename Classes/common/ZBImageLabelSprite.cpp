/*
 * Shows text as a row of pictures, one per mapped character. Setting text ends in layOut, which
 * discards the old sprites and builds new ones, while the formatted variant adds a timed change
 * from one text to another, run as a tagged action. That variant keeps the requested text apart
 * from the text on display, since the two can differ during such a change.
 */
#include "common/ZBImageLabelSprite.h"

#include "common/CountUp.h"

void ZBImageLabelSprite::setTextWithSpace(const std::string& text, float space, FileType fileType,
                                          DigitAlign alignment) {
    m_space = space;
    m_fileType = fileType;
    m_alignment = alignment;
    layOut(text);
}

// Pictures are packed into atlas pages as they are drawn, so a frame's name is simply that of its file.
Sprite* ZBImageLabelSprite::makeGlyph(char character) const {
    const auto picture = m_pictures.find(character);
    Sprite* sprite = picture == m_pictures.end() ? nullptr : Sprite::create(picture->second);
    if (sprite && sprite->getTexture()) return sprite;
    log("Classes/common/ZBImageLabelSprite setTextWithSpace: no picture for '{}' in \"{}\"", character, m_text);
    return nullptr;
}

void ZBImageLabelSprite::layOut(std::string text) {
    // Stored before the glyphs are made, because makeGlyph quotes it when a picture is missing.
    m_text = std::move(text);
    m_glyphs.clear();
    removeAllChildren();

    Size size;
    for (const char character : m_text) {
        Sprite* sprite = makeGlyph(character);
        // A character without a picture is logged and skipped, and takes up no room.
        if (!sprite) continue;
        m_glyphs.emplace_back(sprite);
        size = {size.width + sprite->width() + m_space, std::max(size.height, sprite->height())};
    }

    // The sum counts a space after the last glyph too, which is taken off here. Three glyphs of 20
    // with a space of 2 add up to 66, so the strip is 64 wide and starts at 0, -32 or -64 for
    // left, centre or right.
    const float stripWidth = size.width - m_space;
    float x = m_alignment == DigitAlign::Left ? 0 : m_alignment == DigitAlign::Centre ? -stripWidth / 2 : -stripWidth;
    for (Sprite* sprite : m_glyphs) {
        sprite->setColor(getColor());
        add(sprite, {.at = Vec2{x + sprite->width() / 2, 0}});
        x += sprite->width() + m_space;
    }
    setContentSize(size);
}

void ZBImageLabelSprite::setColor(Color color) {
    // The node keeps the colour as opaque and a lower alpha goes to the glyphs as opacity. An
    // alpha of 255 leaves their opacity untouched.
    Node::setColor(color.withAlpha(255));
    for (Sprite* sprite : m_glyphs) sprite->setColor(getColor());
    if (color.a < 255) setImageLabelOpacity(color.a);
}

void ZBImageLabelSprite::setImageLabelOpacity(int opacity) {
    for (Sprite* sprite : m_glyphs) sprite->setOpacity(opacity);
}

Size ZBImageLabelSprite::getLableContenSize() const {
    // The size below is read from the first glyph, so an empty label has to return first.
    if (m_glyphs.empty()) return {};
    const int count = getImageLabelCount();
    // Takes the first glyph's width for all: three of 20 with a space of 2 give 64.
    return {m_glyphs[0]->width() * count + m_space * (count - 1), m_glyphs[0]->height()};
}

ZBImageLabelSpriteFormated* ZBImageLabelSpriteFormated::createFont(const std::string& prefix,
                                                                   const std::map<char, std::string>& endings,
                                                                   DigitOptions options) {
    auto* label = create(options);
    for (char digit = '0'; digit <= '9'; ++digit) label->mapTextWithImageName(digit, prefix + digit + ".png");
    for (const auto& [character, ending] : endings) label->mapTextWithImageName(character, prefix + ending + ".png");
    return label;
}

bool ZBImageLabelSpriteFormated::init(DigitOptions options) {
    setFileType(options.fileType);
    setAlignment(options.alignment);
    m_maxLength = options.maxLength;
    m_remainder = options.remainder;
    return true;
}

void ZBImageLabelSpriteFormated::setText(const std::string& text) {
    // A timed change still running would go on to overwrite the new text.
    stopAction(ZBImageLabelSpriteFromTo::kTag);
    displayString(text, false);
}

void ZBImageLabelSpriteFormated::setText(const std::string& text, float seconds) {
    // With no duration, or nothing to change on display, the text is set at once, which also ends
    // a running change.
    if (seconds <= 0 || text == shownText()) return setText(text);
    stopAction(ZBImageLabelSpriteFromTo::kTag);
    run(ZBImageLabelSpriteFromTo::create(seconds, shownText(), text).tagged(ZBImageLabelSpriteFromTo::kTag));
    m_fullText = text;
}

void ZBImageLabelSpriteFormated::setTextWithSpace(const std::string& text, float space, FileType fileType,
                                                  DigitAlign alignment, bool force) {
    // Unless forced, an unchanged text returns here, and a new space, file type or alignment is
    // then not applied either.
    if (!force && text == m_fullText) return;
    m_fullText = text;
    ZBImageLabelSprite::setTextWithSpace(text, space, fileType, alignment);
}

void ZBImageLabelSpriteFormated::displayString(const std::string& text, bool force) {
    m_fullText = text;
    // Laying out rebuilds all the sprites, so it is skipped when the display already matches,
    // unless forced.
    if (force || text != shownText()) layOut(text);
}

bool ZBImageLabelSpriteFormated::isChangingText() const { return hasAction(ZBImageLabelSpriteFromTo::kTag); }

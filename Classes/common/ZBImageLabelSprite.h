// Labels drawn with one picture for each character: scores, coin counts, combos.
#pragma once

#include "Prelude.h"

enum class ZBImageLabelSpriteFileType { File, Frame };
// Where the strip of pictures lies from the label's position. It is always centred vertically.
enum class ZBImageLabelSpriteTextAlignment { Left, Centre, Right };
using DigitAlign = ZBImageLabelSpriteTextAlignment;

struct DigitOptions {
    DigitAlign alignment = DigitAlign::Centre;
    ZBImageLabelSpriteFileType fileType = ZBImageLabelSpriteFileType::File;
    // Kept for the caller; neither changes what is shown.
    unsigned maxLength = 0, remainder = 0;
};

class ZBImageLabelSprite : public Node {
public:
    using FileType = ZBImageLabelSpriteFileType;

    static ZBImageLabelSprite* node() { return make<ZBImageLabelSprite>(); }

    // A character without a picture is logged and skipped.
    void mapTextWithImageName(char character, std::string picture) { m_pictures[character] = std::move(picture); }

    virtual const std::string& getText() const { return m_text; }
    virtual void setText(const std::string& text) { layOut(text); }
    void setTextWithSpace(const std::string& text, float space, FileType fileType, DigitAlign alignment);

    // These three take effect with the next text. The space follows every picture and may be negative.
    float getSpace() const { return m_space; }
    void setSpace(float space) { m_space = space; }
    FileType getFileType() const { return m_fileType; }
    void setFileType(FileType fileType) { m_fileType = fileType; }
    DigitAlign getAlignment() const { return m_alignment; }
    void setAlignment(DigitAlign alignment) { m_alignment = alignment; }

    // The tint lasts. An alpha below 255, like setImageLabelOpacity, holds only until the next text.
    void setColor(Color color) override;
    void setImageLabelOpacity(int opacity);
    // Moves nothing: the alignment alone places the strip. Don't give these labels a node's anchor either.
    void setAnchorPoint(Vec2) {}

    int getImageLabelCount() const { return static_cast<int>(m_glyphs.size()); }
    // The strip's size if all its pictures were like the first.
    Size getLableContenSize() const;

    NodeInfo describe() override { return {.text = m_text}; }

protected:
    // Removes every child, not only the old pictures.
    void layOut(std::string text);
    const std::string& shownText() const { return m_text; }

private:
    Sprite* makeGlyph(char character) const;

    std::map<char, std::string> m_pictures;
    std::vector<Ref<Sprite>> m_glyphs;
    std::string m_text;
    float m_space = 0;
    FileType m_fileType = FileType::File;
    DigitAlign m_alignment = DigitAlign::Left;
};

// A digit label that can count from the number it shows to a new one.
class ZBImageLabelSpriteFormated : public ZBImageLabelSprite {
public:
    static ZBImageLabelSpriteFormated* create(DigitOptions options = {}) {
        return make<ZBImageLabelSpriteFormated>(options);
    }
    // Digit d is the picture prefix + d + ".png"; each further character is prefix + its ending + ".png".
    static ZBImageLabelSpriteFormated* createFont(const std::string& prefix, const std::map<char, std::string>& endings,
                                                  DigitOptions options = {});
    bool init(DigitOptions options);

    // During a count, the number last shown.
    const std::string& getText() const override { return m_fullText; }
    // Both forms end a running count.
    void setText(const std::string& text) override;
    void setText(const std::string& text, float seconds);
    // Unless forced, an unchanged text changes nothing, not even the space.
    void setTextWithSpace(const std::string& text, float space, FileType fileType = FileType::File,
                          DigitAlign alignment = DigitAlign::Centre, bool force = false);
    void displayString(const std::string& text, bool force);
    bool isChangingText() const;

    unsigned getMaxLength() const { return m_maxLength; }
    void setMaxLength(unsigned length) { m_maxLength = length; }
    unsigned getRemainder() const { return m_remainder; }
    void setRemainder(unsigned remainder) { m_remainder = remainder; }

private:
    std::string m_fullText;
    unsigned m_maxLength = 0, m_remainder = 0;
};

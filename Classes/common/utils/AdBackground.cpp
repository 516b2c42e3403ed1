/*
 * Picks an advertisement background from the attribution text and keeps its two pictures in the
 * store. SaveAdBgData decides once and records the outcome; CreateAdBgSprite later builds a sprite
 * from the stored bytes, or answers null if there are none.
 */
#include "common/QHUtils.h"
#include "platform/ZPAdjust.h"

namespace {

constexpr int kUndecided = -1;
constexpr Saved<int> kHasPictures{"AD_BG_MODE", kUndecided};
constexpr Saved<std::string> kNumber{"AD_BG_NUM"};
constexpr std::string_view kLargeKey = "AD_BG_DATA_L", kSmallKey = "AD_BG_DATA_S";

// The digits after "_p". The first two pictures are the default one, which has no number.
std::string pictureNumber(const std::string& source) {
    const std::size_t marker = source.find("_p");
    // For "x_p12_y" the marker is at 1, so the digits start at 3 and give "12". Without a marker
    // they start at 1, and the minimum keeps an empty text in range.
    const std::size_t from = std::min(source.size(), marker == std::string::npos ? 1 : marker + 2);
    const std::string digits = source.substr(from, source.find_first_not_of("0123456789", from) - from);
    return digits == "0" || digits == "1" ? "" : digits;
}

}  // namespace

void QHUtils::SaveAdBgData(const std::string& attribution) {
    if (kHasPictures.get() != kUndecided) return;
    const std::string source = attribution.empty() ? ZPAdjust::getPayload() : attribution;
    logLine(source);
    const std::string number = pictureNumber(source);
    kNumber.set(number);

    const std::string large = Files::read(fmt::format("bg/ad/p{}.jpg", number));
    const std::string small = Files::read(fmt::format("shopBg/ad/p{}.png", number));
    // Both pictures must decode before either is stored, so the store never gets one without the
    // other from here.
    const bool usable = Image::decode(large) && Image::decode(small);
    if (usable) {
        Store::shared().setBytes(kLargeKey, {large.begin(), large.end()});
        Store::shared().setBytes(kSmallKey, {small.begin(), small.end()});
    }
    // Failure is saved as 0, which differs from -1, so it too is final.
    kHasPictures.set(usable);
}

NineSlice* QHUtils::CreateAdBgSprite(bool large) {
    const Store& store = Store::shared();
    if (kHasPictures.get() != 1 || !store.has(kLargeKey) || !store.has(kSmallKey)) return nullptr;
    return CreateSpriteFromData(store.getBytes(large ? kLargeKey : kSmallKey));
}

NineSlice* QHUtils::CreateSpriteFromData(const Store::Bytes& picture) {
    std::optional<Image> image = Image::decode(std::string(picture.begin(), picture.end()));
    return image ? make<NineSlice>(std::make_shared<const Texture>(std::move(*image))) : nullptr;
}

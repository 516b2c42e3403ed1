// Bulk work on pixels, for the decoders and the atlas.
#pragma once

#include "engine/render/Image.h"

namespace engine {

/// From straight alpha.
void premultiply(Image& image);

bool isPng(std::string_view file);
/// Nothing when the file is damaged. Any thread may decode.
std::optional<Image> decodePng(std::string_view file);
/// The same into a picture of the file's size, which one thread can make and another fill. False as above, or when the
/// file holds another number of pixels.
bool decodePngInto(std::string_view file, Image& image);

bool isJpeg(std::string_view file);
/// The size in a JPEG's header, read without decoding the rest: a file damaged or cut short further on has one too.
/// Nothing for a damaged header, or one that claims more than `Image::mayHold`.
std::optional<Size> jpegSize(std::string_view file);
/// Nothing when the file is damaged: when its decoder so much as warns, or it has four channels. Any thread may decode,
/// with the very pixels of SDL_image.
std::optional<Image> decodeJpeg(std::string_view file);
/// Into a picture of the file's size, as `decodePngInto`.
bool decodeJpegInto(std::string_view file, Image& image);
/// A PNG or a JPEG, as above.
bool decodeInto(std::string_view file, Image& image);

/// An LZ4 frame of straight RGBA pixels. Nothing when it is damaged, or holds another number of them.
std::optional<Image> unpackPixels(std::string_view frame, int width, int height);
/// The same into a picture of the right size, so that another thread can fill what this one owns. False as above.
bool unpackPixelsInto(std::string_view frame, Image& image);

}  // namespace engine

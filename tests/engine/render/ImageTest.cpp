#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <vector>

#include "Prelude.h"

// Null unless the program runs under ASan.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace {

ptrdiff_t bytesInUse() {
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
    const auto heap = mallinfo2();
    return static_cast<ptrdiff_t>(heap.uordblks + heap.hblkhd);
}

// The screen of another game than ours, with more pixels: its blocks are measured by it.
constexpr int kWidth = 1080, kHeight = 1920;

TEST(Image, FullScreenPicturesKeepTwoBlocksForTheNextAndLetAThirdGo) {
    Image::setScreenSize({kWidth, kHeight});
    constexpr ptrdiff_t kBlock = ptrdiff_t{kWidth} * kHeight * sizeof(Color);
    std::vector<Image> pictures;
    pictures.reserve(3);

    // A screen that asks for three at a time: kept, the third block would stay in use for good.
    for (int i = 0; i < 3; ++i) pictures.emplace_back(kWidth, kHeight);
    const ptrdiff_t together = bytesInUse();
    pictures.clear();
    // Less a little that the pool of blocks may take for its own bookkeeping.
    EXPECT_GE(together - bytesInUse(), kBlock / 2);

    // The usual two take the blocks that were kept, and no new memory.
    const ptrdiff_t before = bytesInUse();
    for (int i = 0; i < 2; ++i) pictures.emplace_back(kWidth, kHeight);
    EXPECT_LT(bytesInUse() - before, kBlock / 2);
}

TEST(Image, APictureInUseCountsAmongTheTwoBlocksKept) {
    Image::setScreenSize({kWidth, kHeight});
    constexpr ptrdiff_t kBlock = ptrdiff_t{kWidth} * kHeight * sizeof(Color);
    const auto makeAndDrop = [&](int count, const Image* copied) {
        std::vector<Image> pictures;
        pictures.reserve(count);
        for (int i = 0; i < count; ++i) {
            if (copied) {
                pictures.push_back(*copied);
            } else {
                pictures.emplace_back(kWidth, kHeight);
            }
        }
    };
    makeAndDrop(3, nullptr);
    const ptrdiff_t twoBlocksKept = bytesInUse();

    // The latest picture drawn keeps its pixels, while two more come and go, made anew or copied.
    const Image kept(kWidth, kHeight);
    makeAndDrop(2, nullptr);
    EXPECT_LT(bytesInUse() - twoBlocksKept, kBlock / 2) << "made";
    makeAndDrop(2, &kept);
    EXPECT_LT(bytesInUse() - twoBlocksKept, kBlock / 2) << "copied";
}

}  // namespace

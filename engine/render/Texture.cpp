#include "engine/render/Texture.h"

#include <chrono>
#include <deque>
#include <fstream>
#include <future>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Beyond 10 MB, keeping more small pictures' pixels spared no decoding in long play.
constexpr size_t kDecodedBudget = size_t{10} << 20, kPreloadBudget = size_t{8} << 20;
// The baker puts a quick copy beside each PNG with more pixels than this.
constexpr int kLargePicture = 256 * 256;

bool isLarge(int width, int height) { return width * height > kLargePicture; }

// The pixels of picture files, which can be decoded again. Small ones are kept within a budget, the oldest going first.
// Of the large ones only the latest is, and it goes before the next is made, whose pixels can then take its memory: it
// has been touched already, which memory new to the process has not.
class DecodedPixels {
public:
    static DecodedPixels& shared() {
        // Never destroyed, so that textures may be at any time.
        static auto* const pixels = new DecodedPixels;
        return *pixels;
    }

    void add(Image& image) {
        if (isLarge(image.width(), image.height())) {
            dropLarge();
            m_large = &image;
            return;
        }
        m_bytes += image.byteCount();
        while (m_bytes > kDecodedBudget && !m_images.empty()) drop(*m_images.front());
        m_images.push_back(&image);
    }

    void dropLarge() {
        if (m_large) drop(*m_large);
    }

    void drop(Image& image) {
        if (std::erase(m_images, &image) > 0) m_bytes -= image.byteCount();
        if (m_large == &image) m_large = nullptr;
        image = {};
    }

    bool hasRoomFor(const Texture& texture) const {
        return !isLarge(texture.width(), texture.height()) &&
               m_bytes + sizeof(Color) * texture.width() * texture.height() <= kPreloadBudget;
    }

private:
    std::deque<Image*> m_images;
    size_t m_bytes = 0;
    Image* m_large = nullptr;
};

// A picture's pixels are made on another thread as soon as it is asked for, while the frame goes on, and taken when it
// is first drawn; those not drawn within a second of frames are dropped. A small one is decoded on one of the threads
// kept for short jobs. A large one is unpacked, or decoded when it has no quick copy, on a thread of its own, two at a
// time and up to the size of the screen, since each holds its pixels until it is drawn: a dialog often has a backdrop
// and a panel.
class PixelsAhead {
public:
    static PixelsAhead& shared() {
        static auto* const ahead = new PixelsAhead;
        return *ahead;
    }

    void start(const TexturePtr& texture, const std::string& path) {
        dropThoseNotTaken();
        if (find(*texture)) return;
        const bool large = isLarge(texture->width(), texture->height());
        const size_t bytes = sizeof(Color) * texture->width() * texture->height();
        if (large ? std::ranges::count(m_jobs, size_t{0}, &Job::smallBytes) >= kMostLargeAtOnce ||
                        bytes > sizeof(Color) * Image::screenPixels()
                  : bytesOfSmallJobs() + bytes > kSmallBytesAhead) {
            return;
        }
        // Read and made here, since memory that another thread asks for is kept for that thread once it is freed.
        // A picture without a quick copy, such as a JPEG, is decoded instead. A damaged file gives an empty image, and
        // is not decoded again when it is drawn; a damaged quick copy gives nothing, and its file is decoded then.
        std::string frame = large ? Files::read(path + ".lz4") : std::string();
        std::string file = frame.empty() ? Files::read(path) : std::string();
        if (frame.empty() && file.empty()) return;
        if (large) DecodedPixels::shared().dropLarge();
        auto make = [frame = std::move(frame), file = std::move(file),
                     pixels = Image(texture->width(), texture->height())]() mutable -> std::optional<Image> {
            if (!frame.empty())
                return unpackPixelsInto(frame, pixels) ? std::optional(std::move(pixels)) : std::nullopt;
            return decodeInto(file, pixels) ? std::move(pixels) : Image();
        };
        std::future<std::optional<Image>> made;
        if (large) {
            made = std::async(std::launch::async, std::move(make));
        } else {
            auto decoding = std::make_shared<std::packaged_task<std::optional<Image>()>>(std::move(make));
            made = decoding->get_future();
            runSoon([decoding] { (*decoding)(); });
        }
        m_jobs.push_back({texture, std::move(made), m_frame, large ? 0 : bytes});
    }

    /// Once a frame, so that a screen that stays up lets go of what it asked for and never drew.
    void nextFrame() {
        ++m_frame;
        dropThoseNotTaken();
    }

    size_t count() const { return m_jobs.size(); }

    /// Nothing unless it was started or its quick copy is damaged, and an empty image when its file is; waits for it
    /// otherwise.
    std::optional<Image> take(const Texture& texture) {
        Job* job = find(texture);
        if (!job) return std::nullopt;
        std::optional<Image> image = job->pixels.get();
        m_jobs.erase(m_jobs.begin() + (job - m_jobs.data()));
        return image;
    }

private:
    static constexpr int kMostLargeAtOnce = 2;
    static constexpr size_t kSmallBytesAhead = size_t{8} << 20;
    // A second's frames.
    static constexpr uint64_t kPatience = 60;

    struct Job {
        std::weak_ptr<const Texture> texture;
        std::future<std::optional<Image>> pixels;
        uint64_t startedAt;  // the frame
        size_t smallBytes;   // 0 for a large picture
    };

    // Only those that are ready: the future of a thread of its own would wait for it.
    void dropThoseNotTaken() {
        std::erase_if(m_jobs, [&](Job& job) {
            const bool ready = job.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            return ready && (job.texture.expired() || m_frame - job.startedAt > kPatience);
        });
    }

    size_t bytesOfSmallJobs() const {
        size_t bytes = 0;
        for (const Job& job : m_jobs) bytes += job.smallBytes;
        return bytes;
    }

    Job* find(const Texture& texture) {
        const auto found =
            std::ranges::find_if(m_jobs, [&](const Job& job) { return job.texture.lock().get() == &texture; });
        return found == m_jobs.end() ? nullptr : &*found;
    }

    std::vector<Job> m_jobs;
    uint64_t m_frame = 0;
};

// The size in a PNG file's header, read without the rest of the file.
std::optional<Size> pngSize(const std::string& path) {
    using namespace std::string_view_literals;
    std::string head(24, '\0');
    std::ifstream(path, std::ios::binary).read(head.data(), std::ssize(head));
    if (!head.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) return {};

    const auto numberAt = [&](size_t offset) {
        uint32_t number = 0;
        for (const char byte : head.substr(offset, 4)) number = number << 8 | static_cast<uint8_t>(byte);
        return number;
    };
    return Size(numberAt(16), numberAt(20));
}

std::unordered_map<std::string, TexturePtr>& cachedTextures() {
    static std::unordered_map<std::string, TexturePtr> textures;
    return textures;
}

}  // namespace

Texture::Texture(Image image) : m_width(image.width()), m_height(image.height()), m_pixels(std::move(image)) {}

Texture::Texture(std::string path, int width, int height) : m_path(std::move(path)), m_width(width), m_height(height) {}

Texture::~Texture() {
    if (!m_path.empty()) DecodedPixels::shared().drop(m_pixels);
}

const Image& Texture::pixels() const {
    if (m_path.empty() || !m_pixels.empty()) return m_pixels;

    std::optional<Image> image;
    image = PixelsAhead::shared().take(*this);
    if (!image && isLarge(m_width, m_height)) {
        DecodedPixels::shared().dropLarge();
        image = unpackPixels(Files::read(m_path + ".lz4"), m_width, m_height);
    }
    if (!image) image = Image::decode(Files::read(m_path));
    if (!image || image->width() != m_width || image->height() != m_height) {
        reportMissing(m_path);
        image = Image(m_width, m_height);
    }
    m_pixels = std::move(*image);
    DecodedPixels::shared().add(m_pixels);
    return m_pixels;
}

void Texture::nextFrame() { PixelsAhead::shared().nextFrame(); }

size_t Texture::picturesMadeAhead() { return PixelsAhead::shared().count(); }

void Texture::makePixelsAhead(const TexturePtr& texture) {
    const Texture& picture = *texture;
    if (!picture.m_path.empty() && picture.m_pixels.empty()) PixelsAhead::shared().start(texture, picture.m_path);
}

TexturePtr TextureCache::get(const std::string& file) {
    TexturePtr texture = find(file);
    // One still on the GPU is most likely drawn from there: its pixels, made for nothing, would keep others waiting.
    // Those of the first screen are made while it is built, before its first frame.
    if (texture && Renderer::shared().willDraw() && !Renderer::shared().holds(*texture)) {
        Texture::makePixelsAhead(texture);
    }
    return texture;
}

void TextureCache::preload(const std::string& file) {
    const TexturePtr texture = find(file);
    if (texture && Renderer::shared().hasContext() && DecodedPixels::shared().hasRoomFor(*texture)) texture->pixels();
}

TexturePtr TextureCache::load(const std::string& path) {
    // A PNG or a JPEG is sized by its header alone: one damaged or cut short further on is found so when it is decoded,
    // and drawn transparent in its place. A file of any other kind has no size, as one whose header is damaged.
    std::optional<Size> size = pngSize(path);
    if (!size) size = jpegSize(Files::read(path));
    const int side = GlDevice::largestTextureSide();
    if (!size || !Image::mayHold(size->width, size->height) ||
        (side > 0 && std::max(size->width, size->height) > side)) {
        return {};
    }
    return std::make_shared<Texture>(path, static_cast<int>(size->width), static_cast<int>(size->height));
}

TexturePtr TextureCache::find(const std::string& file) {
    if (file.empty()) return nullptr;
    TexturePtr texture;
    if (const std::string path = Files::resolve(file); !path.empty()) {
        TexturePtr& cached = cachedTextures()[path];
        if (!cached) cached = load(path);
        texture = cached;
    }
    if (!texture) reportMissing(file);
    return texture;
}

void TextureCache::remove(const std::string& file) { cachedTextures().erase(Files::resolve(file)); }

void TextureCache::clear() { cachedTextures().clear(); }

}  // namespace engine

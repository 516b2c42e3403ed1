/*
 * Draws nodes off screen into an image that becomes the sprite's texture, which can then be saved.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace engine {

bool RenderTarget::init(Size size) {
    // Kept apart from the content size, so resizing the sprite leaves the size of later captures
    // alone.
    m_targetSize = size;
    setContentSize(size);
    return true;
}

void RenderTarget::capture(const std::vector<Node*>& nodes) {
    Renderer& renderer = Renderer::shared();
    Image image = renderer.drawOffscreen(m_targetSize, [&] {
        for (Node* node : nodes) {
            if (node) node->visit(renderer, {});
        }
    });
    // An empty image takes the previous capture away.
    setTexture(image.empty() ? nullptr : std::make_shared<Texture>(std::move(image)));
}

std::string RenderTarget::saveToFile(const std::string& file) const {
    const std::string path = file.starts_with('/') ? file : Files::writableFolder() + file;
    return getTexture() && getTexture()->pixels().savePng(path) ? path : std::string();
}

}  // namespace engine

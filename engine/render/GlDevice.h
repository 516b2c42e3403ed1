// Turns draw lists into OpenGL ES 2 calls. It lives no longer than the context that it was made in.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <GLES2/gl2.h>

namespace engine {

class GlDevice {
public:
    static bool isContextCurrent();
    /// GL_MAX_TEXTURE_SIZE, once a context has been current on this thread; 0 before.
    static int largestTextureSide();

    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    void draw(const DrawList& list, Color background);
    /// Draws again only the parts given, in pixels of the surface, over what the surface holds from the last frame:
    /// within each, what `draw` would leave there.
    void drawParts(const DrawList& list, Color background, const std::vector<PixelRect>& parts);
    Image drawOffscreen(const DrawList& list);
    /// Into a transparent texture the size of the list's viewport: the one given, if any, or a new one.
    GLuint drawIntoTexture(const DrawList& list, GLuint texture);
    static Image read(const PixelRect& area);

    /// The pixels may be null, to be filled in later.
    static GLuint createTexture(int width, int height, const Color* pixels);

private:
    struct Program {
        GLuint id = 0;
        GLint pointsToClip = -1;
        GLint alphaThreshold = -1;
    };

    static Program link(const char* fragmentBody);
    void use(const Material& material, Size designSize) const;
    void start(const DrawList& list, Color background) const;

    std::array<Program, 4> m_programs;  // by Shader
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
};

}  // namespace engine

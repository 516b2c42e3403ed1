/*
 * Draws recorded frames with four small shader programs, one index buffer and one vertex buffer.
 * The constructor binds both buffers and enables the vertex attributes once, and later draws rely
 * on that staying so. For each list, start uploads all quads together; then use sets the state for
 * a batch, pointAtQuad moves the attributes to the first quad wanted, and one indexed call draws
 * it. Drawing needs the context to be current.
 */
#include "engine/render/GlDevice.h"

#include "engine/core/Log.h"
#include "engine/render/Damage.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 cornerUv;
attribute vec4 cornerColor;
uniform vec2 pointsToClip;
varying vec2 uv;
varying vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position * pointsToClip - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float alphaThreshold;
varying vec2 uv;
varying vec4 color;
)";

constexpr const char* kPictureShader = "void main() { gl_FragColor = texture2D(picture, uv) * color; }";
constexpr const char* kFlatShader = "void main() { gl_FragColor = color; }";
// The weights add up to 1, so white stays white, and weighing premultiplied colours leaves the
// grey premultiplied by the same alpha.
constexpr const char* kGreyShader = R"(
void main() {
    vec4 pixel = texture2D(picture, uv) * color;
    gl_FragColor = vec4(vec3(dot(pixel.rgb, vec3(0.2126, 0.7152, 0.0722))), pixel.a);
})";
// Discarded pixels do not mark the stencil either, so a mask takes the shape of the picture and
// not of its quad.
constexpr const char* kCutoutShader = R"(
void main() {
    if (texture2D(picture, uv).a * color.a <= alphaThreshold) discard;
    gl_FragColor = color;
})";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void setEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void useBlend(Blend blend) {
    setEnabled(GL_BLEND, blend != Blend::Replace);
    // The source is premultiplied, hence GL_ONE where its colour is simply added. Multiply gives
    // s*d + d*(1-a): white at half alpha has s = 0.5, and over d = 0.8 yields 0.4 + 0.4, leaving
    // the backdrop as it was.
    switch (blend) {
        case Blend::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive: return glBlendFunc(GL_ONE, GL_ONE);
        case Blend::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        case Blend::Masked: return glBlendFunc(GL_DST_ALPHA, GL_ZERO);
        case Blend::Replace: return;
    }
}

void useStencil(const StencilState& stencil) {
    const bool showsColors = stencil.writtenBit == 0;
    glColorMask(showsColors, showsColors, showsColors, showsColors);
    // GL writes no stencil while the test is off, so a mask that tests nothing still needs it on.
    setEnabled(GL_STENCIL_TEST, stencil.testedBits != 0 || stencil.writtenBit != 0);
    glStencilMask(stencil.writtenBit);
    // The reference serves both the test and GL_REPLACE. With expected 1, testedBits 1 and
    // writtenBit 2 it is 3: the test compares only the bit of value 1, and the write, limited by
    // the stencil mask, sets only that of value 2.
    glStencilFunc(GL_EQUAL, stencil.expected | stencil.writtenBit, stencil.testedBits);
    glStencilOp(GL_KEEP, GL_KEEP, showsColors ? GL_KEEP : GL_REPLACE);
}

void clearStencil(uint8_t bit) {
    // glClear obeys the scissor and the stencil mask: the scissor must be off to reach the whole
    // surface, and the mask spares the bits of other levels.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
}

// Only what counts within the part is cleared.
void clearStencil(uint8_t bit, const PixelRect& part) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(part.x, part.y, part.width, part.height);
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void pointAtQuad(size_t index) {
    // With a buffer bound, GL takes the pointer as a byte offset into it. Moving the offset lets
    // each batch use the same indices from 0, however many quads come before it.
    const auto field = [index](size_t offset) { return reinterpret_cast<const void*>(index * sizeof(Quad) + offset); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, uv)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), field(offsetof(Vertex, color)));
}

// Two triangles per quad, sharing corners 0 and 2: quad 1 gives 4 5 6, 4 6 7. The last corner of
// 16384 quads is 65535, the highest a GLushort holds.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (uint32_t quad = 0; quad < DrawList::kMaxBatchQuads; ++quad) {
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

}  // namespace

bool GlDevice::isContextCurrent() { return glGetString(GL_VERSION) != nullptr; }

int GlDevice::largestTextureSide() {
    // Of the first context; another made later on the same device answers the same.
    static std::atomic<GLint> side = 0;
    if (GLint answer = 0; side == 0 && isContextCurrent()) {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &answer);
        side = answer;
    }
    return side;
}

// The order must follow the enum Shader, whose value use takes as the index.
GlDevice::GlDevice() : m_programs{link(kPictureShader), link(kGreyShader), link(kCutoutShader), link(kFlatShader)} {
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    const auto indices = quadIndices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    for (const GLuint attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    glUseProgram(0);
    for (const Program& program : m_programs) glDeleteProgram(program.id);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

GlDevice::Program GlDevice::link(const char* fragmentBody) {
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, kVertexShader);
    attachShader(id, GL_FRAGMENT_SHADER, std::string(kFragmentPreamble) + fragmentBody);
    // Locations take effect at linking, so they are bound before it; being the same in each
    // program, one set of attribute pointers serves them all.
    glBindAttribLocation(id, kPosition, "position");
    glBindAttribLocation(id, kUv, "cornerUv");
    glBindAttribLocation(id, kColor, "cornerColor");
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        log("A shader could not be built: {}", reason.data());
    }
    // A uniform that a program does not use has location -1, and GL ignores values set there, so
    // use need not tell the shaders apart.
    return {id, glGetUniformLocation(id, "pointsToClip"), glGetUniformLocation(id, "alphaThreshold")};
}

GLuint GlDevice::createTexture(int width, int height, const Color* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and ES 2 demands edge clamping for sides that are not
    // powers of two. The texture is left bound and is the caller's to delete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

void GlDevice::use(const Material& material, Size designSize) const {
    const Program& program = m_programs[static_cast<size_t>(material.shader)];
    glUseProgram(program.id);
    // The shader then subtracts 1: for a design width of 800 the factor is 0.0025, so 0 goes to
    // -1, 400 to 0 and 800 to 1.
    glUniform2f(program.pointsToClip, 2 / designSize.width, 2 / designSize.height);
    glUniform1f(program.alphaThreshold, material.stencil.alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, material.page);
    glEnable(GL_SCISSOR_TEST);
    glScissor(material.scissor.x, material.scissor.y, material.scissor.width, material.scissor.height);
    useBlend(material.blend);
    useStencil(material.stencil);
}

void GlDevice::start(const DrawList& list, Color background) const {
    // The last batch drawn may have turned colour writes off, and glClear would then leave the
    // colours alone.
    useStencil({});
    glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, background.a / 255.0f);
    glViewport(list.viewport.x, list.viewport.y, list.viewport.width, list.viewport.height);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.quads) * sizeof(Quad), list.quads.data(), GL_STREAM_DRAW);
}

void GlDevice::draw(const DrawList& list, Color background) {
    start(list, background);
    // A scissor left from an earlier batch would confine the clearing; use turns it on again.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);

    size_t firstQuad = 0;
    for (const Batch& batch : list.batches) {
        if (batch.clearedStencilBit != 0) {
            clearStencil(batch.clearedStencilBit);
            continue;
        }
        if (batch.quadCount == 0) continue;
        use(batch.material, list.designSize);
        pointAtQuad(firstQuad);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
        firstQuad += batch.quadCount;
    }
}

void GlDevice::drawParts(const DrawList& list, Color background, const std::vector<PixelRect>& parts) {
    start(list, background);
    for (const PixelRect& part : parts) {
        useStencil({});
        glEnable(GL_SCISSOR_TEST);
        glScissor(part.x, part.y, part.width, part.height);
        // Clearing a part that opaque pictures fill would cost as much as drawing one of them again.
        if (!filledWithoutBlending(list, part)) glClear(GL_COLOR_BUFFER_BIT);
        size_t firstQuad = 0;
        for (const Batch& batch : list.batches) {
            if (batch.clearedStencilBit != 0) {
                clearStencil(batch.clearedStencilBit, part);
                continue;
            }
            const size_t end = firstQuad + batch.quadCount;
            const PixelRect scissor = intersectionOf(batch.material.scissor, part);
            // The quads of the batch from the first to the last that reach into the part: one call, as in a whole
            // frame, and those between are cut away by the scissor.
            size_t first = end, last = firstQuad;
            // The range starts out reversed, so a batch that does not reach the part stays empty
            // and is skipped. If of quads 0 to 9 only 3 and 6 touch it, first becomes 3 and last
            // 7, and 4 quads go out as 24 indices.
            for (size_t quad = firstQuad; quad < end && scissor.width > 0 && scissor.height > 0; ++quad) {
                const PixelRect touched = pixelsTouched(list, list.quads[quad], scissor);
                if (touched.width <= 0 || touched.height <= 0) continue;
                first = std::min(first, quad);
                last = quad + 1;
            }
            if (first < last) {
                Material material = batch.material;
                material.scissor = scissor;
                use(material, list.designSize);
                pointAtQuad(first);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((last - first) * 6), GL_UNSIGNED_SHORT, nullptr);
            }
            firstQuad = end;
        }
    }
}

Image GlDevice::drawOffscreen(const DrawList& list) {
    const PixelRect& area = list.viewport;
    GLint previous = 0;
    // The target in use may not be framebuffer 0, so it is noted and put back at the end.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

    const GLuint colors = createTexture(area.width, area.height, nullptr);
    GLuint stencil = 0;
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, area.width, area.height);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);

    draw(list, {0, 0, 0, 0});
    // Reads from the framebuffer bound now, so it comes before the old one is put back.
    Image image = read(area);

    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &colors);
    return image;
}

GLuint GlDevice::drawIntoTexture(const DrawList& list, GLuint texture) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    if (texture == 0) texture = createTexture(list.viewport.width, list.viewport.height, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    draw(list, {0, 0, 0, 0});
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    // Deleting the framebuffer leaves the texture alive; one made here is then the caller's to
    // delete.
    glDeleteFramebuffers(1, &framebuffer);
    return texture;
}

Image GlDevice::read(const PixelRect& area) {
    Image image(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    // GL hands over the bottom row first, so the rows are turned over to start at the top.
    image.flipVertically();
    return image;
}

}  // namespace engine

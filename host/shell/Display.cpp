/*
 * Finds out how much of the last frame a window's back buffer still holds, and reads back what the
 * X server shows. SurfaceAge looks up GLX and EGL functions in libraries that are already loaded,
 * and keeps a query for the one whose context is current. ageToDrawOver turns the query's answer,
 * or the lack of one, into the age to draw over. pixelsShown stands apart from these and copies
 * the window's pixels from the display.
 */
#include "host/shell/Display.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glx.h>
#include <GL/glxext.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <string_view>

namespace shell {
namespace {

// The library that SDL loaded for the context, if it did: asking it costs nothing, while loading one would cost time
// before the first frame.
void* loaded(const char* library) { return dlopen(library, RTLD_LAZY | RTLD_NOLOAD); }

// Null for a library that is not loaded as well as for a missing symbol, so callers need to check
// only the functions.
template <class Function>
Function find(void* library, const char* name) {
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

// Compares whole words of a space-separated list, as a plain search would also find a name that
// merely starts with the one wanted. For "A B" it tests "A", drops two characters and tests "B";
// the clamp on the last word empties the rest and ends the loop. A null list has no names.
bool names(const char* extensions, std::string_view extension) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == extension) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

bool isSoftwareRasteriser() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Without a current context there is no renderer name, and the answer is false.
    const std::string_view name = renderer ? renderer : "";
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

SurfaceAge::SurfaceAge() {
    if (void* glx = loaded("libGL.so.1")) {
        const auto context = find<decltype(&glXGetCurrentContext)>(glx, "glXGetCurrentContext");
        const auto display = find<decltype(&glXGetCurrentDisplay)>(glx, "glXGetCurrentDisplay");
        const auto drawable = find<decltype(&glXGetCurrentDrawable)>(glx, "glXGetCurrentDrawable");
        const auto extensions = find<decltype(&glXQueryExtensionsString)>(glx, "glXQueryExtensionsString");
        const auto query = find<decltype(&glXQueryDrawable)>(glx, "glXQueryDrawable");
        // Both libraries may be loaded at once; only a current context tells that GLX is the one
        // in use. Otherwise the search goes on to EGL.
        if (context && display && drawable && extensions && query && context()) {
            Display* x = display();
            if (names(extensions(x, XDefaultScreen(x)), "GLX_EXT_buffer_age")) {
                // The drawable is looked up at every query, while the display is kept from now.
                m_ask = [x, drawable, query] {
                    // Stays 0, which means undefined pixels, if the query does not fill it in.
                    unsigned int age = 0;
                    query(x, drawable(), GLX_BACK_BUFFER_AGE_EXT, &age);
                    return int(age);
                };
            }
            int opcode = 0, event = 0, error = 0;
            m_copiesToWindow = isSoftwareRasteriser() && !XQueryExtension(x, "DRI3", &opcode, &event, &error);
            // GLX made the context, so EGL has nothing to add even if no age is offered.
            return;
        }
    }
    void* egl = loaded("libEGL.so.1");
    const auto context = find<decltype(&eglGetCurrentContext)>(egl, "eglGetCurrentContext");
    const auto display = find<decltype(&eglGetCurrentDisplay)>(egl, "eglGetCurrentDisplay");
    const auto surface = find<decltype(&eglGetCurrentSurface)>(egl, "eglGetCurrentSurface");
    const auto extensions = find<decltype(&eglQueryString)>(egl, "eglQueryString");
    const auto query = find<decltype(&eglQuerySurface)>(egl, "eglQuerySurface");
    if (!context || !display || !surface || !extensions || !query || context() == EGL_NO_CONTEXT) return;
    EGLDisplay shown = display();
    if (!names(extensions(shown, EGL_EXTENSIONS), "EGL_EXT_buffer_age")) return;
    m_ask = [shown, surface, query] {
        EGLint age = 0;
        return query(shown, surface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age) == EGL_TRUE ? int(age) : 0;
    };
}

int ageToDrawOver(std::optional<int> answer, bool copiesToWindow) {
    // An answer of 2 stays 2, and a negative one counts as 0, which has the frame drawn whole.
    if (answer) return std::max(*answer, 0);
    return copiesToWindow ? 1 : 0;
}

engine::Image pixelsShown(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the structure to know its layout, so it must be set before the
    // call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* display = info.info.x11.display;
    const ::Window shown = info.info.x11.window;
    // Whatever was sent to the display before, the frame's pixels too, has arrived.
    XSync(display, False);
    XWindowAttributes attributes{};
    // XGetImage raises an X error for a window that is not viewable, and Xlib's default handler
    // would end the process.
    if (!XGetWindowAttributes(display, shown, &attributes) || attributes.map_state != IsViewable) return {};
    // XDestroyImage is a macro, which cannot be handed over as a deleter itself.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, shown, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap),
        destroy);
    if (!image) return {};
    engine::Image pixels(image->width, image->height);
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        // Moves a channel down to the lowest bits: pixel 0x336699 with mask 0xff0000 gives
        // 0x330000, shifted by 16 to 0x33. An empty mask is caught first, since its shift would be
        // as wide as the type.
        return uint8_t(mask ? (pixel & mask) >> std::countr_zero(mask) : 0);
    };
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            pixels.at(x, y) = {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                               channel(pixel, image->blue_mask), 255};
        }
    }
    return pixels;
}

}  // namespace shell

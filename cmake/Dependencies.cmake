find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer libpng libturbojpeg glesv2 pangocairo pangoft2 fontconfig sqlite3 pugixml liblz4)
# What the window asks of the display itself.
pkg_check_modules(Display REQUIRED IMPORTED_TARGET x11)

# javac, jni.h and libjvm all come from this one JDK.
file(GLOB jdk_candidates /usr/lib/jvm/java-17-openjdk-*)
find_path(VARNISK_JDK include/jni.h PATHS ${jdk_candidates} NO_DEFAULT_PATH REQUIRED)
set(JNI_INCLUDE_DIRS ${VARNISK_JDK}/include ${VARNISK_JDK}/include/linux)

# Everything comes from the system: see packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
foreach(package SDL2 SDL2_image SDL2_ttf SDL2_mixer PNG box2d SQLiteCpp CURL litehtml pugixml fmt glm CLI11 GTest)
    find_package(${package} REQUIRED)
endforeach()
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(deflate REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng)
pkg_check_modules(vorbis REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(synth REQUIRED IMPORTED_TARGET fluidsynth vorbisenc vorbisfile vorbis ogg)

# Their -pthread would differ from the precompiled header's flags, and the C library has threads built in.
set_target_properties(PkgConfig::rsvg PkgConfig::synth PROPERTIES INTERFACE_COMPILE_OPTIONS "")

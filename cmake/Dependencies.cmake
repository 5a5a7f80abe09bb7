find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 libpng freetype2 openal libcrypto libcurl dbus-1)
pkg_check_modules(BAKE REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 libpng cairo fontconfig fluidsynth stb)

# The only libraries that game code may include.
add_library(vocabulary INTERFACE)
target_link_libraries(vocabulary INTERFACE glm::glm fmt::fmt Boost::headers Threads::Threads)
target_compile_definitions(vocabulary INTERFACE GLM_FORCE_CTOR_INIT)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
    PkgConfig::PLATFORM box2d::box2d nlohmann_json::nlohmann_json spdlog::spdlog)

add_library(bake_libraries INTERFACE)
target_link_libraries(bake_libraries INTERFACE PkgConfig::BAKE CLI11::CLI11)

# Tavolen.exe: the Win32 platform over the logic, linked statically.
file(GLOB TAVOLEN_WIN32_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp)
list(FILTER TAVOLEN_WIN32_SOURCES EXCLUDE REGEX "WinMain\\.cpp$")
file(GLOB TAVOLEN_RC CONFIGURE_DEPENDS src/resources/*.rc)
add_library(tavolen_win32 STATIC ${TAVOLEN_WIN32_SOURCES})
target_link_libraries(tavolen_win32 PUBLIC tavolen_logic tavolen_platform comctl32 user32 gdi32 kernel32 advapi32)
target_compile_definitions(tavolen_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
  _WIN32_WINNT=0x0601 WINVER=0x0601)

add_executable(Tavolen WIN32 src/platform/win32/WinMain.cpp ${TAVOLEN_RC})
target_link_libraries(Tavolen PRIVATE tavolen_win32)
if(MINGW)
  target_link_options(Tavolen PRIVATE -static -static-libgcc -static-libstdc++ -municode)
  target_link_options(tavolen_win32 INTERFACE -static)
elseif(MSVC)
  # The manifest comes from the resource script; the linker must not add its own.
  target_link_options(Tavolen PRIVATE /MANIFEST:NO)
endif()

# The release folder: the program with its user guide and licence beside it.
install(TARGETS Tavolen RUNTIME DESTINATION .)
install(FILES dist/readme.txt DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)

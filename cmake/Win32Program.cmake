# Tavolen.exe: the Win32 platform over the logic, linked statically.
file(GLOB TAVOLEN_WIN32_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp)
list(FILTER TAVOLEN_WIN32_SOURCES EXCLUDE REGEX "LeanRuntime\\.cpp$")
file(GLOB TAVOLEN_RC CONFIGURE_DEPENDS src/resources/*.rc)
# The resource compiler reports no dependencies: a changed manifest or icon
# file must still rebuild the resources.
set(TAVOLEN_RC_DEPENDS ${CMAKE_SOURCE_DIR}/src/resources/Tavolen.manifest ${CMAKE_SOURCE_DIR}/src/resources/AppIcon.ico)
set_source_files_properties(${TAVOLEN_RC} PROPERTIES OBJECT_DEPENDS "${TAVOLEN_RC_DEPENDS}")
add_library(tavolen_win32 STATIC ${TAVOLEN_WIN32_SOURCES})
# The common controls and the shell are loaded at run time from the system
# folder, after the library search is limited; they are not linked.
target_link_libraries(tavolen_win32 PUBLIC tavolen_logic tavolen_platform user32 gdi32 kernel32 advapi32)
target_compile_definitions(tavolen_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
  _WIN32_WINNT=0x0601 WINVER=0x0601)

add_executable(Tavolen WIN32 src/app/WinMain.cpp ${TAVOLEN_RC})
target_link_libraries(Tavolen PRIVATE tavolen_win32)
option(TAVOLEN_STARTUP_TIMING "Write how long each startup step took to startup-timing.txt (benchmark builds)" OFF)
if(TAVOLEN_STARTUP_TIMING)
  target_compile_definitions(tavolen_win32 PUBLIC TAVOLEN_STARTUP_TIMING)
endif()
# Test builds only: run with TAVOLEN_AS_WINDOWS7=1 in its environment, the
# program (and the Windows-side tests) find none of the calls that Windows 7
# lacks, so the fallbacks written for it run under a newer system or Wine.
# Without the option nothing of it is compiled in: the program reads no
# environment variable.
option(TAVOLEN_WIN7_APIS "Let TAVOLEN_AS_WINDOWS7=1 hide the calls Windows 7 lacks (test builds)" OFF)
if(TAVOLEN_WIN7_APIS)
  target_compile_definitions(tavolen_win32 PUBLIC TAVOLEN_WIN7_APIS)
endif()
# Terminal-server aware: on a Remote Desktop server Windows then spares the program
# the mapping it applies to old programs (a per-user Windows folder, INI files and
# registry keys redirected). The 32-bit exe is large-address aware, so on 64-bit Windows it may use
# 4 GiB of address space (the 64-bit one is by default).
if(MINGW)
  # The program throws and catches nothing, so it is built without exception
  # support and takes the runtime's failure paths from LeanRuntime.cpp: that
  # keeps the library's exception machinery, thread support and demangler out
  # of the exe. Its one thread runs all of its code, so a function's static
  # needs no lock on its first use. It asks no object for its type, so the
  # classes carry no type information (nor the runtime's casting code that
  # comes with it). Each function and datum gets its own section, so the
  # linker drops what nothing calls.
  foreach(target tavolen_platform tavolen_logic tavolen_win32 Tavolen)
    target_compile_options(${target} PRIVATE -fno-exceptions -fno-threadsafe-statics -fno-rtti
      -ffunction-sections -fdata-sections)
  endforeach()
  target_sources(Tavolen PRIVATE src/platform/win32/LeanRuntime.cpp)
  # Sections aligned to pages in the file, too: Windows and Wine can then map
  # the image straight from the file, where with the default 512 bytes Wine
  # copies all of it into private memory. The small writable sections are
  # merged into one, so that fewer of them are padded to a page.
  target_link_options(Tavolen PRIVATE -static -static-libgcc -static-libstdc++ -municode
    -Wl,--tsaware -Wl,--gc-sections -Wl,--file-alignment,4096
    "-Wl,-T,${CMAKE_CURRENT_SOURCE_DIR}/cmake/OneDataSection.ld")
  set_property(TARGET Tavolen APPEND PROPERTY LINK_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/cmake/OneDataSection.ld")
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_link_options(Tavolen PRIVATE -Wl,--large-address-aware)
  endif()
  target_link_options(tavolen_win32 INTERFACE -static)
elseif(MSVC)
  # The manifest comes from the resource script; the linker must not add its own.
  target_link_options(Tavolen PRIVATE /MANIFEST:NO /TSAWARE /LARGEADDRESSAWARE)
endif()

# The release folder: the program with its user guide and licence beside it.
install(TARGETS Tavolen RUNTIME DESTINATION .)
install(FILES dist/readme.txt DESTINATION .)
# The licence ships with Windows line ends, as the user guide does, so that every
# editor shows its lines.
file(READ LICENSE TAVOLEN_LICENSE_TEXT)
string(REPLACE "\r\n" "\n" TAVOLEN_LICENSE_TEXT "${TAVOLEN_LICENSE_TEXT}")
string(REPLACE "\n" "\r\n" TAVOLEN_LICENSE_TEXT "${TAVOLEN_LICENSE_TEXT}")
file(WRITE "${CMAKE_BINARY_DIR}/LICENSE.txt" "${TAVOLEN_LICENSE_TEXT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE)
install(FILES "${CMAKE_BINARY_DIR}/LICENSE.txt" DESTINATION .)

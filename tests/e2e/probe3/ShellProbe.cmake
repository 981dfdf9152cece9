# The second probe, built next to the first so the tests find it there.
add_executable(tvprobe3 ${CMAKE_CURRENT_LIST_DIR}/ShellProbe.cpp)
target_compile_definitions(tvprobe3 PRIVATE UNICODE _UNICODE)
target_link_options(tvprobe3 PRIVATE -static -static-libgcc -static-libstdc++ -municode)
target_link_libraries(tvprobe3 PRIVATE user32 shell32 ole32 uuid)

# tvtipprobe.exe, next to tvprobe.exe: the tooltip windows of a process with
# the tip they show.
add_executable(tvtipprobe ${CMAKE_CURRENT_LIST_DIR}/TipProbe.cpp)
target_compile_definitions(tvtipprobe PRIVATE UNICODE _UNICODE)
target_link_options(tvtipprobe PRIVATE ${TV_PROBE_OPTIONS})
target_link_libraries(tvtipprobe PRIVATE user32)

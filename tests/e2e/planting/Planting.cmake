# The planting test's own programs: stand-ins for system libraries, built
# into a folder of their own so that no other test program finds them beside
# itself, and the control program that loads them by bare name.
foreach(name uxtheme shlwapi shcore)
  add_library(tvplant_${name} SHARED ${CMAKE_CURRENT_LIST_DIR}/Marker.c)
  set_target_properties(tvplant_${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/planted)
  target_link_options(tvplant_${name} PRIVATE -static -static-libgcc)
endforeach()
add_executable(tvloadbyname ${CMAKE_CURRENT_LIST_DIR}/LoadByName.c)
set_target_properties(tvloadbyname PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/planted)
target_link_options(tvloadbyname PRIVATE -static -static-libgcc -municode)

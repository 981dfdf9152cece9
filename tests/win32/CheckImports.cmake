# Fails unless PROGRAM imports from exactly the system's core libraries.
# Anything else is loaded at run time from the system folder, after the
# program has limited the library search; an import would be resolved before
# that, from the program's own folder first.
#   cmake -DOBJDUMP=... -DPROGRAM=... -P CheckImports.cmake
set(expected GDI32.DLL KERNEL32.DLL MSVCRT.DLL USER32.DLL)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
set(imports "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^DLL Name: *" "" name "${line}")
  string(STRIP "${name}" name)
  string(TOUPPER "${name}" name)
  list(APPEND imports "${name}")
endforeach()
list(SORT imports)
if(NOT imports STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} imports ${imports}; only ${expected} may be imported")
endif()
message(STATUS "${PROGRAM} imports ${imports}")

# Delay-loaded system DLLs. A DLL that is not one of Windows's Known DLLs and
# is imported the ordinary way is looked for in the program's folder first,
# before the program has run a line, so a file of that name beside a portable
# copy would run as administrator. These DLLs are linked through delay-import
# libraries instead: each is loaded at its first call, after the program has
# restricted the DLL search to the system folder (platform/win32/dll_search.*).
#
# k47_delay_import(<name>) makes the INTERFACE library k47_delay_<name> for
# <name>.dll: a delay-import library made at configure time from the
# toolchain's own import library lib<name>.a, with every export it lists.

function(k47_delay_import name)
    if(TARGET k47_delay_${name})
        return()
    endif()
    find_library(K47_IMPORT_LIB_${name} NAMES lib${name}.a ${name} REQUIRED NO_CACHE)
    set(dir ${CMAKE_BINARY_DIR}/delay_import)
    set(def ${dir}/${name}.def)
    set(lib ${dir}/lib${name}_delay.a)
    file(MAKE_DIRECTORY ${dir})
    if(NOT EXISTS ${lib} OR ${K47_IMPORT_LIB_${name}} IS_NEWER_THAN ${lib}
       OR ${CMAKE_CURRENT_FUNCTION_LIST_FILE} IS_NEWER_THAN ${lib})
        execute_process(COMMAND ${CMAKE_NM} --defined-only ${K47_IMPORT_LIB_${name}}
                        OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "cannot list the exports of ${K47_IMPORT_LIB_${name}}")
        endif()
        # Each export is a member with an __imp_ pointer; a function also has
        # its stub. Data cannot be delay-loaded, and none is used.
        string(REGEX MATCHALL "[ \t]I __imp_[A-Za-z0-9_@?$]+" pointers "${symbols}")
        set(exports "")
        foreach(pointer IN LISTS pointers)
            string(REGEX REPLACE ".*__imp_" "" export "${pointer}")
            if(symbols MATCHES "[ \t]T ${export}\n")
                list(APPEND exports "    ${export}")
            endif()
        endforeach()
        list(REMOVE_DUPLICATES exports)
        list(LENGTH exports count)
        if(count EQUAL 0)
            message(FATAL_ERROR "no functions found in ${K47_IMPORT_LIB_${name}}")
        endif()
        list(JOIN exports "\n" body)
        file(WRITE ${def} "LIBRARY ${name}.dll\nEXPORTS\n${body}\n")
        execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --output-delaylib ${lib}
                                --dllname ${name}.dll
                        RESULT_VARIABLE rc ERROR_VARIABLE err)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "dlltool failed for ${name}.dll: ${err}")
        endif()
    endif()
    add_library(k47_delay_${name} INTERFACE)
    target_link_libraries(k47_delay_${name} INTERFACE ${lib})
endfunction()

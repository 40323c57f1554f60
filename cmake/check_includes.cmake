# Fails when a source of FOLDER includes a folder that is not in ALLOWED (a list joined by "|").
file(GLOB_RECURSE files ${ROOT}/${FOLDER}/*.cpp ${ROOT}/${FOLDER}/*.h)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${ALLOWED})/")
    if(includes)
        message(SEND_ERROR "${file} includes a folder that ${FOLDER} does not stand on: ${includes}")
    endif()
endforeach()

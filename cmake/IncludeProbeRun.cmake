# Builds an include probe (cmake -DBUILD_DIR=... -DTARGET=... -DHEADERS=a.h,b.h -P ...) and fails
# unless the compiler found none of its headers.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET} -- -k 0
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} built: its headers are all within reach")
endif()
string(REPLACE "," ";" headers "${HEADERS}")
foreach(header ${headers})
    string(REPLACE "." "\\." pattern "${header}")
    # The words of g++ and of clang.
    if(NOT output MATCHES "${pattern}'?:? (No such file or directory|file not found)")
        message(FATAL_ERROR "${TARGET} reaches ${header}:\n${output}")
    endif()
endforeach()
message(STATUS "${TARGET}: none of ${HEADERS} within reach")

# nubeo_add_records(<target> <folder>)
#
# Compiles every .thrift file below <folder> into one static library. `x.thrift` gives <nubeoapi/records/x_types.h>,
# so the file names must be unique. The readers size their lists through quarn::nubeo::sizeList, which the target's
# other sources must define.
function(nubeo_add_records target folder)
    if(NOT THRIFT_COMPILER)
        message(FATAL_ERROR "The Thrift compiler was not found; scripts/install-deps installs it")
    endif()
    set(output ${PROJECT_BINARY_DIR}/generated/nubeoapi/records)
    file(MAKE_DIRECTORY ${output})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.thrift)

    foreach(file IN LISTS files)
        get_filename_component(name ${file} NAME_WE)
        add_custom_command(
            OUTPUT ${output}/${name}_types.cpp ${output}/${name}_types.h
            COMMAND ${THRIFT_COMPILER} --gen cpp:no_skeleton,moveable_types -I ${folder}/core -I ${folder}/records
                    -out ${output} ${file}
            COMMAND ${CMAKE_COMMAND} -DFILE=${output}/${name}_types.cpp -P ${PROJECT_SOURCE_DIR}/cmake/SizeLists.cmake
            DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/SizeLists.cmake
            COMMENT "Compiling ${name}.thrift"
            VERBATIM)
        list(APPEND sources ${output}/${name}_types.cpp)
    endforeach()

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} SYSTEM PUBLIC $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/generated>)
    target_link_libraries(${target} PUBLIC Thrift::thrift)
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -w)
    set_target_properties(${target} PROPERTIES THRIFT_FILES "${files}")
endfunction()

# Debian ships Apache Thrift without a CMake package. Defines Thrift::thrift and THRIFT_COMPILER.
find_path(THRIFT_INCLUDE_DIR thrift/TBase.h)
find_library(THRIFT_LIBRARY thrift)
find_program(THRIFT_COMPILER thrift)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Thrift REQUIRED_VARS THRIFT_LIBRARY THRIFT_INCLUDE_DIR)

if(Thrift_FOUND AND NOT TARGET Thrift::thrift)
    add_library(Thrift::thrift UNKNOWN IMPORTED)
    set_target_properties(Thrift::thrift PROPERTIES
        IMPORTED_LOCATION ${THRIFT_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${THRIFT_INCLUDE_DIR})
endif()

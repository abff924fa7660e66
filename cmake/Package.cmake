# What `cmake --install` gives, and the package for find_package(nubeoapi).
include(CMakePackageConfigHelpers)

# Exports a target as nubeoapi::<name>, the name that it also has in this tree.
function(nubeo_export target name)
    add_library(nubeoapi::${name} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
    install(TARGETS ${target} EXPORT nubeoapi INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} ${ARGN})
endfunction()

set(platform_headers ${CMAKE_INSTALL_INCLUDEDIR}/nubeoapi/platform)
nubeo_export(nubeoapi nubeoapi)
nubeo_export(nubeoapi_headers headers)
nubeo_export(nubeoapi_records records)
nubeo_export(nubeo_platform platform ${platform_headers})
nubeo_export(nubeohost_runtime host_runtime)
nubeo_export(nubeohost_services host_services)
install(TARGETS quorlan quorlan2 brevane DESTINATION ${CMAKE_INSTALL_LIBDIR}/nubeoapi)

install(DIRECTORY include/ ${PROJECT_BINARY_DIR}/generated/ TYPE INCLUDE FILES_MATCHING PATTERN *.h)
install(DIRECTORY platform/include/ platform/host/include/ DESTINATION ${platform_headers})
get_target_property(thrift_files nubeoapi_records THRIFT_FILES)
install(FILES ${thrift_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/nubeoapi/thrift)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/nubeoapi)
write_basic_package_version_file(nubeoapi-config-version.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT nubeoapi NAMESPACE nubeoapi:: FILE nubeoapi-targets.cmake DESTINATION ${package_folder})
install(FILES cmake/nubeoapi-config.cmake cmake/FindThrift.cmake ${PROJECT_BINARY_DIR}/nubeoapi-config-version.cmake
        DESTINATION ${package_folder})

# nubeoapi::nubeoapi       the library, for a host that links it
# nubeoapi::headers        its header alone, for a host that loads it
# nubeoapi::records        the compiled records
# nubeoapi::host_services  the stand-in host libraries
include(CMakeFindDependencyMacro)
find_dependency(Qt5 5.15 COMPONENTS Core Network)

list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
find_dependency(Thrift)
list(POP_FRONT CMAKE_MODULE_PATH)

include(${CMAKE_CURRENT_LIST_DIR}/nubeoapi-targets.cmake)

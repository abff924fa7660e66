# cmake -DFILE=<x_types.cpp> -P SizeLists.cmake
#
# The generated readers size each list from the count in its header before they read an element. This makes them
# size it through quarn::nubeo::sizeList, which first checks that the bytes hold that many elements.
file(READ ${FILE} code)
string(REGEX REPLACE "(this->[A-Za-z0-9_]+)\\.resize\\((_size[0-9]+)\\);" "::quarn::nubeo::sizeList(iprot, \\1, \\2);"
                     code "${code}")
if(code MATCHES "\\.resize\\(")
    message(FATAL_ERROR "${FILE} sizes a list in a way that SizeLists.cmake does not know")
endif()
file(WRITE ${FILE} "#include \"core/support/record_lists.h\"\n${code}")

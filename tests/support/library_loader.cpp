/*
 * Opens the built library and finds its exported functions by name, ending the process if one is
 * missing.
 */
#include "library_loader.h"

#include <QLibrary>

namespace test {
namespace {

template <class Function>
void resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        qFatal("%s", qPrintable(library.errorString()));
}

} // namespace

const Library& loadLibrary()
{
    // The initialiser runs once, even when threads arrive together. The QLibrary going out of
    // scope does not unload the library, so the pointers stay valid.
    static const Library exports = [] {
        QLibrary library(NUBEO_LIBRARY_DIR "/libnubeoapi.so");
        Library resolved{};
        resolve(library, "NubeoApiInit", resolved.init);
        resolve(library, "NubeoApiCall", resolved.call);
        resolve(library, "NubeoApiFeatures", resolved.features);
        resolve(library, "NubeoApiFree", resolved.free);
        return resolved;
    }();
    return exports;
}

} // namespace test

#pragma once

#include "nubeoapi/nubeoapi.h"

namespace test {

struct Library
{
    decltype(&NubeoApiInit) init;
    decltype(&NubeoApiCall) call;
    decltype(&NubeoApiFeatures) features;
    decltype(&NubeoApiFree) free;
};

/// Loads the built library, once, and resolves its exports by name. Ends the process when that fails.
const Library& loadLibrary();

} // namespace test

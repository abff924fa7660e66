#pragma once

#include "nubeoapi/nubeoapi.h"

namespace quarn::nubeo {

/// One call, from NubeoApiCall to its completion.
struct KNubeoapiTaskContext
{
    QByteArray args;
    std::weak_ptr<INubeoApiCallback> callback;
};

using TaskPtr = std::unique_ptr<KNubeoapiTaskContext>;

namespace ResultState = nubeoapi::ResultState;

constexpr bool isResultStateOk(int state)
{
    return state == ResultState::Ok;
}

} // namespace quarn::nubeo

#pragma once

#include "core/support/http_request.h"

namespace quarn::nubeo {

/// Names the caller's device to the message centre, in the record's own bytes and even when they are empty.
template <class Arg>
void addDeviceHeaders(KNubeoapiHttpRequest& request, const Arg& arg)
{
    request.part.headers["Account-Deviceid"] = QByteArray::fromStdString(arg.accountDeviceId);
    request.part.headers["Account-Devicename"] = QByteArray::fromStdString(arg.accountDeviceName);
}

} // namespace quarn::nubeo

#pragma once

#include <QtGlobal>

#define HOST_API Q_DECL_EXPORT

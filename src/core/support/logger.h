#pragma once

#include "core/support/text.h"

namespace quarn::nubeo {

/// Writes "function:line:message" to the host's log. No message may hold a cookie, a key, a password or a URL's path.
class KNubeoApiLogger
{
public:
    static const KNubeoApiLogger& instance();

    void writeError(const char* function, int line, const QString& message) const;
    void writeInfo(const char* function, int line, const QString& message) const;
};

/// Replaces the dump file of that name, when the setting "nuBeoApiWriteLog" asks for dumps.
void writeDebugLogFile(const QString& content, const QString& baseName);

} // namespace quarn::nubeo

// Both take the function's qualified name, then a pattern and its values as fillText() does.
#define NUBEO_LOG_ERROR(function, ...) \
    ::quarn::nubeo::KNubeoApiLogger::instance().writeError(function, __LINE__, ::quarn::nubeo::fillText(__VA_ARGS__))
#define NUBEO_LOG_INFO(function, ...) \
    ::quarn::nubeo::KNubeoApiLogger::instance().writeInfo(function, __LINE__, ::quarn::nubeo::fillText(__VA_ARGS__))

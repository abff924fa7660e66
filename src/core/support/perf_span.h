#pragma once

#include "host/runtime.h"

namespace quarn::nubeo {

/// Shows a scope to the host's performance tool.
class PerfSpan
{
public:
    explicit PerfSpan(const HostPerfEnvState& probe)
    {
        if (!hostPerfToolEnabled)
            return;
        kind = 1;
        id1 = probe.id1;
        id2 = probe.id2;
        hostPerfLogBegin(kind, id1, id2);
    }

    ~PerfSpan()
    {
        if (hostPerfToolEnabled)
            hostPerfLogEnd(kind, id1, id2);
    }

    Q_DISABLE_COPY_MOVE(PerfSpan)

private:
    int kind = 0;
    quint16 id1 = 0;
    quint16 id2 = 0;
};

} // namespace quarn::nubeo

#define NUBEO_PERF_SPAN(tag) \
    static const HostPerfEnvState perfProbe(tag, ""); \
    const ::quarn::nubeo::PerfSpan perfSpan(perfProbe)

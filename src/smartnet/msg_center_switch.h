#pragma once

#include <QString>

/// Whether the message centre is served from the office domain rather than from its own.
bool isMsgCenterDomainIntegrationEnabled();

/// A message-centre path as the chosen domain knows it.
QString msgCenterIntegratedPath(const QString& path);

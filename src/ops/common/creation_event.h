// The analytics event that travels, encrypted, with the creation of an online document.
#pragma once

#include "core/support/json_writer.h"

#include <QDateTime>

#include <string>

namespace quarn::nubeo {

struct CreationEvent
{
    std::string fileType;
    std::string userId;
    std::string companyId;
    std::string entrance;
};

/// Adds "dw_str" to the body, unless the document's type has no event or the encryption fails.
void addEncryptedCreationEvent(JsonObject& body, const CreationEvent& creation);

/// "2024-03-05 09:07:03.042 +0800"
QString currentLocalTimeText(const QDateTime& now = QDateTime::currentDateTime());

} // namespace quarn::nubeo

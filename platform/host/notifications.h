// How updateProfile() tells the services of a change.
#pragma once

#include <QJsonObject>

namespace standin {

void notifyApplication(const QJsonObject& changes);
void notifyConfigCenter(const QJsonValue& before);

} // namespace standin

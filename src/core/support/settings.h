#pragma once

#include <QSettings>

namespace quarn::nubeo {

class KNubeoApiQUARNCloudSettings : public QSettings
{
public:
    KNubeoApiQUARNCloudSettings() : QSettings(NativeFormat, UserScope, "Corvane", "QUARNCloud") {}
};

class KNubeoApiUserCenterSetting : public KNubeoApiQUARNCloudSettings
{
public:
    KNubeoApiUserCenterSetting() { beginGroup("usercenter"); }
};

class KNubeoApiSetting : public KNubeoApiQUARNCloudSettings
{
public:
    KNubeoApiSetting() { beginGroup("usercenter/nubeoapi"); }
};

class KNubeoApiUserCenterCommonSetting : public KNubeoApiQUARNCloudSettings
{
public:
    KNubeoApiUserCenterCommonSetting() { beginGroup("usercenter/common"); }
};

class KNubeoApiOfficeSetting : public QSettings
{
public:
    KNubeoApiOfficeSetting() : QSettings(NativeFormat, UserScope, "Corvane", "Office") {}
};

class KNubeoApiCommonSetting : public KNubeoApiOfficeSetting
{
public:
    KNubeoApiCommonSetting() { beginGroup("6.0/Common"); }
};

/// A switch of KNubeoApiSetting that is on by default, and otherwise only for the exact text "true".
bool isSettingExactlyTrue(const char* key);

// Each of these is worked out once per process.
bool isSupportDriveReplaceZorq();
bool isNeedChecksum();
bool isNubeoSupportProxy();

} // namespace quarn::nubeo

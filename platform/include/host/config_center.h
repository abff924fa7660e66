// The client of the host's configuration centre. It may be called from any thread.
#pragma once

#include "host/export.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QVector>

#include <functional>
#include <memory>

struct HostConfigCenterItem;
using HostConfigCenterItemPtr = std::shared_ptr<const HostConfigCenterItem>;
using HostConfigCenterItems = QMap<QString, HostConfigCenterItemPtr>;

struct HostConfigCenterItem
{
    enum class Kind { Boolean = 0, Number = 1, Text = 2, Object = 3, Array = 4, Other = 5 };

    Kind kind = Kind::Other;
    bool boolean = false;
    double number = 0;
    QString text;
    HostConfigCenterItems members;
    QVector<HostConfigCenterItemPtr> elements;
};

struct HostConfigCenterData
{
    QVector<HostConfigCenterItems> configurations;
};

/// A watcher is named by the text of Qt's SLOT macro, takes no arguments and is called on its receiver's thread.
class HOST_API HostConfigCenter : public QObject
{
public:
    /// Null when the host has no configuration centre.
    static HostConfigCenter* getInstance();

    virtual bool hasInitFinished() = 0;
    virtual bool hasInitFinished(qint64 project) = 0;
    virtual void addInitFinishedWatch(QObject* receiver, const QString& slot) = 0;
    virtual void addInitFinishedWatch(qint64 project, QObject* receiver, const QString& slot) = 0;
    virtual void subscribeProjectInit(int project, QObject* receiver,
                                      std::function<void(int project, bool ok)> ready) = 0;
    virtual void addWatch(qint64 project, QObject* receiver, const QString& slot) = 0;
    virtual void addWatch(qint64 project, qint64 group, QObject* receiver, const QString& slot) = 0;

    virtual std::shared_ptr<const HostConfigCenterData> getData(qint64 project, qint64 group) = 0;
    virtual QJsonObject getMostApplicableGroupConfig(qint64 project, qint64 group) = 0;
    virtual void setI18nCacheToConfigCenter(const QString& text, int projectType) = 0;
};

// From an operation's name to its running object. Both registries are filled while the library loads and only read
// afterwards.
#pragma once

#include "core/support/task_context.h"

#include <QHash>
#include <QObject>

#include <map>

namespace quarn::nubeo {

class KNubeoApiBase;

class KNubeoApiFactory
{
public:
    using Creator = std::unique_ptr<KNubeoApiBase> (*)();

    static KNubeoApiFactory& instance();

    void registerClass(const QString& className, Creator creator);

    /// Null when the class is not registered.
    std::unique_ptr<KNubeoApiBase> createClass(const QString& className) const;

private:
    QHash<QString, Creator> creators;
};

/// A group's manager has one private slot per operation, which takes over the task that it is given.
class KNubeoApiGroupBase : public QObject
{
    Q_OBJECT

public:
    /// Queues the slot `method` on the thread that loaded the library.
    virtual void call(const QString& method, TaskPtr task);
    virtual std::unique_ptr<KNubeoApiBase> createApi(const QString& className);

protected:
    /// The body of every slot.
    void runApi(const QString& className, TaskPtr task);
};

class KNubeoApiGroupMgr
{
public:
    using Managers = std::map<QString, std::unique_ptr<KNubeoApiGroupBase>>;

    static KNubeoApiGroupMgr& instance();

    void registerGroup(const QString& group, std::unique_ptr<KNubeoApiGroupBase> manager);
    void call(const QString& name, TaskPtr task) const;
    const Managers& groups() const { return managers; }

private:
    Managers managers;
};

} // namespace quarn::nubeo

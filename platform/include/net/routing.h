// The interfaces of the smart-routing module. Functions named reservedN only hold place N.
#pragma once

#include <QHostAddress>

#include <memory>

struct ISmartRequestNode
{
    virtual void reserved0() {}
    virtual void reserved1() {}

    /// Null when the host name is to be resolved as usual.
    virtual QHostAddress address() const = 0;
    virtual int nodeType() const = 0;

protected:
    ~ISmartRequestNode() = default;
};

/// Owned by the module. May be called from any thread.
struct ISmartRequestNodeManager
{
    virtual void reserved0() {}

    /// Null when the module has no node for the host.
    virtual std::shared_ptr<ISmartRequestNode> selectNode(const QString& host, int serviceCode) = 0;
    virtual void reserved2() {}
    virtual void reserved3() {}
    virtual void reserved4() {}
    virtual void reportSuccess(const QString& host, std::shared_ptr<ISmartRequestNode> node) = 0;
    virtual void reportFailure(const QString& host, std::shared_ptr<ISmartRequestNode> node) = 0;

protected:
    ~ISmartRequestNodeManager() = default;
};

/// The form of `GetSmartRequestNodeManager` in the module "brevane".
using GetSmartRequestNodeManagerFunction = ISmartRequestNodeManager*();

// A group is one list of X(slot, Class) rows, from which come its manager's slots and its factory entries.
#pragma once

#include "core/api_base.h"
#include "core/registry.h"

#define NUBEO_SLOT(slot, Class) \
    void slot(KNubeoapiTaskContext* task) \
    { \
        runApi(QStringLiteral(#Class), TaskPtr(task)); \
    }

#define NUBEO_DECLARE_CREATOR(slot, Class) std::unique_ptr<KNubeoApiBase> create##Class();
#define NUBEO_REGISTER_CLASS(slot, Class) KNubeoApiFactory::instance().registerClass(#Class, create##Class);

/// Registers the classes of ROWS, then the manager, while the library loads. A row without its class does not link.
#define NUBEO_REGISTER_GROUP(name, Manager, ROWS) \
    ROWS(NUBEO_DECLARE_CREATOR) \
    [[maybe_unused]] static const bool isRegistered = [] { \
        ROWS(NUBEO_REGISTER_CLASS) \
        KNubeoApiGroupMgr::instance().registerGroup(name, std::make_unique<Manager>()); \
        return true; \
    }();

/*
 * Finds the entry points of the two engines and of the routing module at run time, and calls them
 * through typed function pointers. An engine comes from the host's plugin loader or else from a
 * file in the frameworks directory, and its owner gets it as an EnginePtr. The routing module is
 * first looked for among the libraries already in the process, and then loaded from its plugin
 * path if the host's configuration permits.
 */
#include "smartnet/modules.h"

#include "host/runtime.h"

#include <QDir>
#include <QLibrary>

#include <dlfcn.h>

namespace smartnet {
namespace {

constexpr auto routingModule = "brevane";
constexpr auto routingEntry = "GetSmartRequestNodeManager";

QFunctionPointer resolveInFile(const QString& path, const char* entry)
{
    // The static QLibrary::resolve loads the file if needed and leaves it loaded, so the pointer
    // stays usable until the process ends.
    return QFile::exists(path) ? QLibrary::resolve(path, entry) : nullptr;
}

EnginePtr loadEngine(const QString& module, const char* entry, const EngineClient& client)
{
    QLibrary* plugin = hostLoadPluginModule(module);
    // The file is tried only when the host returns no plugin; a plugin that lacks the entry gives
    // null.
    const QFunctionPointer create =
        plugin ? plugin->resolve(entry) : resolveInFile(hostFrameworksDir() + '/' + hostLibRelativePath(module), entry);

    // It stays null when there is no entry point or the factory sets nothing, and the caller then
    // gets an empty EnginePtr.
    INetworkManager* engine = nullptr;
    if (create) {
        reinterpret_cast<CreateNetworkManagerFunction*>(create)(client.appName, client.version, client.userAgent,
                                                                client.extra, &engine);
    }
    return EnginePtr(engine);
}

/// QLibrary knows only the libraries that were loaded through it, and the host may have used other means.
QFunctionPointer resolveInLoadedRoutingModule()
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process. The handle isn't
    // closed, so the module can't be unloaded while its entry point is in use.
    void* module = dlopen(QFile::encodeName(hostLibFileName(routingModule)).constData(), RTLD_LAZY | RTLD_NOLOAD);
    return module ? reinterpret_cast<QFunctionPointer>(dlsym(module, routingEntry)) : nullptr;
}

QFunctionPointer loadBrevaneLibrary()
{
    if (!hostManagedConfigSupport("SmartNetworkSwitch"))
        return nullptr;
    return resolveInFile(hostPluginPath(routingModule) + QDir::separator() + hostLibFileName(routingModule),
                         routingEntry);
}

} // namespace

EnginePtr loadQuorlanEngine(const EngineClient& client)
{
    return loadEngine("quorlan", "createNetworkManager", client);
}

EnginePtr loadQuorlan2Engine(const EngineClient& client)
{
    return loadEngine("quorlan2", "createNetwork2Manager", client);
}

ISmartRequestNodeManager* smartRequestNodeManager()
{
    static std::atomic<QFunctionPointer> found{nullptr};
    QFunctionPointer entry = found;
    if (!entry)
        entry = resolveInLoadedRoutingModule();
    if (!entry) {
        // Our own load is tried once and its result kept, even a null. The search above is
        // repeated until something is found, so a module that the host loads later is still picked
        // up.
        static const QFunctionPointer own = loadBrevaneLibrary();
        entry = own;
    }
    if (!entry)
        return nullptr;
    found = entry;
    // Only the entry point is remembered; the manager itself is asked for on each call.
    return reinterpret_cast<GetSmartRequestNodeManagerFunction*>(entry)();
}

} // namespace smartnet

// A small host: it creates a folder, renames a file, reads the file's information, and asks for one that is not there.
#include "client.h"
#include "sample_service.h"

#include <nubeoapi/records/clouddoc_file_changes_types.h>
#include <nubeoapi/records/file_info_types.h>
#include <nubeoapi/records/folder_creation_types.h>
#include <standin/host.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QNetworkProxy>
#include <QSettings>
#include <QTemporaryDir>

#include <iostream>

namespace {

using namespace nubeoapi;
using namespace nubeoapi::clouddoc;

void expectState(int state, const NubeoApiResult& outcome)
{
    if (outcome.resultState != state)
        throw std::runtime_error(outcome.api + " ended with state " + std::to_string(outcome.resultState));
}

void makeCalls(const Client& client)
{
    CreateFolderArg create;
    create.groupId = "12";
    create.parentId = "0";
    create.name = "Reports";
    CreateFolderResult folder;
    expectState(ResultState::Ok, client.call("clouddocfolder.createFolder", create, folder));
    std::cout << "created folder " << folder.folderId << ": " << folder.fileInfo.fileName << '\n';

    RenameArg rename;
    rename.groupId = "12";
    rename.fileId = "345";
    rename.name = "R&D plan.docx";
    DirectJsonResult renamed;
    expectState(ResultState::Ok, client.call("clouddoc.rename", rename, renamed));
    std::cout << "renamed file 345: " << renamed.jsonValue << '\n';

    GetInfoArg ask;
    ask.groupId = "12";
    ask.fileId = "345";
    GetInfoResult info;
    expectState(ResultState::Ok, client.call("clouddocfile.getInfo", ask, info));
    std::cout << "file 345 is " << info.fileInfo.fileName << ", " << info.fileInfo.size << " bytes\n";

    ask.fileId = "999";
    const NubeoApiResult failure = client.call("clouddocfile.getInfo", ask, info);
    expectState(ResultState::NetworkError, failure);
    std::cout << "file 999 failed with state " << failure.resultState << " (HTTP " << failure.httpStatusCode << ", "
              << failure.result << "): " << failure.message << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);

    // An example should use neither the user's settings nor the user's proxy.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);

    // A real host has its own login and domains. The stand-in takes them from a profile.
    SampleService service;
    standin::updateProfile({
        {"domains", QJsonObject{{"drive", service.url()}}},
        {"managedConfig", QJsonObject{{"DriveDomain", true}}},
        {"accountSdk", QJsonArray{"nubeoapi_plg_1"}},
        {"account", QJsonObject{{"userId", "1001"}, {"accessId", "sample-id"}, {"secretKey", "sample-key"}}},
    });

    try {
        makeCalls(Client(NUBEOAPI_FILE));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

// json_benchmark: times the library's reading of JSON objects against Qt's own on the same texts, side by side.
#include "core/support/json.h"
#include "core/support/json_repeats.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using quarn::nubeo::parseJsonObject;
using quarn::nubeo::withoutRepeatedKeys;

QByteArray fileInfo(int id)
{
    return R"({"id": )" + QByteArray::number(id) +
           R"(, "groupid": 1001, "parentid": 0, "fname": "Quarterly report.docx", "fsize": 48213, "ftype": "file",
              "fver": 3, "fsha": "8c3b1f0e9a2d4c6b7e5f1a3c9d2e4b6a8f0c1d3e", "ctime": 1735430400, "mtime": 1735516800,
              "creator": {"id": 1001, "name": "Ann", "avatar": "https://service.test/a/1001.png"},
              "modifier": {"id": 1002, "name": "Ben", "avatar": "https://service.test/a/1002.png"},
              "user_acl": {"rename": 1, "download": 1, "share": 1, "delete": 1, "move": 1, "history": 1},
              "store": 1, "deleted": false, "link_url": "https://service.test/l/abc"})";
}

QByteArray list(int files)
{
    QByteArray text = R"({"result": "ok", "files": [)";
    for (int i = 0; i < files; ++i)
        text += (i == 0 ? "" : ",") + fileInfo(i);
    return text + "]}";
}

QByteArray wideObject(int members, int perObject)
{
    QByteArray text = R"({"list": [{)";
    text.reserve(members * 14 + 100);
    for (int i = 0; i < members; ++i) {
        if (i > 0)
            text += i % perObject == 0 ? "}, {" : ", ";
        text += "\"k" + QByteArray::number(i, 36) + "\":" + QByteArray::number(i % 10);
    }
    return text + "}]}";
}

// An object that writes one key twice, first with a list that Qt would keep if it read both.
QByteArray keyTwice(const QByteArray& key)
{
    return "{\"" + key + "\":[1],\"" + key + "\":2}";
}

// A figure of this process from the system, in KiB; 0 where the system does not tell.
double statusKib(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stod(line.substr(field.size() + 1));
    }
    return 0;
}

// How far the process's peak of resident memory rises over `run`, in MiB.
double peakGrowth(const std::function<void()>& run)
{
    std::ofstream("/proc/self/clear_refs") << "5"; // The peak starts again from what is resident now.
    const double before = statusKib("VmRSS");
    run();
    return (statusKib("VmHWM") - before) / 1024;
}

// The median time of one run, in milliseconds.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void measure(const char* name, const QByteArray& text, int runs, bool withMemory = false)
{
    std::vector<double> qt, library, scan;
    QElapsedTimer clock;
    const auto time = [&clock](std::vector<double>& into, const std::function<void()>& run) {
        clock.start();
        run();
        into.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    };
    const auto readByQt = [&text] {
        if (!QJsonDocument::fromJson(text).isObject())
            std::abort();
    };
    const auto readByLibrary = [&text] {
        QJsonObject object;
        if (!parseJsonObject(object, text))
            std::abort();
    };
    for (int run = 0; run < runs; ++run) { // Alternately, so that both meet the same state of the machine.
        time(qt, readByQt);
        time(library, readByLibrary);
        time(scan, [&text] {
            if (withoutRepeatedKeys(text).isEmpty())
                std::abort();
        });
    }
    std::printf("json=%s bytes=%d qt_ms=%.4f library_ms=%.4f scan_ms=%.4f vs_qt=%.2f", name, int(text.size()),
                median(qt), median(library), median(scan), median(library) / median(qt));
    if (withMemory) { // Blanking needs a copy of the text, which Qt alone does not.
        const double byQt = peakGrowth(readByQt);
        const double byLibrary = peakGrowth(readByLibrary);
        const double copy = text.size() / double(1 << 20);
        std::printf(" qt_peak_mib=%.0f library_peak_mib=%.0f copy_mib=%.0f memory_vs_qt_and_copy=%.2f", byQt, byLibrary,
                    copy, byLibrary / (byQt + copy));
    }
    std::printf("\n");
}

} // namespace

int main()
{
    measure("reply", fileInfo(345), 20001);
    measure("list", list(600), 201);
    measure("wide_20", wideObject(2'500'000, 20), 7);
    measure("wide", wideObject(2'500'000, 2'500'000), 7);
    // Keys of 50 million escapes, or 100 million plain bytes, each written twice.
    measure("key_escaped_bytes", keyTwice(QByteArray("\\\x80").repeated(50'000'000)), 3, true);
    measure("key_u00e9", keyTwice(QByteArray("\\u00e9").repeated(50'000'000)), 3, true);
    measure("key_ud800", keyTwice(QByteArray("\\ud800").repeated(50'000'000)), 3, true);
    measure("key_plain", keyTwice(QByteArray("ab").repeated(50'000'000)), 3, true);
}

// call-driver PROFILE.json GROUP.METHOD < argument bytes > call result bytes
#include "library_loader.h"
#include "standin/host.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

#include <cstdio>

namespace {

class Printer final : public INubeoApiCallback
{
    bool isCanceled() override { return false; }

    void onResult(const QByteArray& result) override
    {
        std::fwrite(result.constData(), 1, result.size(), stdout);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QFile profile(argc == 3 ? argv[1] : "");
    QFile input;
    if (argc != 3 || !profile.open(QIODevice::ReadOnly) || !input.open(stdin, QIODevice::ReadOnly)) {
        std::fputs("usage: call-driver PROFILE.json GROUP.METHOD < argument > result\n", stderr);
        return 2;
    }

    standin::Observer observer;
    observer.log = [](bool error, const QString& tag, const QString& text) {
        std::fprintf(stderr, "%s %s %s\n", error ? "error" : "info", qPrintable(tag), qPrintable(text));
    };
    standin::setObserver(observer);
    standin::updateProfile(QJsonDocument::fromJson(profile.readAll()).object());

    const test::Library& library = test::loadLibrary();
    library.init();
    const auto printer = std::make_shared<Printer>();
    library.call(argv[2], input.readAll(), printer);
    const int status = QCoreApplication::exec();
    library.free();
    return status;
}

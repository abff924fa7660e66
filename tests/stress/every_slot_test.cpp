// Every operation meets arguments and replies that no honest peer would send.
#include "core/registry.h"
#include "host_fixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QRegularExpression>

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <random>

namespace test {
namespace {

using namespace apache::thrift::protocol;
using apache::thrift::transport::TMemoryBuffer;
using Receivers = std::vector<std::shared_ptr<Receiver>>;

constexpr auto slotWithoutClass = "softbuss.updateSoftBussDeviceInfo";
constexpr auto slotWithoutArgument = "clouddoc.getKnowledgeManagmentInfo";
constexpr int16_t lastFieldId = 24;

QStringList allSlots()
{
    QStringList names;
    for (const auto& [group, manager] : quarn::nubeo::KNubeoApiGroupMgr::instance().groups()) {
        const QMetaObject& meta = *manager->metaObject();
        for (int index = meta.methodOffset(); index < meta.methodCount(); ++index)
            names.append(group + '.' + meta.method(index).name());
    }
    return names;
}

/// A record in which each field comes once in every type. Reading skips the types that do not fit, so it decodes as the
/// argument of any operation (with a `listSize`, of any whose lists hold strings).
QByteArray argumentForAnyOperation(const std::function<std::string(int field)>& text, int64_t number, int listSize = 0)
{
    const auto buffer = std::make_shared<TMemoryBuffer>();
    TCompactProtocol out(buffer);
    const std::function<void(bool)> writeRecord = [&](bool outermost) {
        out.writeStructBegin("");
        for (int16_t id = 1; id <= lastFieldId; ++id) {
            const auto field = [&](TType type) -> TProtocol& {
                out.writeFieldBegin("", type, id);
                return out;
            };
            field(T_STRING).writeString(text(outermost ? id : id + 1));
            field(T_I32).writeI32(outermost || id != 3 ? static_cast<int32_t>(number) : 0); // Not the timeout.
            field(T_I64).writeI64(number);
            field(T_BOOL).writeBool(number % 2 != 0);
            field(T_MAP).writeMapBegin(T_STRING, T_STRING, 0);
            field(T_LIST).writeListBegin(T_STRING, listSize);
            for (int index = 0; index < listSize; ++index)
                out.writeString(text(id));
            if (outermost) {
                field(T_STRUCT);
                writeRecord(false);
            }
        }
        out.writeFieldStop();
        out.writeStructEnd();
    };
    writeRecord(true);
    return QByteArray::fromStdString(buffer->getBufferAsString());
}

/// `json` with every value at that depth replaced. "result" stays, since many parsers stop unless it is "ok".
QJsonValue replacedAtDepth(const QJsonValue& json, int depth, const QJsonValue& replacement)
{
    if (depth == 0)
        return replacement;
    if (json.isArray()) {
        QJsonArray array = json.toArray();
        for (QJsonValueRef element : array)
            element = replacedAtDepth(element, depth - 1, replacement);
        return array;
    }
    QJsonObject object = json.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.key() != "result")
            *member = replacedAtDepth(*member, depth - 1, replacement);
    }
    return json.isObject() ? object : json;
}

std::vector<HttpReply> hostileReplies(const QJsonObject& honest)
{
    const auto bytes = [](const QJsonValue& json) { return QJsonDocument(json.toObject()).toJson(); };
    const auto nested = [](int depth) { return R"({"data":)" + QByteArray(depth, '[') + QByteArray(depth, ']') + '}'; };
    std::vector<HttpReply> replies{{""},
                                   {"", 500},
                                   {QByteArray("<html>\0\xff", 8)},
                                   {"[1]"},
                                   {nested(1000)},
                                   {nested(100000), 400},
                                   {bytes(honest).left(bytes(honest).size() / 2)},
                                   {HttpReply::Fault::CutOff}};

    QSet<QByteArray> wrongTypes;
    const QJsonArray replacements{{}, -1, 1e300, "x", true, QJsonObject(), QJsonArray{{}, 1, "x", QJsonObject()}};
    for (int depth = 1; depth <= 5; ++depth) {
        for (const QJsonValue& replacement : replacements)
            wrongTypes.insert(bytes(replacedAtDepth(honest, depth, replacement)));
    }
    replies.insert(replies.end(), wrongTypes.begin(), wrongTypes.end());
    return replies;
}

class EverySlot : public HostTest
{
protected:
    EverySlot()
    {
        QJsonObject domains;
        const QFileInfoList tables = QDir(NUBEO_CASE_TABLES).entryInfoList({"*.json"});
        for (const QFileInfo& table : tables) {
            QFile file(table.filePath());
            file.open(QIODevice::ReadOnly);
            const QByteArray content = file.readAll();
            for (auto urls = QRegularExpression(R"(http://([\w-]+)\.test)").globalMatch(content); urls.hasNext();) {
                const QRegularExpressionMatch url = urls.next();
                domains.insert(url.captured(1), url.captured());
            }
            const QJsonArray cases = QJsonDocument::fromJson(content).array();
            for (const QJsonValue& entry : cases) {
                if (!mainCases.contains(entry["op"].toString()))
                    mainCases.insert(entry["op"].toString(), entry);
            }
        }
        for (int cdn = 1; cdn <= 6; ++cdn)
            domains.insert(QString("s%1vipquarncdn").arg(cdn), "http://cdn.test");
        setProfile(R"({"managedConfig": {"DriveDomain": true, "PlusDomain": true, "VipCndDomain": true}})");

        // As the proxy, the server gets every request, whatever host an argument names.
        const QJsonObject proxy{{"proxyType", 1}, {"proxyHostName", "127.0.0.1"}, {"proxyPort", server.port()}};
        standin::updateProfile({{"domains", domains}, {"accountProperties", QJsonObject{{"networkProxy", proxy}}}});
        setSetting("aiFileCategoryUrl", "http://category.test");
        standin::setObserver({});
        NubeoApiInit();
    }

    ~EverySlot() override
    {
        NubeoApiFree();
        EXPECT_TRUE(std::all_of(made.begin(), made.end(), [](const auto& receiver) { return receiver->count == 1; }));
    }

    /// Makes the calls side by side, and gives their states.
    std::vector<int> call(const QString& slot, const QByteArrayList& arguments)
    {
        Receivers receivers;
        for (const QByteArray& argument : arguments)
            NubeoApiCall(slot, argument, receivers.emplace_back(std::make_shared<Receiver>()));
        std::vector<int> states;
        for (const auto& receiver : receivers) {
            states.push_back(receiver->await().resultState);
            receiver->result = {};
        }
        made.insert(made.end(), receivers.begin(), receivers.end());
        return states;
    }

    /// An argument with which the operation reaches the server; empty when there is none.
    QByteArray sendableArgument(const QString& slot)
    {
        const std::function<std::string(int)> texts[] = {
            [](int) { return "1"; },
            [](int field) { return field == 2 ? "http://1.test" : "/x"; },
            [](int field) { return field == 2 ? "/x" : "get"; },
            [](int field) { return field == 3 ? "http://1.test" : "get"; },
            [](int) { return "http://1.test"; },
        };
        for (const int listSize : {0, 1}) {
            for (const auto& text : texts) {
                const QByteArray argument = argumentForAnyOperation(text, /*number=*/2, listSize);
                const size_t before = server.requestCount();
                call(slot, {argument});
                if (server.requestCount() > before)
                    return argument;
            }
        }
        return {};
    }

    QMap<QString, QJsonValue> mainCases;
    Receivers made;
};

TEST_F(EverySlot, IsThereAndHasACase)
{
    EXPECT_EQ(quarn::nubeo::KNubeoApiGroupMgr::instance().groups().size(), 18U);
    EXPECT_EQ(allSlots().size(), 439);
    EXPECT_THAT(allSlots(), testing::UnorderedElementsAreArray(mainCases.keys()));
}

TEST_F(EverySlot, RefusesBrokenArguments)
{
    const QByteArray whole = argumentForAnyOperation([](int) { return "1"; }, 1);
    QByteArrayList arguments{"", whole.left(1), whole.left(9), whole.left(whole.size() / 2), whole.chopped(1)};
    for (char id = 2; id <= 14; ++id) {
        // A list of records, a string and a map that each announce 2^31 - 1 of what they hold.
        for (const char* announcement :
             {"\x09?\xfc\xff\xff\xff\xff\x07", "\x08?\xff\xff\xff\xff\x07", "\x0b?\xff\xff\xff\xff\x07\x88"})
            arguments.append(whole.chopped(1) + QByteArray(announcement).replace('?', char(id * 2)) + '\0');
    }
    for (const QString& slot : allSlots()) {
        const int expected = slot == slotWithoutClass      ? ResultState::NotFound
                             : slot == slotWithoutArgument ? ResultState::Ok
                                                           : ResultState::Invalid;
        EXPECT_THAT(call(slot, arguments), testing::Each(expected)) << qPrintable(slot);
    }
    EXPECT_EQ(server.requestCount(), size_t(arguments.size())); // Those of the slot that reads no argument.
}

TEST_F(EverySlot, AnswersRandomArguments)
{
    std::mt19937_64 random(1);
    const auto noise = [&](int /*field*/) {
        constexpr std::string_view awkward("%/?#&=.@:\\\"{}[], \r\n\0\xff\xc3-0129aF", 29);
        std::string bytes(random() % 12, '\0');
        std::generate(bytes.begin(), bytes.end(), [&] { return awkward[random() % awkward.size()]; });
        return bytes;
    };
    for (const QString& slot : allSlots()) {
        QByteArrayList arguments;
        for (const int64_t number : {INT64_MIN, INT64_MAX, int64_t{INT32_MIN}, int64_t{INT32_MAX}, int64_t{0}}) {
            QByteArray bytes(64, '\0');
            std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(random()); });
            QByteArray damaged = argumentForAnyOperation(noise, number);
            arguments << bytes << damaged;
            arguments << damaged.replace(static_cast<int>(random() % damaged.size()), 1, bytes.left(1));
        }
        call(slot, arguments);
    }
}

TEST_F(EverySlot, SurvivesHostileReplies)
{
    for (const QString& slot : allSlots()) {
        server.answerWith(HttpReply());
        const QByteArray argument = sendableArgument(slot);
        EXPECT_EQ(argument.isEmpty(), mainCases[slot]["request"].isNull()) << qPrintable(slot);
        if (argument.isEmpty())
            continue;

        const std::vector<HttpReply> replies = hostileReplies(mainCases[slot]["reply"]["json"].toObject());
        server.answerWith([replies, next = std::make_shared<std::atomic<size_t>>(0)](const HttpRequest&) {
            return replies[(*next)++ % replies.size()];
        });
        const auto states = call(slot, QVector(static_cast<int>(replies.size()), argument).toList());
        EXPECT_THAT(states, testing::Contains(testing::Ne(ResultState::Ok))) << qPrintable(slot);
    }
}

} // namespace
} // namespace test

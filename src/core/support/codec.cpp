#include "core/support/codec.h"

#include "core/support/record_lists.h"

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <climits>

namespace quarn::nubeo {
namespace {

using apache::thrift::TBase;
using apache::thrift::transport::TMemoryBuffer;
using Protocol = apache::thrift::protocol::TCompactProtocolT<TMemoryBuffer>;

template <class Bytes>
bool serializeInto(const TBase& record, Bytes& out)
{
    try {
        const auto buffer = std::make_shared<TMemoryBuffer>();
        buffer->setMaxBufferSize(INT_MAX);
        Protocol protocol(buffer);
        record.write(&protocol);

        uint8_t* data = nullptr;
        uint32_t size = 0;
        buffer->getBuffer(&data, &size);
        out = Bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool deserializeRecord(const QByteArray& bytes, TBase& record)
{
    try {
        auto* data = reinterpret_cast<uint8_t*>(const_cast<char*>(bytes.constData()));
        // Thrift allocates by the counts and lengths that the bytes announce. None can be larger than the bytes, and a
        // list is sized only once its elements have been read ahead (record_lists.h).
        record.read(argumentReader(data, bytes.size()).get());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool serializeRecord(const TBase& record, std::string& out)
{
    return serializeInto(record, out);
}

bool serializeRecord(const TBase& record, QByteArray& out)
{
    return serializeInto(record, out);
}

} // namespace quarn::nubeo

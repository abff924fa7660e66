#include "core/support/record_lists.h"

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <climits>

namespace quarn::nubeo {
namespace {

using apache::thrift::TConfiguration;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TMemoryBuffer;
using apache::thrift::transport::TTransportException;
using Compact = apache::thrift::protocol::TCompactProtocolT<TMemoryBuffer>;

std::shared_ptr<TMemoryBuffer> readInPlace(uint8_t* data, uint32_t size)
{
    const auto anySize = std::make_shared<TConfiguration>(INT_MAX);
    return std::make_shared<TMemoryBuffer>(data, size, TMemoryBuffer::OBSERVE, anySize);
}

// Lists are read ahead only under this protocol: its type tells the readers that it is the library's own.
class ArgumentProtocol : public Compact
{
public:
    ArgumentProtocol(uint8_t* data, uint32_t size)
        : Compact(readInPlace(data, size), static_cast<int32_t>(size), static_cast<int32_t>(size))
    {}

    // The bytes not read yet.
    void rest(uint8_t** data, uint32_t* size) { trans_->getBuffer(data, size); }
};

// Reads as the compact protocol does, but moves past a string's bytes instead of copying them.
class LookAheadProtocol final : public ArgumentProtocol
{
public:
    LookAheadProtocol(uint8_t* data, uint32_t size) : ArgumentProtocol(data, size), limit_(static_cast<int32_t>(size))
    {}

    uint32_t readString_virt(std::string& /*str*/) override { return passString(); }
    uint32_t readBinary_virt(std::string& /*str*/) override { return passString(); }

private:
    uint32_t passString()
    {
        int32_t size = 0;
        const uint32_t header = readVarint32(size);
        if (size < 0) {
            throw TProtocolException(TProtocolException::NEGATIVE_SIZE);
        }
        if (size > limit_) {
            throw TProtocolException(TProtocolException::SIZE_LIMIT);
        }
        if (static_cast<uint32_t>(size) > trans_->available_read()) {
            throw TTransportException(TTransportException::END_OF_FILE, "No more data to read.");
        }
        trans_->consume(static_cast<uint32_t>(size));
        return header + static_cast<uint32_t>(size);
    }

    int32_t limit_;
};

} // namespace

std::unique_ptr<apache::thrift::protocol::TProtocol> argumentReader(uint8_t* data, uint32_t size)
{
    return std::make_unique<ArgumentProtocol>(data, size);
}

std::unique_ptr<apache::thrift::protocol::TProtocol> lookAhead(apache::thrift::protocol::TProtocol& protocol)
{
    auto* own = dynamic_cast<ArgumentProtocol*>(&protocol);
    if (own == nullptr) {
        return nullptr;
    }
    uint8_t* rest = nullptr;
    uint32_t size = 0;
    own->rest(&rest, &size);
    return std::make_unique<LookAheadProtocol>(rest, size);
}

} // namespace quarn::nubeo

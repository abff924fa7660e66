#pragma once

#include <thrift/TBase.h>
#include <thrift/protocol/TProtocol.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quarn::nubeo {

// The protocol in which the library reads its arguments: the compact one over `size` bytes in place, of any size
// (Thrift would stop at 100 MiB, and an argument may carry a whole file), with no count or length above `size`.
std::unique_ptr<apache::thrift::protocol::TProtocol> argumentReader(uint8_t* data, uint32_t size);

// A protocol over the bytes that `protocol` has not read yet, which passes over strings instead of copying them; null
// unless `protocol` is one that argumentReader() made, or a look-ahead.
std::unique_ptr<apache::thrift::protocol::TProtocol> lookAhead(apache::thrift::protocol::TProtocol& protocol);

// Every list of every record is sized here: the generated readers call it in place of the vector's resize. A list's
// header may announce far more elements than its bytes hold, and sizing the list first would default-construct them
// all, so in an argument the elements are first read ahead, as the record will read them. A count that the bytes cannot
// hold throws as the read itself would have, before anything is sized from it. Hosts read the records with protocols
// of their own, and under those a list is sized from its count, exactly as Thrift sizes it.
template <class T>
void sizeList(apache::thrift::protocol::TProtocol* protocol, std::vector<T>& list, uint32_t count)
{
    if (count != 0) {
        if (const auto ahead = lookAhead(*protocol)) {
            T element{};
            for (uint32_t i = 0; i < count; ++i) {
                if constexpr (std::is_base_of_v<apache::thrift::TBase, T>) {
                    element.read(ahead.get());
                } else if constexpr (std::is_same_v<T, std::string>) {
                    ahead->readString(element);
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    ahead->readI32(element);
                } else if constexpr (std::is_same_v<T, int64_t>) {
                    ahead->readI64(element);
                } else {
                    static_assert(std::is_same_v<T, void>, "a list element type that records do not use");
                }
            }
        }
    }
    list.resize(count);
}

} // namespace quarn::nubeo

#pragma once

#include <QByteArray>

#include <thrift/TBase.h>

#include <string>

namespace quarn::nubeo {

// Records in the Thrift compact protocol. These never throw; a failed write leaves `out` as it was.

bool deserializeRecord(const QByteArray& bytes, apache::thrift::TBase& record);
bool serializeRecord(const apache::thrift::TBase& record, std::string& out);
bool serializeRecord(const apache::thrift::TBase& record, QByteArray& out);

} // namespace quarn::nubeo

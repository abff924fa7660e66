#pragma once

#include <QByteArray>

#include <cstdint>

namespace quarn::nubeo {

/// `json` with blanks in place of each member of an object whose key a later member of that object repeats, so that it
/// reads as if only the last of them were there; `json` itself, not a copy, when no key repeats.
///
/// Keys are one where Qt takes them as one: plain keys byte by byte up to a NUL, escaped keys unit by unit, and a plain
/// key with an escaped one by code points, a lone surrogate as U+FFFD. Keys that Qt links only through others are one
/// too, so that no two of those left are one for Qt.
///
/// The text is read as far as Qt would read it: up to its first fault, a key that Qt refuses or containers nested
/// deeper than Qt's limit included, and only what comes before that is blanked, so that Qt still refuses the text.
/// A member that is blanked is not checked beyond its keys: where Qt alone would refuse a string or a number in it, the
/// text now reads as if that member were not there.
///
/// Qt 5.15 keeps the replaced value of a repeated key when that value is an object or an array, and for a large object
/// it may keep an earlier value in place of the last one.
QByteArray withoutRepeatedKeys(const QByteArray& json);

/// The slots that this thread's readings have looked at to find repeated keys, so far: a measure of their work.
std::uint64_t keyTableProbes();

} // namespace quarn::nubeo

#pragma once

#include <QByteArray>

namespace quarn::nubeo {

/// `json` with blanks in place of each member of an object whose key a later member of that object repeats, so that it
/// reads as if only the last of them were there; `json` itself, not a copy, when no key repeats. Keys compare as Qt
/// compares them, escapes undone. A text that is no JSON is blanked only up to its first fault, where Qt stops too.
///
/// Qt 5.15 keeps the replaced value of a repeated key when that value is an object or an array, and for a large object
/// it may keep an earlier value in place of the last one.
QByteArray withoutRepeatedKeys(const QByteArray& json);

} // namespace quarn::nubeo

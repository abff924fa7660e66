/*
 * Decides whether a URL may use the second engine, from the mirrored configuration group and a
 * count of failures in this process. The group has to be registered first, since lookups otherwise
 * give their defaults and the engine counts as switched off. Replies from that engine feed the
 * count, which the next eligibility check compares with the configured tolerance.
 */
#include "smartnet/engine_choice.h"

#include "net/engine.h"
#include "smartnet/config_groups.h"
#include "smartnet/config_mirror.h"

#include <algorithm>
#include <atomic>

namespace smartnet {
namespace {

constexpr int defaultFailureTolerance = 3;

// It only grows, so an engine that has used up its tolerance stays out until a restart or a higher
// configured tolerance.
std::atomic<int> quorlan2FailureCount{0};

QString groupName()
{
    return QStringLiteral("quorlan2");
}

} // namespace

void registerQuorlan2Config()
{
    KZentabConfigManager::instance().registerGroup(groupName(), ConfigGroup::SecondEngine);
}

bool isQuorlan2Eligible(const QUrl& url)
{
    if (!getBool(groupName(), QStringLiteral("quorlan2EnableV2"), false))
        return false;
    const int tolerance = getInt(groupName(), QStringLiteral("failureTolerance"), defaultFailureTolerance);
    // With a tolerance of 3, counts 0 to 2 pass and the third failure shuts the engine out. A
    // tolerance of 0 bars it from the start, and a negative one removes the limit.
    return (tolerance < 0 || quorlan2FailureCount < tolerance) && isUrlAllowedForQuorlan2(url);
}

bool isUrlAllowedForQuorlan2(const QUrl& url)
{
    const QStringList allowed = getStringList(groupName(), QStringLiteral("allowedURLs"), {});
    const ListedUrl listed(url);
    // An empty list allows every URL. Otherwise one entry has to equal the URL without port and
    // query, equal its scheme and host, or match as a pattern.
    return allowed.isEmpty() || std::any_of(allowed.begin(), allowed.end(), [&](const QString& entry) {
               return listed.is(entry) || matchUrlPattern(entry, listed.full);
           });
}

void countQuorlan2Reply(int engineError)
{
    // An aborted request says nothing about the engine's health, so it isn't counted.
    if (engineError != EngineError::None && engineError != EngineError::Aborted)
        ++quorlan2FailureCount;
}

bool matchUrlPattern(const QString& pattern, const QString& url)
{
    if (!pattern.contains('{'))
        return false;
    const auto wanted = pattern.splitRef('/', Qt::SkipEmptyParts);
    const auto pieces = url.splitRef('/', Qt::SkipEmptyParts);
    // Lengths must agree too: "files/{id}/info" matches "files/42/info" but not "files/42". Empty
    // pieces are skipped, so doubled or trailing slashes make no difference.
    return std::equal(wanted.begin(), wanted.end(), pieces.begin(), pieces.end(),
                      [](const QStringRef& want, const QStringRef& piece) {
                          // The braces must enclose the whole piece; "v{n}" is compared as plain
                          // text.
                          return (want.startsWith('{') && want.endsWith('}')) || want == piece;
                      });
}

} // namespace smartnet

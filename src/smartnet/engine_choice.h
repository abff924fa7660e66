// When a request goes to the second engine.
#pragma once

#include <QUrl>

namespace smartnet {

void registerQuorlan2Config();

/// It is switched on, has not failed too often in this process, and is allowed for the URL.
bool isQuorlan2Eligible(const QUrl& url);
bool isUrlAllowedForQuorlan2(const QUrl& url);
void countQuorlan2Reply(int engineError);

/// Compares piece by piece between slashes; a piece in braces matches any. A pattern without braces matches nothing.
bool matchUrlPattern(const QString& pattern, const QString& url);

/// The two forms in which configured lists name a URL.
struct ListedUrl
{
    explicit ListedUrl(const QUrl& url) : base(url.scheme() + "://" + url.host()), full(base + url.path()) {}

    bool is(const QString& entry) const { return entry == full || entry == base; }

    QString base;
    QString full;
};

} // namespace smartnet

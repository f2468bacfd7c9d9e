// Texts fit for diagnostic lines: no tokens, passwords or e-mail addresses.
#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace zq {

// The address without user information and fragment, and with the value of
// every query parameter except `rest_route` and `ts` replaced by "…" (a
// search text or an e-mail address may travel in the query).
QString redactedUrl(const QUrl &url);

// `text` with every address in it redacted as above, bearer tokens replaced by
// "Bearer …" and e-mail addresses by "<e-mail>".
QString redactedText(const QString &text);

} // namespace zq

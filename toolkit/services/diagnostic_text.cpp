/*
 * Rewrites addresses and other private parts of a text before it is logged or shown.
 * redactedText() finds each address and passes it through redactedUrl(), then masks bearer tokens
 * and e-mail addresses in the joined result.
 */
#include "toolkit/services/diagnostic_text.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace zq {
namespace {

const QString kHidden = QStringLiteral("…");

bool keepsValue(const QString &name)
{
    return name == QLatin1String("rest_route") || name == QLatin1String("ts");
}

} // namespace

QString redactedUrl(const QUrl &url)
{
    QUrl shown = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment | QUrl::RemoveQuery);
    QString text = shown.toString(QUrl::FullyEncoded);
    // A bare '?' counts as a query too: it splits into one empty pair, and the '?' is kept.
    if (!url.hasQuery())
        return text;
    QStringList pairs;
    for (const QString &pair : url.query(QUrl::FullyEncoded).split(QLatin1Char('&'))) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? pair : pair.left(equals);
        // Decoded for the comparison only, so rest%5Froute is recognised; the output keeps the
        // encoded spelling.
        const QString decodedName = QUrl::fromPercentEncoding(name.toUtf8());
        if (equals < 0) {
            pairs << name;
        } else if (keepsValue(decodedName)) {
            pairs << pair;
        } else {
            // The query s=abc&ts=5 comes out as s=…&ts=5.
            pairs << name + QLatin1Char('=') + kHidden;
        }
    }
    return text + QLatin1Char('?') + pairs.join(QLatin1Char('&'));
}

QString redactedText(const QString &text)
{
    static const QRegularExpression address(
        QStringLiteral(R"([a-zA-Z][a-zA-Z0-9+.-]*://[^\s"'<>]+)"));
    static const QRegularExpression bearer(
        QStringLiteral(R"(Bearer\s+[^\s"',;]+)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression email(
        QStringLiteral(R"([A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+)"));

    QString result;
    // End of the last address copied; the text between it and the next match goes over unchanged.
    qsizetype done = 0;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(done, match.capturedStart() - done);
        result += redactedUrl(QUrl(match.captured()));
        done = match.capturedEnd();
    }
    // With no address found, this copies the whole text.
    result += text.mid(done);
    result.replace(bearer, QStringLiteral("Bearer ") + kHidden);
    result.replace(email, QStringLiteral("<e-mail>"));
    return result;
}

} // namespace zq

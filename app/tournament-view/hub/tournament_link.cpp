/*
 * Reads links that name a tournament by its id and site, and writes such links.
 * readTournamentLink() tests address, path, parameters, id and website in that order, and the
 * first failure returns through refused() with its reason; a success carries the link and an empty
 * reason. An application link is held to the exact path and may also name web pages.
 * tournamentLinkFor() writes the two parameters that the reader requires.
 */
#include "app/tournament-view/hub/tournament_link.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcLinks, "zq.app.links")

const QString kTournamentPath = QStringLiteral("/tournament");

QString decodeQueryPart(QString part)
{
    // The plus signs go first. After the decoding, a plus that was sent as %2B could not be told
    // from one that stands for a space: "a+b%2Bc" has to become "a b+c".
    part.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(part.toUtf8());
}

// The query's parameters, decoded; the first of two with one name counts.
QHash<QString, QString> queryParameters(const QUrl &url)
{
    QHash<QString, QString> parameters;
    // The query is split while still encoded, so that an ampersand inside a value, sent as %26,
    // does not cut that value in two.
    const QString query = url.query(QUrl::FullyEncoded);
    if (query.isEmpty())
        return parameters;
    const QStringList pairs = query.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        // Only the first equals sign divides: "a=b=c" gives the name "a" and the value "b=c". A
        // part without one becomes a name with an empty value.
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString name = decodeQueryPart(equals < 0 ? pair : pair.left(equals));
        const QString value = equals < 0 ? QString() : decodeQueryPart(pair.mid(equals + 1));
        if (!parameters.contains(name))
            parameters.insert(name, value);
    }
    return parameters;
}

std::optional<qint64> readId(const QString &text)
{
    // The whole text: digits with an optional sign, nothing around them.
    if (text.isEmpty())
        return std::nullopt;
    // The comparison counts as 1 or 0, the index of the first digit. "-7" starts at 1 and is read
    // as -7, while a lone sign leaves no digit and is refused.
    const qsizetype start = (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'));
    if (start == text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i) {
        // toLongLong() alone would accept spaces around the number, hence the test of each
        // character.
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 id = text.toLongLong(&ok, 10);
    // Digits alone do not make it fit: 9223372036854775808 is one too large for qint64 and ends
    // here.
    if (!ok)
        return std::nullopt;
    return id;
}

bool isWebAddress(const QUrl &url)
{
    // QUrl keeps the scheme in lower case, so "HTTPS" passes as well.
    return url.isValid()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty();
}

LinkReading refused(const QString &problem)
{
    return LinkReading{std::nullopt, problem};
}

} // namespace

LinkReading readTournamentLink(const QString &text, LinkSource source)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (text.trimmed().isEmpty() || !url.isValid())
        return refused(QStringLiteral("not an address"));

    const QString path = url.path(QUrl::FullyDecoded);
    // Outside application links a site may live below a path of its own, so "/club/tournament"
    // passes there but not as an application link.
    const bool pathFits
        = source == LinkSource::AppLink ? path == kTournamentPath : path.endsWith(kTournamentPath);
    if (!pathFits)
        return refused(QStringLiteral("not the path of a tournament"));

    const QHash<QString, QString> parameters = queryParameters(url);
    const auto idText = parameters.constFind(QStringLiteral("id"));
    const auto websiteText = parameters.constFind(QStringLiteral("website"));
    if (idText == parameters.cend() || websiteText == parameters.cend())
        return refused(QStringLiteral("no id or no website"));
    const std::optional<qint64> id = readId(*idText);
    if (!id)
        return refused(QStringLiteral("the id is no integer"));
    // The site the program will talk to and sign in to: a web address only.
    const QUrl website(*websiteText, QUrl::TolerantMode);
    if (!isWebAddress(website))
        return refused(QStringLiteral("the website is no http or https address"));

    // The link keeps the website as the decoded text that was sent, not in the form QUrl parsed it
    // into.
    TournamentLink link{*id, *websiteText, std::nullopt};
    if (source == LinkSource::AppLink) {
        const QString zenquaUrl = parameters.value(QStringLiteral("zenqua_url"));
        if (!zenquaUrl.isEmpty()) {
            const QUrl pages(zenquaUrl, QUrl::TolerantMode);
            // The web pages the copied instructions point to must be the
            // tournament site's own.
            if (pages.isValid() && !pages.host().isEmpty()
                && pages.host().compare(website.host(), Qt::CaseInsensitive) == 0) {
                link.zenquaUrl = zenquaUrl;
            } else {
                // Web pages on another host cost only this one field: the link is still returned,
                // with zenquaUrl unset.
                qCWarning(lcLinks) << "an application link named web pages on another host than"
                                   << website.host() << "; they are not taken";
            }
        }
    }
    return LinkReading{link, QString()};
}

QString encodeUriComponent(const QString &text)
{
    // Besides letters and digits these characters stay as they are, the same set that JavaScript's
    // encodeURIComponent keeps. "a/b c" becomes "a%2Fb%20c".
    static const QByteArray kept = QByteArrayLiteral("-_.!~*'()");
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(kept));
}

QString tournamentLinkFor(const QString &site, qint64 id)
{
    // The site stands first as it is, as the start of the address, and then encoded, so that its
    // own separators cannot end the parameter.
    return site + QStringLiteral("/tournament?id=") + QString::number(id)
        + QStringLiteral("&website=") + encodeUriComponent(site);
}

QString webLinkFor(QString zenquaUrl, qint64 id)
{
    // The slash is added again below; one at the end is dropped to avoid a double.
    if (zenquaUrl.endsWith(QLatin1Char('/')))
        zenquaUrl.chop(1);
    return zenquaUrl + QStringLiteral("/?tournament_id=") + QString::number(id);
}

} // namespace zq::app

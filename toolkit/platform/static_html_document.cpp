/*
 * Takes link elements out before Qt parses the text, then refuses the resource lookups that the
 * parsed document makes.
 */
#include "toolkit/platform/static_html_document.h"

#include "toolkit/platform/platform_log.h"

#include <QtCore/QRegularExpression>

namespace zq {

void StaticHtmlDocument::setStaticHtml(const QString &html)
{
    // An attribute's quoted value may hold a '>'.
    static const QRegularExpression link(QStringLiteral(R"(<link\b(?:[^>"']|"[^"]*"|'[^']*')*>)"),
        QRegularExpression::CaseInsensitiveOption);
    QString readable = html;
    readable.remove(link);
    setHtml(readable);
}

QVariant StaticHtmlDocument::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(name);
    qCDebug(lcPlatform) << "refused a resource of type" << type << "in an HTML text";
    // The base class is not called here, because its version would read local files.
    return {};
}

} // namespace zq

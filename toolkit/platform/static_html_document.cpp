#include "toolkit/platform/static_html_document.h"

#include "toolkit/platform/platform_log.h"

namespace zq {

QVariant StaticHtmlDocument::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(name);
    qCDebug(lcPlatform) << "refused a resource of type" << type << "in an HTML text";
    return {};
}

} // namespace zq

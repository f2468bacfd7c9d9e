// The site's configuration reply: the body decoded in the character set of
// its content type, its addresses in their text form as the service logs
// them, and the record the service stores.
#include "app/services/website_info.h"
#include "fuzz_input.h"
#include "toolkit/services/reply_text.h"

using namespace zq::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const zq::fuzz::Reply reply = zq::fuzz::replyOf(zq::fuzz::bytesOf(data, size));
    const QString text = zq::decodeReplyText(reply.body, reply.contentType);
    try {
        const zq::json::Json object = zq::json::decodeObject(text);
        for (const std::string_view key :
            {"zenqua_url", "privacy_policy_url", "terms_of_service_url"}) {
            if (const zq::json::Json *value = zq::json::find(object, key))
                zq::fuzz::keep(zq::json::textForm(*value));
        }
        zq::fuzz::keep(WebsiteInfo::read(object));
    } catch (const zq::json::ReadError &) { }
    return 0;
}

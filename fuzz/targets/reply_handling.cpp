// A reply of the tournament interface as the request core judges it: the body
// decoded in the character set of its content type, then a 2xx reply's
// success text or another reply's failure text, and every field of the reply
// object.
#include "app/services/api_reply.h"
#include "app/services/reply_texts.h"
#include "fuzz_input.h"
#include "toolkit/services/reply_text.h"

using namespace zq::app;

namespace {

void readFields(const QString &text)
{
    try {
        const ApiReply reply = ApiReply::decode(text);
        zq::fuzz::keep(reply.successIs(true));
        zq::fuzz::keep(reply.successIs(false));
        for (auto field :
            {&ApiReply::action, &ApiReply::successCode, &ApiReply::outcomeCode, &ApiReply::message,
                &ApiReply::errorCode, &ApiReply::error, &ApiReply::playerName}) {
            try {
                zq::fuzz::keep((reply.*field)());
            } catch (const zq::json::ReadError &) { }
        }
        for (auto field :
            {&ApiReply::matchNumber, &ApiReply::tournamentId, &ApiReply::lastUpdate}) {
            try {
                zq::fuzz::keep((reply.*field)());
            } catch (const zq::json::ReadError &) { }
        }
    } catch (const zq::json::ReadError &) { }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const zq::fuzz::Reply reply = zq::fuzz::replyOf(zq::fuzz::bytesOf(data, size));
    zq::fuzz::keep(zq::charsetOf(reply.contentType));
    const QString text = zq::decodeReplyText(reply.body, reply.contentType);
    if (reply.status >= 200 && reply.status <= 299) {
        try {
            zq::fuzz::keep(successReplyText(text, zq::fuzz::catalogue()));
        } catch (const zq::json::ReadError &) { }
    } else {
        zq::fuzz::keep(failureReplyText(reply.status, text, zq::fuzz::catalogue()));
    }
    readFields(text);
    return 0;
}

// The sign-in reply on any body; a reply read as a success always carries an
// access token.
#include <cstdlib>

#include "app/providers/user_record.h"
#include "fuzz_input.h"

using namespace zq::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = zq::fuzz::bytesOf(data, size);
    try {
        const LoginReply reply = LoginReply::decode(zq::fuzz::textOf(bytes));
        if (reply.success && reply.accessToken.isEmpty())
            std::abort();
        zq::fuzz::keep(reply.userId());
        zq::fuzz::keep(reply.userEmail());
    } catch (const zq::json::ReadError &) { }
    try {
        const UserRecord user = UserRecord::read(zq::fuzz::valueOf(bytes));
        zq::fuzz::keep(user.emailOrUserEmail());
    } catch (const zq::json::ReadError &) { }
    return 0;
}

/*
 * Both coroutines reach their end without suspending, so a caller that awaits them goes straight
 * on with the fixed answer.
 */
#include "toolkit/platform/review_prompt.h"

#include "toolkit/platform/platform_log.h"

namespace zq {

ReviewPrompt &ReviewPrompt::instance()
{
    static ReviewPrompt prompt;
    return prompt;
}

QCoro::Task<bool> ReviewPrompt::isAvailable()
{
    co_return false;
}

QCoro::Task<> ReviewPrompt::requestReview()
{
    qCDebug(lcPlatform) << "no review prompt on this platform";
    co_return;
}

} // namespace zq

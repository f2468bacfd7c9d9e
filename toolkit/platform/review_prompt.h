// The platform's in-app review prompt. This platform has none: it reports
// itself unavailable and a request does nothing.
#pragma once

#include <qcoro/qcorotask.h>

namespace zq {

class ReviewPrompt
{
public:
    static ReviewPrompt &instance();

    QCoro::Task<bool> isAvailable();
    QCoro::Task<> requestReview();

private:
    ReviewPrompt() = default;
};

} // namespace zq

// The platform's in-app review prompt. This platform has none: it reports
// itself unavailable and a request does nothing.
#ifndef ZQ_REVIEW_PROMPT_H
#define ZQ_REVIEW_PROMPT_H

#include <qcoro/qcorotask.h>

namespace zq {

class ReviewPrompt {
 public:
  static ReviewPrompt& instance();

  QCoro::Task<bool> isAvailable();
  QCoro::Task<> requestReview();

 private:
  ReviewPrompt() = default;
};

}  // namespace zq

#endif  // ZQ_REVIEW_PROMPT_H

// The system clipboard, for plain text.
#ifndef ZQ_CLIPBOARD_H
#define ZQ_CLIPBOARD_H

#include <QtCore/QString>

namespace zq {

class Clipboard {
 public:
  static void setText(const QString& text);
  static QString text();
};

}  // namespace zq

#endif  // ZQ_CLIPBOARD_H

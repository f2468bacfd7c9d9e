#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "engine/engine_api.h"

// The application's entry routine, run by the engine inside its view.
__attribute__((visibility("default"))) int main() {
  auto* root = static_cast<QWidget*>(ZqEngineGetRootWidget(ZqEngineGetRunning()));
  if (!root) return 1;
  auto* layout = new QVBoxLayout(root);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QWidget(root));
  return 0;
}

// What the host tests and the test doubles of the engine and the plugins
// agree on: environment variables that steer the doubles, the commands the
// test engine takes from the driver, and the record they keep.
#pragma once

#include <windows.h>

namespace zq_test {

// Path of the record file every double appends its lines to.
constexpr wchar_t kLogVariable[] = L"ZQ_TEST_LOG";
// Name of an event the test engine sets once the first-frame callback ran.
constexpr wchar_t kReadyEventVariable[] = L"ZQ_TEST_READY_EVENT";
// DPI the test engine reports for every monitor (default 96).
constexpr wchar_t kDpiVariable[] = L"ZQ_TEST_DPI";
// "1": the test engine refuses the view controller.
constexpr wchar_t kRefuseViewControllerVariable[] = L"ZQ_TEST_REFUSE_VIEW_CONTROLLER";
// Decimal message id the test engine's top-level hook claims to handle.
constexpr wchar_t kHandledMessageVariable[] = L"ZQ_TEST_HANDLED_MESSAGE";

// What the hook returns for a message it claims.
constexpr LRESULT kHandledResult = 0x5eed;

// Registered message the driver sends to the test engine's view window, with
// one of the commands below as wparam.
constexpr wchar_t kCommandMessageName[] = L"ZqTestEngineCommand";
enum Command : WPARAM {
    // Gives the keyboard focus to the top-level window (away from the view).
    kFocusTopLevel = 1,
    // Sends WM_DPICHANGED for 144 DPI with kSuggestedRect to the top-level.
    kSendDpiChanged = 2,
    // The hook stops claiming messages.
    kStopHandling = 3,
};
constexpr RECT kSuggestedRect{40, 30, 40 + 1000, 30 + 700};

} // namespace zq_test

// Resource identifiers of the host executable.
#pragma once

// The application icon, also the icon of the window class.
#define IDI_APP_ICON 101

// Resource identifiers of the host executable.
#ifndef ZQ_HOST_WINDOWS_RESOURCE_H
#define ZQ_HOST_WINDOWS_RESOURCE_H

// The application icon, also the icon of the window class.
#define IDI_APP_ICON 101

#endif

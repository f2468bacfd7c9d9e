/* Sends WM_DELETE_WINDOW to the top-level window with the given id, as a
 * window manager does when the user closes the window. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>

/* Asks the X server for the number behind an atom name and blocks until the reply comes; a failed
   request gives XCB_ATOM_NONE. */
static xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: zq_close_window WINDOW_ID\n");
        return 2;
    }
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_client_message_event_t event;
    /* Zeroed because only two of the five data words are filled in below. */
    memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    /* Base 0 accepts a decimal id as well as a hexadecimal one with the 0x prefix. */
    event.window = (xcb_window_t)strtoul(argv[1], NULL, 0);
    event.type = atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    /* With an empty event mask the server delivers the event to the client that created the
       window. */
    xcb_send_event(c, 0, event.window, XCB_EVENT_MASK_NO_EVENT, (const char *)&event);
    /* The send is only queued until here, so it has to be flushed before the connection closes. */
    xcb_flush(c);
    xcb_disconnect(c);
    return 0;
}

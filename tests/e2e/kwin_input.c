// SPDX-License-Identifier: MIT
/* A pointer and a keyboard on KWin, for the end-to-end tests, through KWin's fake input protocol,
 * which KWin offers to every client when it runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1. The
 * client connects to WAYLAND_DISPLAY and takes commands on standard input, one a line, answering
 * each with a line on standard output once KWin has taken it, "ok" or what went wrong:
 *   motion X Y                      moves the pointer to a point of the screen;
 *   button CODE pressed|released    a Linux button code (272 is the left button);
 *   key CODE                        presses and releases a Linux key code (28 is Return).
 * It answers "ready" once KWin has taken its authentication. */

#include <stdio.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

/* pointer_motion_absolute came with version 3 and keyboard_key with version 4. */
#define FAKE_INPUT_VERSION 4
/* How long KWin may take to announce it on a busy machine, in tenths of a second. */
#define GLOBAL_WAIT_TENTHS 600

static struct org_kde_kwin_fake_input *fake_input;

static void global_added(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
			 uint32_t version)
{
	(void)data;
	if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= FAKE_INPUT_VERSION)
		fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, FAKE_INPUT_VERSION);
}

static void global_removed(void *data, struct wl_registry *registry, uint32_t name)
{
	(void)data;
	(void)registry;
	(void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

/* run: hands KWin one command; returns what went wrong, or NULL. */
static const char *run(const char *command)
{
	double x;
	double y;
	unsigned code;
	char state[16];

	if (sscanf(command, "motion %lf %lf", &x, &y) == 2) {
		org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(x),
								wl_fixed_from_double(y));
	} else if (sscanf(command, "button %u %15s", &code, state) == 2 &&
		   (strcmp(state, "pressed") == 0 || strcmp(state, "released") == 0)) {
		org_kde_kwin_fake_input_button(fake_input, code,
					       strcmp(state, "pressed") == 0 ? WL_POINTER_BUTTON_STATE_PRESSED
									      : WL_POINTER_BUTTON_STATE_RELEASED);
	} else if (sscanf(command, "key %u", &code) == 1) {
		org_kde_kwin_fake_input_keyboard_key(fake_input, code, WL_KEYBOARD_KEY_STATE_PRESSED);
		org_kde_kwin_fake_input_keyboard_key(fake_input, code, WL_KEYBOARD_KEY_STATE_RELEASED);
	} else {
		return "unknown command";
	}
	return NULL;
}

int main(void)
{
	struct wl_display *display = wl_display_connect(NULL);
	const struct timespec tenth_of_a_second = {0, 100000000};
	int waited;
	char command[256];
	const char *failure;

	if (display == NULL) {
		fprintf(stderr, "kwin_input: no Wayland compositor at WAYLAND_DISPLAY\n");
		return 1;
	}
	wl_registry_add_listener(wl_display_get_registry(display), &registry_listener, NULL);
	/* KWin may announce its fake input a moment after its socket takes connections. */
	for (waited = 0; fake_input == NULL; waited++) {
		if (wl_display_roundtrip(display) < 0 || waited == GLOBAL_WAIT_TENTHS) {
			fprintf(stderr, "kwin_input: the compositor offers no fake input of version %d\n",
				FAKE_INPUT_VERSION);
			return 1;
		}
		if (fake_input == NULL)
			nanosleep(&tenth_of_a_second, NULL);
	}
	/* KWin drops the input of a client that has not told why it wants to give it. */
	org_kde_kwin_fake_input_authenticate(fake_input, "Tornela end-to-end test", "plays the game");
	wl_display_roundtrip(display);
	setvbuf(stdout, NULL, _IOLBF, 0);
	puts("ready");

	while (fgets(command, sizeof command, stdin) != NULL) {
		failure = run(command);
		/* Answered once KWin has read the request, so that the next command comes after it. */
		if (wl_display_roundtrip(display) < 0)
			failure = "the connection to the compositor is lost";
		puts(failure == NULL ? "ok" : failure);
	}
	wl_display_disconnect(display);
	return 0;
}

// SPDX-License-Identifier: MIT
/* Input for weston's headless backend, which has no input devices at all, so that an end-to-end
 * test can play the game and answer its message boxes. The test writes commands, one a line, into
 * the named pipe that E2E_WESTON_INPUT names:
 *   key CODE...        presses the keys of Linux key codes (28 is Return) in turn and releases
 *                      them the other way round: "key 125 15" is Super+Tab;
 *   click X Y BUTTON   moves the pointer to a point of the screen and clicks a Linux button code
 *                      there (272 is the left button).
 * They act through a seat of their own, which the shell gives the focus of every window it shows.
 * Load it with weston --modules=/path/to/e2e_weston_input.so. */

#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <libweston/libweston.h>
#include <weston.h>

/* Weston's interface for backends: libweston exports it, but only its own source tree declares it. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *compositor, const char *seat_name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
int weston_seat_init_pointer(struct weston_seat *seat);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key,
		enum wl_keyboard_key_state state, enum weston_key_state_update update_state);
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time, double x, double y);
void notify_button(struct weston_seat *seat, const struct timespec *time, int32_t button,
		   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat *seat);

static struct weston_seat test_seat;

#define MAX_KEYS 4

static void type_keys(const uint32_t *keys, int count)
{
	struct timespec now;
	int index;

	weston_compositor_get_time(&now);
	for (index = 0; index < count; index++)
		notify_key(&test_seat, &now, keys[index], WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
	for (index = count - 1; index >= 0; index--)
		notify_key(&test_seat, &now, keys[index], WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
}

static void click(double x, double y, int32_t button)
{
	struct timespec now;

	weston_compositor_get_time(&now);
	notify_motion_absolute(&test_seat, &now, x, y);
	notify_pointer_frame(&test_seat);
	notify_button(&test_seat, &now, button, WL_POINTER_BUTTON_STATE_PRESSED);
	notify_pointer_frame(&test_seat);
	notify_button(&test_seat, &now, button, WL_POINTER_BUTTON_STATE_RELEASED);
	notify_pointer_frame(&test_seat);
}

static void run(const char *command)
{
	uint32_t keys[MAX_KEYS];
	int count;
	double x;
	double y;
	int button;

	count = sscanf(command, "key %u %u %u %u", &keys[0], &keys[1], &keys[2], &keys[3]);
	if (count >= 1)
		type_keys(keys, count);
	else if (sscanf(command, "click %lf %lf %d", &x, &y, &button) == 3)
		click(x, y, button);
	else
		weston_log("e2e input: unknown command '%s'\n", command);
}

/* The test writes whole commands at a time, each far shorter than the pipe's atomic size. */
static int on_commands_written(int fd, uint32_t mask, void *data)
{
	char text[512];
	ssize_t length;
	char *line;
	char *rest;

	(void)mask;
	(void)data;
	length = read(fd, text, sizeof(text) - 1);
	if (length <= 0)
		return 0;
	text[length] = '\0';
	for (line = strtok_r(text, "\n", &rest); line != NULL; line = strtok_r(NULL, "\n", &rest))
		run(line);
	return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
	const char *pipe_path = getenv("E2E_WESTON_INPUT");
	int fd;

	(void)argc;
	(void)argv;
	if (pipe_path == NULL) {
		weston_log("e2e input: E2E_WESTON_INPUT names no pipe\n");
		return -1;
	}
	/* Open for writing too, so that the pipe never reads as ended between two writers. */
	fd = open(pipe_path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0) {
		weston_log("e2e input: cannot open %s\n", pipe_path);
		return -1;
	}
	weston_seat_init(&test_seat, compositor, "e2e");
	if (weston_seat_init_keyboard(&test_seat, NULL) < 0 || weston_seat_init_pointer(&test_seat) < 0) {
		close(fd);
		return -1;
	}
	wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd, WL_EVENT_READABLE,
			     on_commands_written, NULL);
	return 0;
}

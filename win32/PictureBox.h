// SPDX-License-Identifier: MIT
#pragma once

// A rectangular picture element: a child window of the game's own class that paints itself in one
// colour, with an optional picture at its corner and an optional thin black border. An element that
// reports presses reports a press of any mouse button, captures the mouse until the release and
// then reports where on the screen the button came up; any other element lets the mouse through
// to what lies behind it.

#include <windows.h>

#include <functional>

namespace tornela {

class PictureBox {
public:
    enum class Border { None, Thin };

    struct Events {
        std::function<void()> pressed;
        std::function<void(POINT)> releasedAt;
    };

    /// An element of the window `parent` with control identifier `id`, made at `place` in the
    /// parent's pixels, shown or hidden; one that reports presses reports them and the releases
    /// that follow to `events`.
    PictureBox(HWND parent, int id, RECT place, bool shown, Border border, bool reportsPresses,
               Events events);
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;
    PictureBox(PictureBox&&) = delete;
    PictureBox& operator=(PictureBox&&) = delete;
    ~PictureBox();

    [[nodiscard]] HWND Window() const noexcept { return window_; }

    void SetBackground(COLORREF colour);
    /// Shown at the element's corner at its natural size, under the border. The bitmap stays the
    /// caller's.
    void SetPicture(HBITMAP picture);

private:
    [[nodiscard]] static ATOM RegisterWindowClass();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Repaint() const;
    void Paint();
    void Release(LPARAM clientPoint);

    HWND window_ = nullptr;
    Border border_;
    bool reportsPresses_;
    Events events_;
    COLORREF background_ = 0;
    HBITMAP picture_ = nullptr;
};

}  // namespace tornela

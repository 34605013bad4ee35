// SPDX-License-Identifier: MIT
#pragma once

// Shared fixture pieces for the window tests: a ring set file in a scratch folder, a recorder
// that stands in for the message boxes, and a drag as Qt delivers it.

#include <QImage>
#include <QListView>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeTime.h"
#include "TornelaWindow.h"
#include "Twips.h"
#include "Utf8Strings.h"

namespace tornela::test {

struct ShownMessage {
    QString caption;
    QString text;
    bool windowVisible;
};

/// A pr.ini of the given Windows-1251 bytes in a scratch folder, for as long as the object lives.
class ScratchRingSet {
public:
    explicit ScratchRingSet(const std::string& prIniBytes);

    [[nodiscard]] std::filesystem::path Path() const;

private:
    QTemporaryDir folder_;
};

/// A shown window loaded from a pr.ini of the given bytes, with every message recorded instead
/// of shown, and a clock that moves only when the test ticks it.
class LoadedWindow {
public:
    explicit LoadedWindow(const std::string& prIniBytes);

    TornelaWindow& Window() { return *window_; }
    /// Seconds pass, and the window's timer comes once for each.
    void Tick(int seconds);
    std::vector<ShownMessage>& Messages() { return messages_; }
    /// Runs while a message is "open", before the recorder returns.
    std::function<void()> whileMessageOpen;

private:
    ScratchRingSet ringSet_;
    FakeTime time_;
    std::unique_ptr<TornelaWindow> window_;
    std::vector<ShownMessage> messages_;
};

/// Where Qt puts a box of the layout: at the layout's own density, each edge rounded to the nearest
/// pixel on its own.
QRect Pixels(TwipBox box);

/// The move log of a window, and the entries it shows, the first move's first.
QListView* MoveLog(TornelaWindow& window);
QStringList Entries(TornelaWindow& window);

/// What the screen shows of a widget: the pixels of its window's surface, as painted and
/// scrolled, not a fresh painting of it.
QImage OnScreen(const QWidget& widget);

/// Presses a mouse button on `from` and releases it over `over`, both events sent to `from` as Qt
/// does, each at a point where its element shows: a base area only in its corners, around peg and
/// rings.
void Drag(QWidget* from, const QWidget* over, Qt::MouseButton button = Qt::LeftButton);

}  // namespace tornela::test

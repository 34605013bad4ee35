// SPDX-License-Identifier: MIT
#include "PageMessages.h"

#include <array>

#include "Messages.h"

namespace tornela::message {

namespace {

// HTTP statuses the player can act on: 404 and 410 are answered as a missing file, 401 and 403 as
// a refused one.
constexpr int kNotFound = 404;
constexpr int kGone = 410;
constexpr int kUnauthorised = 401;
constexpr int kForbidden = 403;

}  // namespace

// Builds one sentence ending in a full stop. Status 0 stands for no answer at all. The four
// statuses above borrow the desktop's file reasons through ReasonText. Any other status is quoted
// with its number, so status 500 with text "Internal Server Error" gives "сервер ответил ошибкой
// 500 (Internal Server Error)."
std::string FetchFailureText(int status, std::string_view statusText) {
    if (status == 0) {
        return "сервер не ответил: связи с ним нет, или он не отдал файл.";
    }
    // The answers a player can act on read as a file's would on the desktop.
    if (status == kNotFound || status == kGone) {
        return ReasonText(std::make_error_code(std::errc::no_such_file_or_directory));
    }
    if (status == kUnauthorised || status == kForbidden) {
        return ReasonText(std::make_error_code(std::errc::permission_denied));
    }
    std::string text = "сервер ответил ошибкой " + std::to_string(status);
    // An empty status text leaves out the brackets, giving "сервер ответил ошибкой 500."
    if (!statusText.empty()) {
        text += " (" + std::string(statusText) + ")";
    }
    return text + ".";
}

// With seconds 30, `within` reads "за 30 секунд". `answered` only picks which of the two sentences
// it ends.
std::string FetchTooSlowText(bool answered, int seconds) {
    const std::string within = "за " + std::to_string(seconds) + " секунд";
    if (answered) {
        return "сервер начал отдавать файл, но не отдал его целиком " + within + ".";
    }
    return "сервер не отдал его " + within + ".";
}

std::error_code PickedFileFailure(std::string_view browserError) {
    struct Row {
        std::string_view browserError;
        std::errc reason;
    };
    // The lookup matches names exactly and is case-sensitive, so "notfounderror" falls through to
    // io_error.
    static constexpr auto kRows = std::to_array<Row>({
        {"folder", std::errc::is_a_directory},
        // The file was moved or deleted after it was picked.
        {"NotFoundError", std::errc::no_such_file_or_directory},
        {"NotAllowedError", std::errc::permission_denied},
        {"SecurityError", std::errc::permission_denied},
    });
    for (const Row& row : kRows) {
        if (row.browserError == browserError) {
            return std::make_error_code(row.reason);
        }
    }
    // An unlisted name, the empty one included, is reported as a general input/output error.
    return std::make_error_code(std::errc::io_error);
}

// The reason goes on its own line after the source and a colon. The advice that follows names both
// places the page takes a ring set from.
std::string PageStartErrorText(std::string_view source, std::string_view reason) {
    return "Игра «Торнела» не может начаться: не удалось прочитать файл с набором колец\n" +
           std::string(source) + ":\n" + std::string(reason) +
           "\n\nИгра берёт набор колец из файла, выбранного на этой странице, а если такого нет — из "
           "файла pr.ini на сервере, в той же папке, что и страница. Положите туда текстовый файл "
           "pr.ini с кодами цветов колец (по одному на строку, например Кр) или выберите свой файл на "
           "этой странице.";
}

// This text has no advice about pr.ini, since the game keeps the ring set it already had.
std::string PickedRingSetErrorText(std::string_view name, std::string_view reason) {
    return "Игра «Торнела» не может начаться с этим набором колец: не удалось прочитать файл\n" +
           std::string(name) + ":\n" + std::string(reason);
}

}  // namespace tornela::message

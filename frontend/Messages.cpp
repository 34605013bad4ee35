#include "Messages.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "RingSet.h"

namespace tornela::message {

namespace {

constexpr char kLineBreak = '\r';

struct ReasonRow {
    std::error_condition reason;
    std::string_view text;
};

std::error_condition Own(RingSetErrc reason) { return make_error_code(reason).default_error_condition(); }

std::string ByteLimitText() {
    constexpr std::size_t kBytesPerMebibyte = std::size_t{1} << 20U;
    return std::to_string(kRingSetByteLimit / kBytesPerMebibyte) + " МБ";
}

}  // namespace

std::string TaskText(int ringCount) {
    return std::string("Как можно за меньшее число перетаски-") + kLineBreak +
           "ваний переложите торнелу из " + std::to_string(ringCount) + " колец" + kLineBreak +
           "с первой площадки на третью.";
}

std::string HintText(int ringCount) {
    return std::string("Имеются 3 площадки, и на 1-й из них сложена торнела") + kLineBreak + "из " +
           std::to_string(ringCount) + " колец разного диаметра. Необходимо, как можно за" + kLineBreak +
           "меньшее число ходов, сложить кольца на 3-й площадке," + kLineBreak + "перетаскивая их мышью." +
           kLineBreak + "(По правилам на меньшее кольцо нельзя класть кольцо" + kLineBreak +
           "большего диаметра.)";
}

std::string AboutText() {
    return std::string("Программа \"Торнела\".") + kLineBreak + kLineBreak +
           "Сделана командой разработчиков игры «Торнела»." + kLineBreak + "Интернет, 2026 г.";
}

// Every reason a player can meet, in the player's words; the system's own text, in English, is
// left for the rare rest.
std::string ReasonText(std::error_code reason) {
    static const std::array<ReasonRow, 10> kReasons{{
        {std::errc::no_such_file_or_directory, "такого файла нет."},
        {std::errc::is_a_directory, "это папка, а не файл."},
        {Own(RingSetErrc::NotARegularFile), "это не обычный файл (канал, устройство или сокет)."},
        {std::errc::permission_denied, "нет прав на чтение файла."},
        {std::errc::device_or_resource_busy, "файл занят другой программой, которая не даёт его читать."},
        {Own(RingSetErrc::LinkLeadsNowhere),
         "это ссылка, которая никуда не ведёт: файла, на который она указывает, нет."},
        {std::errc::too_many_symbolic_link_levels,
         "это ссылка, которая ведёт по кругу: прямо или через другие ссылки она указывает сама на себя."},
        {std::errc::filename_too_long, "слишком длинное имя файла или пути к нему."},
        {Own(RingSetErrc::ReadWouldBlock),
         "файл не кончается: чтение из него ждёт данных, которые могут не прийти никогда."},
        {std::errc::io_error, "ошибка ввода-вывода: система не смогла прочитать файл."},
    }};
    if (reason == Own(RingSetErrc::PastByteLimit)) {
        return "файл не кончается или слишком длинный: в нём больше " + ByteLimitText() +
               ", а набор колец занимает несколько десятков байт.";
    }
    for (const ReasonRow& row : kReasons) {
        if (reason == row.reason) {
            return std::string(row.text);
        }
    }
    return "системная ошибка: " + reason.message() + ".";
}

std::string RingSetErrorText(const RingSetFileError& error) {
    const std::u8string path = error.Path().u8string();
    return "Игра «Торнела» не может начаться: не удалось прочитать файл с набором колец\n" +
           std::string(path.begin(), path.end()) + ":\n" + ReasonText(error.Reason()) +
           "\n\nИгра берёт файл pr.ini из папки, в которой её запускают. Положите туда текстовый файл pr.ini "
           "с кодами цветов колец (по одному на строку, например Кр) и запустите игру снова.";
}

std::string SampleRingSetHint(std::string_view sampleFile, std::string_view ownFolder) {
    return "\n\nОбразец набора колец лежит в " + std::string(sampleFile) +
           ". Чтобы играть со своим набором, скопируйте этот файл в папку " + std::string(ownFolder) +
           " и измените копию: из меню игра запускается в этой папке, если в ней есть pr.ini.";
}

}  // namespace tornela::message

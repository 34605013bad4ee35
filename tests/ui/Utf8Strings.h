// SPDX-License-Identifier: MIT
#pragma once

// Texts as a failing window test prints them: in UTF-8, so that a Russian caption reads as written
// rather than as \u041E escapes. Qt Test prints two QStrings it compares with a printer of its own
// library, so a test compares a text with the expected one written as Utf8("…"); Qt Test then
// prints both with toString below, which it finds by argument-dependent lookup, as it does for the
// texts of a QStringList. Every window test includes this, through TestSupport.h or itself, so
// that all of them print texts the same way.

#include <QString>
#include <QtGlobal>

/// `text` in double quotes and UTF-8, with quotes, backslashes and the line breaks of the game's
/// messages escaped as in C++, for Qt Test, which frees it with delete[].
inline char* toString(const QString& text) {
    QString shown = QStringLiteral("\"");
    for (const QChar character : text) {
        switch (character.unicode()) {
            case u'\r':
                shown += QStringLiteral("\\r");
                break;
            case u'\n':
                shown += QStringLiteral("\\n");
                break;
            case u'"':
            case u'\\':
                shown += QChar(u'\\');
                shown += character;
                break;
            default:
                shown += character;
        }
    }
    shown += QChar(u'"');
    return qstrdup(shown.toUtf8().constData());
}

namespace tornela::test {

/// An expected text, written in UTF-8: QCOMPARE(caption, Utf8("Задание")).
class Utf8 {
public:
    explicit Utf8(const char* text) : text_(QString::fromUtf8(text)) {}
    explicit Utf8(QString text) : text_(std::move(text)) {}

    friend bool operator==(const QString& actual, const Utf8& expected) { return actual == expected.text_; }
    friend char* toString(const Utf8& expected) { return ::toString(expected.text_); }

private:
    QString text_;
};

}  // namespace tornela::test

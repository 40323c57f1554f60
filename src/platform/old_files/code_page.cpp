#include "platform/old_files/code_page.h"

#include <iconv.h>

#include "platform/base/error.h"

namespace kelpo::old_files {

CodePage::CodePage(int number) {
    const QByteArray name = "CP" + QByteArray::number(number);
    converter_ = iconv_open("UTF-8", name.constData());
    if (converter_ == reinterpret_cast<void*>(-1))
        throw Error(QString("No es poden llegir els textos escrits amb el joc de caràcters %1.").arg(number));
}

CodePage::~CodePage() {
    iconv_close(static_cast<iconv_t>(converter_));
}

QString CodePage::decode(std::string_view bytes) {
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0')) bytes.remove_suffix(1);
    bool plain = true;
    for (const char byte : bytes) plain = plain && static_cast<unsigned char>(byte) < 0x80 && byte != '\0';
    if (plain) return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));

    // Each byte of a single-byte code page becomes at most four of UTF-8.
    std::string out(bytes.size() * 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    char* to = out.data();
    size_t inLeft = bytes.size(), outLeft = out.size();
    iconv(static_cast<iconv_t>(converter_), nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(static_cast<iconv_t>(converter_), &in, &inLeft, &to, &outLeft) != size_t(-1)) break;
        // A byte that the code page leaves unassigned, or a zero inside: a question mark in its place.
        ++in;
        --inLeft;
        if (outLeft > 0) {
            *to++ = '?';
            --outLeft;
        }
    }
    return QString::fromUtf8(out.data(), qsizetype(to - out.data()));
}

}  // namespace kelpo::old_files
